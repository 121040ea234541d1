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

// Values in the float format, every other tag as its sign.
template <class Stack>
void zeige(schritt& z, std::string_view name, const Stack& s) {
    z.stapel(name);
    s.von_unten([&](float d, int t) {
        if (t == common::tag::zahl) {
            z.eintrag(d);
        } else {
            z.eintrag(common::tag::text(t));
        }
    });
}

// "2 + 3 = 5", "sin 1 = 0.841471", "3! = 6"; without wert "1 / 0".
inline void beschreibe(schritt& z, const common::anwendung& a, bool mit_wert = true) {
    namespace tag = common::tag;
    if (a.t == tag::fak) {
        z << a.rechts << "!";
    } else if (a.t >= tag::sin && a.t <= tag::cot) {
        z << tag::text(a.t) << " " << a.rechts;
    } else {
        z << a.links << " " << tag::text(a.t) << " " << a.rechts;
    }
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
