#include "common/pruefung.h"
#include "common/texte.h"
#include "funkrech/infix.h"
#include "funkrech/infix_texte.h"
#include "runtime/output.h"

template <bool funktionen>
int check_ausdruck(const char* a) {
    if (a[0] != '(') {
        rt::put(infix_texte::erstes_zeichen);
        return 0;
    }
    if (!klammern_gleich(a)) {
        rt::put(texte::klammern);
        return 0;
    }
    // infrech knows no constants: "pi" and "e" count nothing there.
    if (!anzahl_stimmt(a, funktionen)) {
        rt::put(texte::anzahl);
        return 0;
    }
    return 1;
}

template int check_ausdruck<mit_funktionen>(const char*);
template int check_ausdruck<ohne_funktionen>(const char*);
