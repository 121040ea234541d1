#include "common/dialog.h"
#include "infix/infix.h"
#include "infix/texte.h"
#include "runtime/console_input.h"
#include "runtime/output.h"

namespace infix {

template <bool funktionen>
int dialog() {
    stack ausdr_p;
    char ausdruck_i[rt::zeile_groesse];
    char ausdruck_p[postfix_groesse];
    float ergebnis = 0.0f;

    common::lies_ausdruck(ausdruck_i);

    if (!check_ausdruck<funktionen>(ausdruck_i)) {
        rt::put(texte::kein_ausdruck);
        return 0;
    }
    if (!cnv_ausdruck<funktionen>(ausdruck_i, ausdruck_p, &ausdr_p)) {
        rt::put(texte::konvertieren);
        return 0;
    }
    rt::put(texte::postfix);
    rt::put(ausdruck_p);
    rt::put("\n");
    if (calc_ausdruck<funktionen>(&ausdr_p, &ergebnis)) {
        common::schreibe_ergebnis(ergebnis);
    } else {
        rt::put(texte::abbruch);
    }
    return 0;
}

template int dialog<mit_funktionen>();
template int dialog<ohne_funktionen>();

}  // namespace infix
