/*
 * Streams step rows into a zeile, with the tag choosing postfix, prefix or infix form for an
 * operator.
 */
#include "common/spur.h"

void beschreibe(rt::schritte::zeile& z, const anwendung& a, bool mit_wert) {
    if (a.t == tag::fak) {
        z << a.rechts << "!";
    } else if (a.t >= tag::sin && a.t <= tag::cot) {
        z << tag::text(a.t) << " " << a.rechts;
    } else {
        z << a.links << " " << tag::text(a.t) << " " << a.rechts;
    }
    // After a division by zero wende_an leaves wert at 0.0, so mit_wert = false keeps "= 0" out.
    if (mit_wert) z << " = " << a.wert;
}

rt::schritte::zeile& operator<<(rt::schritte::zeile& z, klammern k) {
    return z << "Klammern: " << k.auf << " '(' und " << k.zu << " ')'";
}

rt::schritte::zeile& operator<<(rt::schritte::zeile& z, anzahlen n) {
    return z << n.zahlen << (n.zahlen == 1 ? " Zahl, " : " Zahlen, ") << n.operatoren
             << (n.operatoren == 1 ? " Operator" : " Operatoren");
}
