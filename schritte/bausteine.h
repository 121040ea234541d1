#pragma once
// The pieces of rows that the interactive programs share: a tagged stack as a
// column, an applied operator as "left op right = result", and what a check
// counted.
#include <string_view>

#include "common/pruefung.h"
#include "common/rechnen.h"
#include "common/tags.h"
#include "schritte/schritte.h"

namespace schritte {

// The rules of a stage that applies operators, one for each way an
// application goes: each such stage has these six among its rules.
struct anwendungsregeln {
    const regel& rechnen;
    const regel& funktion;
    const regel& fakultaet;
    const regel& operand_fehlt;
    const regel& durch_null;
    const regel& unbekannt;
};

// The operands that the operator t takes: two for + - * /, one for the
// functions and !.
constexpr int stelligkeit(int t) {
    return t >= common::tag::plus && t <= common::tag::geteilt ? 2 : 1;
}

// The rule of the operator t, by how its application ended and how many
// operands it found on its stack (genommen): one that found too few says
// so, unless the application failed.
inline const regel& regel_der_anwendung(const anwendungsregeln& r, int t, common::ausgang s,
                                        int genommen) {
    if (s == common::ausgang::unbekannt) return r.unbekannt;
    if (s == common::ausgang::null_division) return r.durch_null;
    if (genommen < stelligkeit(t)) return r.operand_fehlt;
    if (t == common::tag::fak) return r.fakultaet;
    if (t >= common::tag::sin && t <= common::tag::cot) return r.funktion;
    return r.rechnen;
}

// The reason of a row of the rule operand_fehlt: how many operands of t
// were missing, each counted as 0.
inline void begruende_fehlende(schritt& z, int t, int genommen) {
    if (stelligkeit(t) - genommen >= 2) {
        z.grund("es fehlen zwei Operanden: sie z\xE4hlen als 0");
    } else {
        z.grund("es fehlt ein Operand: er z\xE4hlt als 0");
    }
}

// The entries of a stack, bottom to top.
template <class Stack>
int anzahl(const Stack& s) {
    int n = 0;
    s.von_unten([&](float, int) { ++n; });
    return n;
}

// Values in the float format, every other tag as its sign; weg: the entries
// it lost from its top in this step. Without the top ohne_oben entries: the
// stack while an operation holds its operands (a row kept back for a fault).
template <class Stack>
schritt& zeige(schritt& z, std::string_view name, const Stack& s, int weg = 0, int ohne_oben = 0) {
    z.stapel(name, weg);
    int bis = anzahl(s) - ohne_oben;
    int i = 0;
    s.von_unten([&](float d, int t) {
        if (i++ >= bis) return;
        if (t == common::tag::zahl) {
            z.eintrag(d);
        } else {
            z.eintrag(common::tag::text(t));
        }
    });
    return z;
}

// The operands that the operator t takes from the top of s, at most as
// many as s holds: what its row says the stack lost.
template <class Stack>
int operanden(int t, const Stack& s) {
    int n = stelligkeit(t);
    int da = anzahl(s);
    return n < da ? n : da;
}

// "2 + 3", "sin 1", "3!": the operator t (the row's token) applied to the
// operands links and rechts (a function and "!" take rechts alone), of
// which genommen came off the stack and the others were supplied as 0.
inline void beschreibe_operation(schritt& z, int t, float links, float rechts, int genommen) {
    token zeichen(common::tag::text(t));
    if (t == common::tag::fak) {
        z << operand{rechts} << zeichen;
    } else {
        if (stelligkeit(t) == 2) z << operand{links} << " ";
        z << zeichen << " " << operand{rechts};
    }
    z.ergaenzt(stelligkeit(t) - genommen);
}

// The operator t and its operands as they stand on top of s (0 for a
// missing one), before it is applied.
template <class Stack>
void beschreibe_vorher(schritt& z, int t, const Stack& s) {
    float oben[2] = {0.0f, 0.0f};  // [0] the top, [1] below it
    s.von_unten([&](float d, int) {
        oben[1] = oben[0];
        oben[0] = d;
    });
    int n = anzahl(s);
    if (n < 2) oben[1] = 0.0f;
    if (n < 1) oben[0] = 0.0f;
    beschreibe_operation(z, t, oben[1], oben[0], operanden(t, s));
}

// The run has its result e, taken from the top of its stack, and the
// program writes it next: the row that says what was left unused, or, for
// a NaN (the sine of a huge argument), which is the "Domain" fault when it
// is written, the row kept back for that fault in its place.
inline void nach_dem_ergebnis(std::string_view stufe, const regel& ergebnis,
                              const regel& nicht_verwendet, float e) {
    if (e == e) {
        melde_nicht_verwendet(stufe, nicht_verwendet);
        return;
    }
    schritt z(stufe, nur_bei_fehler);
    z.regel(ergebnis) << "Ergebnis " << e << " schreiben";
}

// "2 + 3 = 5", "sin 1 = 0.841471", "3! = 6"; without wert "1 / 0". The
// application took genommen operands off its stack.
inline void beschreibe(schritt& z, const common::anwendung& a, int genommen, bool mit_wert = true) {
    beschreibe_operation(z, a.t, a.links, a.rechts, genommen);
    if (mit_wert) z << " = " << a.wert;
}

// "Klammern: 2 '(' und 2 ')'": what a check counted.
inline schritt& operator<<(schritt& z, common::klammern k) {
    return z << "Klammern: " << k.auf << " '(' und " << k.zu << " ')'";
}

// "3 Zahlen, 1 Operator".
inline schritt& operator<<(schritt& z, common::anzahlen n) {
    return z << n.zahlen << (n.zahlen == 1 ? " Zahl, " : " Zahlen, ") << n.operatoren
             << (n.operatoren == 1 ? " Operator" : " Operatoren");
}

}  // namespace schritte
