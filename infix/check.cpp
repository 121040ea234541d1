#include "common/pruefung.h"
#include "common/texte.h"
#include "infix/check_schritte.h"
#include "infix/infix.h"
#include "infix/texte.h"
#include "runtime/ausgabe.h"

namespace infix {

namespace {

int urteil(int ergebnis) {
    spur::urteil(ergebnis);
    return ergebnis;
}

}  // namespace

template <bool funktionen>
int check_ausdruck(const char* a) {
    spur::erstes(a);
    if (a[0] != '(') {
        rt::schreibe(texte::erstes_zeichen);
        return urteil(0);
    }
    common::klammern k = common::zaehle_klammern(a);
    spur::klammern(k);
    if (!k.gleich()) {
        rt::schreibe(common::texte::klammern);
        return urteil(0);
    }
    // infrech knows no constants: "pi" and "e" count nothing there.
    common::anzahlen n = common::zaehle_zahlen(a, funktionen);
    spur::anzahlen(n);
    if (!n.stimmt()) {
        rt::schreibe(common::texte::anzahl);
        return urteil(0);
    }
    return urteil(1);
}

template int check_ausdruck<mit_funktionen>(const char*);
template int check_ausdruck<ohne_funktionen>(const char*);

}  // namespace infix
