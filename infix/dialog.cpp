/*
 * Takes one line through check, conversion and evaluation, and returns 0 however that ends.
 * ausdr_p carries the sequence from the conversion to the evaluation, which empties it, while
 * ausdruck_p holds the text form for display.
 */
#include "common/dialog.h"
#include "infix/infix.h"
#include "infix/texte.h"
#include "runtime/ausgabe.h"
#include "runtime/eingabe.h"
#include "schritte/schritte.h"

namespace infix {

template <bool funktionen>
int dialog() {
    stack ausdr_p;
    char ausdruck_i[rt::puffer_groesse];
    char ausdruck_p[postfix_groesse];
    // Starts at 0 because an evaluation that ends with an empty stack returns 1 without writing
    // it.
    float ergebnis = 0.0f;
    // Where each element stands in ausdruck_p: only the steps show it.
    schritte::orte orte;

    common::lies_ausdruck(ausdruck_i);

    if (!check_ausdruck<funktionen>(ausdruck_i)) {
        rt::schreibe(texte::kein_ausdruck);
        return 0;
    }
    if (!cnv_ausdruck<funktionen>(ausdruck_i, ausdruck_p, &ausdr_p, &orte)) {
        rt::schreibe(texte::konvertieren);
        return 0;
    }
    // Written before the evaluation, so the postfix line appears even when a division by zero
    // leads to the closing message.
    rt::schreibe(texte::postfix);
    rt::schreibe(ausdruck_p);
    rt::schreibe("\n");
    if (calc_ausdruck<funktionen>(&ausdr_p, &ergebnis, &orte)) {
        common::schreibe_ergebnis(ergebnis);
    } else {
        rt::schreibe(texte::abbruch);
    }
    return 0;
}

template int dialog<mit_funktionen>();
template int dialog<ohne_funktionen>();

}  // namespace infix
