#pragma once
// The rows of direktrech's text stages, built in normalisieren_schritte.cpp,
// so that each stage reads as what it does to the text: one call where a
// row is due. Each call tests whether the steps are on.
#include <string_view>

#include "common/pruefung.h"
#include "schritte/regel.h"
#include "schritte/schritte.h"

namespace direktrech::spur {

void klammern_zeile(const char* a, common::klammern k);
void anzahlen_zeile(const char* a, common::anzahlen n);
void text_zeile(std::string_view stufe, const char* s, const schritte::regel& r);
void paar_zeile(const char* a, int ergebnis, const char* zu);

// check_ausdruck counted the brackets of a.
inline void klammern(const char* a, common::klammern k) {
    if (schritte::an) klammern_zeile(a, k);
}
// check_ausdruck counted the numbers and operators of a, and hands a on.
inline void anzahlen(const char* a, common::anzahlen n) {
    if (schritte::an) anzahlen_zeile(a, n);
}
// The text s as the stage leaves it, by its rule r.
inline void text(std::string_view stufe, const char* s, const schritte::regel& r) {
    if (schritte::an) text_zeile(stufe, s, r);
}
// check_brackets: whether a pair encloses all of a, and where the walk for
// the first '(''s ')' stopped (nullptr: a begins with no '(').
inline void paar(const char* a, int ergebnis, const char* zu) {
    if (schritte::an) paar_zeile(a, ergebnis, zu);
}

}  // namespace direktrech::spur
