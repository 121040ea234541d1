#pragma once
// One operator applied to the values on top of a value stack: the shared
// core of funkrech's and direktrech's evaluators.
#include "common/numerik.h"
#include "common/tags.h"
#include "common/texte.h"
#include "runtime/ausgabe.h"
#include "runtime/gleitkomma.h"

namespace common {

// What one application of an operator did; links is the lower operand.
struct anwendung {
    int t = 0;
    float links = 0.0f;
    float rechts = 0.0f;
    float wert = 0.0f;
};

// How an application ended.
enum class ausgang { ok, null_division, unbekannt };

// sin, cos, tan (of the float, rounded once) or cot of x, by tag.
float funktion(int t, float x);

// Applies the operator t to st: "+", "*" pop x then y and push x op y; "-"
// and "/" take the lower value as the left operand; the functions and "!"
// replace the top value. A missing operand counts as 0.0. A divisor equal to
// 0 writes the two division messages and pushes nothing. Without funktionen
// the tags of sin, cos, tan and cot are unknown. a tells what was done.
template <bool funktionen, class Stack>
[[nodiscard]] ausgang wende_an(Stack& st, int t, anwendung& a) {
    float x = 0.0f;
    float y = 0.0f;
    int leer;
    a = {t, 0.0f, 0.0f, 0.0f};
    // Every result is checked where it is stored: beyond the float range it
    // is the "Overflow" fault.
    auto eins = [&](float wert) {
        a.wert = rt::im_bereich(wert);
        st.push(a.wert, tag::zahl);
    };
    switch (t) {
        case tag::plus:
        case tag::minus:
        case tag::mal:
            st.pop(&x, &leer);
            st.pop(&y, &leer);
            a.links = y;
            a.rechts = x;
            eins(t == tag::plus ? x + y : t == tag::minus ? y - x : x * y);
            break;
        case tag::geteilt:
            st.pop(&y, &leer);
            st.pop(&x, &leer);
            a.links = x;
            a.rechts = y;
            // The divisor test is a comparison: a NaN there is the "Domain" fault.
            if (rt::nan_pruefen(y) == 0.0f) {
                rt::schreibe(texte::division);
                rt::schreibe(texte::fehlerhaft);
                return ausgang::null_division;
            }
            eins(x / y);
            break;
        case tag::fak:
            st.pop(&x, &leer);
            a.rechts = x;
            eins(fak(x));
            break;
        case tag::sin:
        case tag::cos:
        case tag::tan:
        case tag::cot:
            if constexpr (funktionen) {
                st.pop(&x, &leer);
                a.rechts = x;
                eins(funktion(t, x));
                break;
            } else {
                return ausgang::unbekannt;
            }
        default:
            return ausgang::unbekannt;
    }
    return ausgang::ok;
}

}  // namespace common
