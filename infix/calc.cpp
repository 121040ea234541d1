#include "common/rechnen.h"
#include "infix/infix.h"
#include "infix/texte.h"
#include "runtime/ausgabe.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace infix {

namespace {

using schritte::schritt;
constexpr std::string_view stufe = "calc_ausdruck";

void melde_zahl(float d, const stack& st) {
    schritt z(stufe);
    z << "Zahl " << d << " abgelegt";
    schritte::zeige(z, "st", st);
}

void melde(common::ausgang s, const common::anwendung& a, const stack& st) {
    schritt z(stufe);
    if (s == common::ausgang::unbekannt) {
        z << "Element " << a.t << " unbekannt";
    } else {
        schritte::beschreibe(z, a, s == common::ausgang::ok);
        if (s == common::ausgang::null_division) z << ": Division durch Null";
    }
    schritte::zeige(z, "st", st);
}

void melde_ergebnis(bool da, float e, const stack& st) {
    schritt z(stufe);
    if (da) {
        z << "Ergebnis " << e << " vom Stapel";
    } else {
        z << "kein Ergebnis auf dem Stapel";
    }
    schritte::zeige(z, "st", st);
}

}  // namespace

template <bool funktionen>
int calc_ausdruck(stack* a, float* e) {
    stack st;
    float d = 0.0f;
    int t = 0;
    common::anwendung was;
    while (!a->empty()) {
        a->pop(&d, &t);
        if (t == tag::zahl) {
            st.push(d, tag::zahl);
            if (schritte::an) melde_zahl(d, st);
            continue;
        }
        common::ausgang s = common::wende_an<funktionen>(st, t, was);
        if (schritte::an) melde(s, was, st);
        switch (s) {
            case common::ausgang::ok:
                break;
            case common::ausgang::null_division:
                // Both messages are written; the rest of a stays for its owner.
                return 0;
            case common::ausgang::unbekannt:
                rt::schreibe(texte::pf_a_stack);
                break;
        }
    }
    // Only the top value is the result; an empty st leaves *e as it was.
    bool da = !st.empty();
    st.pop(e, &t);
    if (schritte::an) melde_ergebnis(da, *e, st);
    return 1;
}

template int calc_ausdruck<mit_funktionen>(stack*, float*);
template int calc_ausdruck<ohne_funktionen>(stack*, float*);

}  // namespace infix
