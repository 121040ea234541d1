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

// How an application ended, one way for each rule an evaluation names it
// by: "+ - * /" computed, a function, the factorial, any of them with an
// operand missing (counted as 0.0), a division by zero, an unknown tag.
enum class ausgang { gerechnet, funktion, fakultaet, operand_fehlt, null_division, unbekannt };

// The operands that the operator t takes: two for + - * /, one for the
// functions and !.
constexpr int stelligkeit(int t) {
    return t >= tag::plus && t <= tag::geteilt ? 2 : 1;
}

// How the application of the known operator t ends unless it divides by
// zero: fehlt, an operand was missing.
constexpr ausgang ausgang_von(int t, bool fehlt) {
    if (fehlt) return ausgang::operand_fehlt;
    if (t == tag::fak) return ausgang::fakultaet;
    if (t >= tag::sin && t <= tag::cot) return ausgang::funktion;
    return ausgang::gerechnet;
}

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
    bool fehlt = false;
    a = {t, 0.0f, 0.0f, 0.0f};
    // A pop of an empty stack leaves its operand as it was, 0.0.
    auto nimm = [&](float* wert) {
        int leer;
        fehlt = fehlt || st.empty();
        st.pop(wert, &leer);
    };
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
            nimm(&x);
            nimm(&y);
            a.links = y;
            a.rechts = x;
            eins(t == tag::plus ? x + y : t == tag::minus ? y - x : x * y);
            break;
        case tag::geteilt:
            nimm(&y);
            nimm(&x);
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
            nimm(&x);
            a.rechts = x;
            eins(fak(x));
            break;
        case tag::sin:
        case tag::cos:
        case tag::tan:
        case tag::cot:
            if constexpr (funktionen) {
                nimm(&x);
                a.rechts = x;
                eins(funktion(t, x));
                break;
            } else {
                return ausgang::unbekannt;
            }
        default:
            return ausgang::unbekannt;
    }
    return ausgang_von(t, fehlt);
}

}  // namespace common
