/*
 * Evaluates a postfix sequence by popping its elements from a. Numbers go onto the local stack st,
 * other elements are applied to st through wende_an, and the value on top of st at the end is the
 * result. The object spur watches st by reference and is told of each step, so its calls must keep
 * their place around the pushes and pops.
 */
#include "common/rechnen.h"
#include "infix/calc_schritte.h"
#include "infix/infix.h"
#include "infix/texte.h"
#include "runtime/ausgabe.h"

namespace infix {

template <bool funktionen>
int calc_ausdruck(stack* a, float* e, const schritte::orte* orte) {
    stack st;
    float d = 0.0f;
    int t = 0;
    common::anwendung was;
    spur::auswertung spur(orte, st);
    while (!a->empty()) {
        a->pop(&d, &t);
        spur.weiter();
        if (t == tag::zahl) {
            st.push(d, tag::zahl);
            spur.zahl(d);
            continue;
        }
        // Must run before wende_an changes st: weg is the number of operands about to be taken,
        // which the row after the application shows.
        int weg = spur.vor_anwendung(t);
        switch (common::wende_an<funktionen>(st, t, was)) {
            case common::ausgang::gerechnet:
                spur.rechnen(was, weg);
                break;
            case common::ausgang::funktion:
                spur.funktion(was, weg);
                break;
            case common::ausgang::fakultaet:
                spur.fakultaet(was, weg);
                break;
            case common::ausgang::operand_fehlt:
                spur.operand_fehlt(was, weg);
                break;
            case common::ausgang::null_division:
                spur.durch_null(was, weg);
                // Both messages are written; the rest of a stays for its owner.
                return 0;
            case common::ausgang::unbekannt:
                spur.unbekannt(was);
                rt::schreibe(texte::pf_a_stack);
                break;
        }
    }
    // Only the top value is the result; an empty st leaves *e as it was.
    bool da = !st.empty();
    // da has to be read before this pop, since a single value leaves st empty afterwards.
    st.pop(e, &t);
    spur.ergebnis(da, *e);
    // Comes after ergebnis, which sets the NaN flag that silences this row.
    spur.nicht_verwendet();
    return 1;
}

template int calc_ausdruck<mit_funktionen>(stack*, float*, const schritte::orte*);
template int calc_ausdruck<ohne_funktionen>(stack*, float*, const schritte::orte*);

}  // namespace infix
