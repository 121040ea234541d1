#pragma once
// The rows of direktrech's text stages, built in normalisieren_schritte.cpp,
// so that each stage reads as what it does to the text: one call where a
// row is due. Each call tests whether the steps are on.
#include "common/pruefung.h"
#include "schritte/schritte.h"

namespace direktrech::spur {

void klammern_zeile(const char* a, common::klammern k);
void anzahlen_zeile(common::anzahlen n);
void weiter_zeile(const char* a);
void leerzeichen_zeile(const char* s);
void aussen_weg_zeile(const char* s);
void paar_zeile(const char* a);
void kein_paar_zeile(const char* a, const char* zu);

// check_ausdruck counted the brackets of a.
inline void klammern(const char* a, common::klammern k) {
    if (schritte::an) klammern_zeile(a, k);
}
// check_ausdruck counted the numbers and operators.
inline void anzahlen(common::anzahlen n) {
    if (schritte::an) anzahlen_zeile(n);
}
// check_ausdruck hands a on as it was typed.
inline void weiter(const char* a) {
    if (schritte::an) weiter_zeile(a);
}
// format_string: the text s without its blanks.
inline void leerzeichen(const char* s) {
    if (schritte::an) leerzeichen_zeile(s);
}
// entferne_klammer: the text s without its first and last character.
inline void aussen_weg(const char* s) {
    if (schritte::an) aussen_weg_zeile(s);
}
// check_brackets: a pair encloses all of a, or none does, where the walk
// for the first '(''s ')' stopped at zu (nullptr: a begins with no '(').
inline void paar(const char* a) {
    if (schritte::an) paar_zeile(a);
}
inline void kein_paar(const char* a, const char* zu) {
    if (schritte::an) kein_paar_zeile(a, zu);
}

}  // namespace direktrech::spur
