#include "direktrech/auswerten.h"

#include "common/rechnen.h"
#include "common/tags.h"
#include "direktrech/texte.h"
#include "runtime/output.h"

namespace direkt {
namespace {

bool strich(int t) {
    return t == tag::plus || t == tag::minus;
}
bool punkt(int t) {
    return t == tag::mal || t == tag::geteilt;
}

// Whether the incoming operator t may wait on top of the operators of its
// level; otherwise one of them has to be applied first. Only a non-empty
// level has a top on ot to look at.
bool zugelassen(int t, int wartend, stack& ot) {
    if (wartend == 0) return true;
    if (strich(t)) return false;
    int oben = ot.last_ot();
    if (punkt(t)) return strich(oben);
    return strich(oben) || punkt(oben);
}

}  // namespace

int one_step(stack* od, stack* ot) {
    float f = 0.0f;
    int t = 0;
    ot->pop(&f, &t);
    switch (wende_an<true>(*od, t)) {
        case schritt::null_division:
            return 0;
        case schritt::unbekannt:
            rt::put(meldung::nie);
            return 1;
        case schritt::ok:
            break;
    }
    return 1;
}

int calc_ausdruck(stack* a, float* e) {
    stack od;
    stack ot;
    int anz_ops[max_ebenen];
    int kl_cnt = 0;
    anz_ops[0] = 0;
    float f = 0.0f;
    int t = 0;
    while (!a->empty()) {
        a->pop(&f, &t);
        if (t == tag::zahl) {
            od.push(f, tag::zahl);
        } else if (t == tag::auf) {
            // A level beyond the last one has no count to keep.
            if (kl_cnt == max_ebenen - 1) {
                rt::put(meldung::arg_stack);
                return 0;
            }
            anz_ops[++kl_cnt] = 0;
        } else if (t == tag::zu) {
            // A ")" that closes no "(" (the check only balances the totals).
            if (kl_cnt == 0) {
                rt::put(meldung::arg_stack);
                return 0;
            }
            for (; anz_ops[kl_cnt] != 0; --anz_ops[kl_cnt]) {
                if (!one_step(&od, &ot)) return 0;
            }
            --kl_cnt;
        } else if (t >= tag::plus && t <= tag::fak) {
            if (zugelassen(t, anz_ops[kl_cnt], ot)) {
                ot.push(0.0f, t);
                ++anz_ops[kl_cnt];
            } else {
                // Apply one waiting operator and look at this one again.
                if (!one_step(&od, &ot)) return 0;
                --anz_ops[kl_cnt];
                a->push(0.0f, t);
            }
        } else {
            rt::put(meldung::arg_stack);
        }
    }
    while (!ot.empty()) {
        if (!one_step(&od, &ot)) return 0;
    }
    od.pop(e, &t);
    return 1;
}

}  // namespace direkt
