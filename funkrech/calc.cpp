/*
 * Evaluates a postfix sequence held on a stack whose top is its first element. Numbers move to a
 * second stack, st, and wende_an applies the other elements to st. For (2+3)*4 the sequence 2 3 +
 * 4 * leaves 5 on st, then 20. The helpers only report these steps.
 */
#include "common/rechnen.h"
#include "funkrech/infix.h"
#include "funkrech/infix_texte.h"
#include "runtime/output.h"
#include "runtime/schritte.h"

namespace {

using rt::schritte::zeile;
constexpr std::string_view stufe = "calc_ausdruck";

void melde_zahl(float d, const stack& st) {
    zeile z(stufe);
    z << "Zahl " << d << " abgelegt";
    zeige(z, "st", st);
}

void melde(schritt s, const anwendung& a, const stack& st) {
    zeile z(stufe);
    if (s == schritt::unbekannt) {
        z << "Element " << a.t << " unbekannt";
    } else {
        beschreibe(z, a, s == schritt::ok);
        if (s == schritt::null_division) z << ": Division durch Null";
    }
    zeige(z, "st", st);
}

void melde_ergebnis(bool da, float e, const stack& st) {
    zeile z(stufe);
    if (da) {
        z << "Ergebnis " << e << " vom Stapel";
    } else {
        z << "kein Ergebnis auf dem Stapel";
    }
    zeige(z, "st", st);
}

}  // namespace

// Empties a, unless a division by zero returns 0 early. An unknown tag only writes a message and
// the loop goes on, so the result can still be 1.
template <bool funktionen>
int calc_ausdruck(stack* a, float* e) {
    stack st;
    float d = 0.0f;
    int t = 0;
    anwendung was;
    while (!a->empty()) {
        a->pop(&d, &t);
        if (t == tag::zahl) {
            st.push(d, tag::zahl);
            if (rt::schritte::an) melde_zahl(d, st);
            continue;
        }
        schritt s = wende_an<funktionen>(st, t, was);
        if (rt::schritte::an) melde(s, was, st);
        switch (s) {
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
    bool da = !st.empty();
    st.pop(e, &t);
    if (rt::schritte::an) melde_ergebnis(da, *e, st);
    return 1;
}

// The template body is visible only in this source file, so callers elsewhere link against these
// two instantiations.
template int calc_ausdruck<mit_funktionen>(stack*, float*);
template int calc_ausdruck<ohne_funktionen>(stack*, float*);
