/*
 * Puts a line through three tests in turn, the opening bracket, the bracket totals and the count
 * of numbers against operators, and the first failure writes its message, records the rejection
 * and returns 0.
 */
#include "common/pruefung.h"
#include "common/texte.h"
#include "infix/check_schritte.h"
#include "infix/infix.h"
#include "infix/texte.h"
#include "runtime/ausgabe.h"

namespace infix {

template <bool funktionen>
int check_ausdruck(const char* a) {
    spur::erstes_zeichen(a);
    // An empty text fails here too, since a[0] is then the NUL.
    if (a[0] != '(') {
        rt::schreibe(texte::erstes_zeichen);
        spur::abgelehnt();
        return 0;
    }
    common::klammern k = common::zaehle_klammern(a);
    spur::klammern(k);
    // Only totals are compared, not nesting: "(1))+(2" has two of each and passes.
    if (!k.gleich()) {
        rt::schreibe(common::texte::klammern);
        spur::abgelehnt();
        return 0;
    }
    // infrech knows no constants: "pi" and "e" count nothing there.
    common::anzahlen n = common::zaehle_zahlen(a, funktionen);
    spur::anzahlen(n);
    // For "(3+4)" that is 2 numbers and 1 operator, 2 = 1 + 1.
    if (!n.stimmt()) {
        rt::schreibe(common::texte::anzahl);
        spur::abgelehnt();
        return 0;
    }
    spur::angenommen();
    return 1;
}

template int check_ausdruck<mit_funktionen>(const char*);
template int check_ausdruck<ohne_funktionen>(const char*);

}  // namespace infix
