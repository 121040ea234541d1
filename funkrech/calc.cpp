#include "common/rechnen.h"
#include "funkrech/infix.h"
#include "funkrech/infix_texte.h"
#include "runtime/output.h"

template <bool funktionen>
int calc_ausdruck(stack* a, float* e) {
    stack st;
    float d = 0.0f;
    int t = 0;
    while (!a->empty()) {
        a->pop(&d, &t);
        if (t == tag::zahl) {
            st.push(d, tag::zahl);
            continue;
        }
        switch (wende_an<funktionen>(st, t)) {
            case schritt::ok:
                break;
            case schritt::null_division:
                // Both messages are written; the rest of a stays for its owner.
                return 0;
            case schritt::unbekannt:
                rt::put(infix_texte::pf_a_stack);
                break;
        }
    }
    // Only the top value is the result; an empty st leaves *e as it was.
    st.pop(e, &t);
    return 1;
}

template int calc_ausdruck<mit_funktionen>(stack*, float*);
template int calc_ausdruck<ohne_funktionen>(stack*, float*);
