/*
 * Runs one dialogue: read, check, convert, evaluate. The conversion yields the sequence twice, as
 * text for display and on ausdr_p; only the stack is evaluated.
 */
#include "common/dialog.h"
#include "funkrech/infix.h"
#include "funkrech/infix_texte.h"
#include "runtime/console_input.h"
#include "runtime/output.h"

template <bool funktionen>
int rechner_main() {
    stack ausdr_p;
    char ausdruck_i[rt::zeile_groesse];
    char ausdruck_p[postfix_groesse];
    float ergebnis = 0.0f;

    lies_ausdruck(ausdruck_i);

    if (!check_ausdruck<funktionen>(ausdruck_i)) {
        rt::put(infix_texte::kein_ausdruck);
        return 0;
    }
    if (!cnv_ausdruck<funktionen>(ausdruck_i, ausdruck_p, &ausdr_p)) {
        rt::put(infix_texte::konvertieren);
        return 0;
    }
    // Written before the evaluation, so the postfix line appears even when a division by zero
    // stops the calculation.
    rt::put(infix_texte::postfix);
    rt::put(ausdruck_p);
    rt::put("\n");
    if (calc_ausdruck<funktionen>(&ausdr_p, &ergebnis)) {
        schreibe_ergebnis(ergebnis);
    } else {
        rt::put(infix_texte::abbruch);
    }
    return 0;
}

template int rechner_main<mit_funktionen>();
template int rechner_main<ohne_funktionen>();
