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

// The rule of an application that ended as s.
inline const regel& regel_der_anwendung(const anwendungsregeln& r, common::ausgang s) {
    switch (s) {
        case common::ausgang::gerechnet:
            return r.rechnen;
        case common::ausgang::funktion:
            return r.funktion;
        case common::ausgang::fakultaet:
            return r.fakultaet;
        case common::ausgang::operand_fehlt:
            return r.operand_fehlt;
        case common::ausgang::null_division:
            return r.durch_null;
        case common::ausgang::unbekannt:
            break;
    }
    return r.unbekannt;
}

// The reason of a row of the rule operand_fehlt: how many operands of t
// were missing, each counted as 0.
inline void begruende_fehlende(schritt& z, int t, int genommen) {
    if (common::stelligkeit(t) - genommen >= 2) {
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
    int n = common::stelligkeit(t);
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
        if (common::stelligkeit(t) == 2) z << operand{links} << " ";
        z << zeichen << " " << operand{rechts};
    }
    z.ergaenzt(common::stelligkeit(t) - genommen);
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
