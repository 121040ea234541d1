#pragma once
// The rows of the check of infrech and funkrech, built in check_schritte.cpp,
// so that the check reads as its tests: one call where a row is due. Each
// call tests whether the steps are on.
#include "common/pruefung.h"
#include "schritte/schritte.h"

namespace infix::spur {

void erstes_zeile(const char* a);
void klammern_zeile(common::klammern k);
void anzahlen_zeile(common::anzahlen n);
void urteil_zeile(int ergebnis);

// The first character of the text a, which the check reads from now on.
inline void erstes_zeichen(const char* a) {
    if (schritte::an) erstes_zeile(a);
}
// The counts of the brackets and of numbers and operators: the whole text.
inline void klammern(common::klammern k) {
    if (schritte::an) klammern_zeile(k);
}
inline void anzahlen(common::anzahlen n) {
    if (schritte::an) anzahlen_zeile(n);
}
// The verdict: the first test that failed rejects the text, else it is
// accepted.
inline void abgelehnt() {
    if (schritte::an) urteil_zeile(0);
}
inline void angenommen() {
    if (schritte::an) urteil_zeile(1);
}

}  // namespace infix::spur
