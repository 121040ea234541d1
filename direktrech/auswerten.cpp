#include "direktrech/auswerten.h"

#include "common/rechnen.h"
#include "common/tags.h"
#include "direktrech/auswerten_schritte.h"
#include "direktrech/rang.h"
#include "direktrech/texte.h"
#include "runtime/ausgabe.h"

namespace direktrech {
namespace {

// Whether the incoming operator t may wait on top of the operators of its
// level; otherwise one of them has to be applied first. Only a non-empty
// level has a top on ot to look at.
bool zugelassen(int t, int wartend, stack& ot) {
    return wartend == 0 || rang(ot.last_ot()) < rang(t);
}

}  // namespace

int one_step(stack* od, stack* ot, anlass warum) {
    float f = 0.0f;
    int t = 0;
    ot->pop(&f, &t);
    spur::rechenschritt spur(*od, *ot, warum);
    spur.vor_anwendung(t);
    common::anwendung was;
    switch (common::wende_an<true>(*od, t, was)) {
        case common::ausgang::gerechnet:
            spur.rechnen(was);
            break;
        case common::ausgang::funktion:
            spur.funktion(was);
            break;
        case common::ausgang::fakultaet:
            spur.fakultaet(was);
            break;
        case common::ausgang::operand_fehlt:
            spur.operand_fehlt(was);
            break;
        case common::ausgang::null_division:
            spur.durch_null(was);
            return 0;
        case common::ausgang::unbekannt:
            spur.unbekannt(was);
            rt::schreibe(texte::nie);
            break;
    }
    return 1;
}

int calc_ausdruck(stack* a, float* e, const schritte::orte* orte) {
    stack od;
    stack ot;
    int anz_ops[max_ebenen];
    int kl_cnt = 0;
    anz_ops[0] = 0;
    float f = 0.0f;
    int t = 0;
    spur::auswertung spur(orte, od, ot, anz_ops, kl_cnt);
    while (!a->empty()) {
        a->pop(&f, &t);
        spur.weiter();
        if (t == tag::zahl) {
            od.push(f, tag::zahl);
            spur.zahl(f);
        } else if (t == tag::auf) {
            // A level beyond the last one has no count to keep.
            if (kl_cnt == max_ebenen - 1) {
                spur.zu_tief(t);
                rt::schreibe(texte::arg_stack);
                return 0;
            }
            anz_ops[++kl_cnt] = 0;
            spur.klammer_auf(t);
        } else if (t == tag::zu) {
            // A ")" that closes no "(" (the check only balances the totals).
            if (kl_cnt == 0) {
                spur.klammer_zu_ohne(t);
                rt::schreibe(texte::arg_stack);
                return 0;
            }
            while (anz_ops[kl_cnt] != 0) {
                --anz_ops[kl_cnt];
                if (!one_step(&od, &ot, {anlass::klammer_zu, kl_cnt, kl_cnt, anz_ops[kl_cnt]}))
                    return 0;
            }
            --kl_cnt;
            spur.klammer_zu(t);
        } else if (t >= tag::plus && t <= tag::fak) {
            if (zugelassen(t, anz_ops[kl_cnt], ot)) {
                ot.push(0.0f, t);
                ++anz_ops[kl_cnt];
                spur.operator_wartet(t);
            } else {
                // Apply one waiting operator and look at this one again.
                spur.erst_anwenden(t);
                --anz_ops[kl_cnt];
                if (!one_step(&od, &ot, {anlass::vorrang, t, kl_cnt, anz_ops[kl_cnt]})) return 0;
                a->push(0.0f, t);
                spur.zurueck();
            }
        } else {
            spur.unbekannt(t);
            rt::schreibe(texte::arg_stack);
        }
    }
    // The whole text is read; what still waits is applied. With the brackets
    // balanced that is all on level 0; a caller's own unbalanced tokens
    // leave more on ot than the level counts.
    spur.alles_gelesen();
    while (!ot.empty()) {
        if (anz_ops[kl_cnt] > 0) --anz_ops[kl_cnt];
        if (!one_step(&od, &ot, {anlass::ende, 0, kl_cnt, anz_ops[kl_cnt]})) return 0;
    }
    bool da = !od.empty();
    od.pop(e, &t);
    spur.ergebnis(da, *e);
    spur.nicht_verwendet();
    return 1;
}

}  // namespace direktrech
