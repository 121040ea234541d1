#pragma once
// The rows of --schritte that the interactive programs share: a tagged stack
// as a column, and an applied operator as "left op right = result".
#include <string_view>

#include "common/pruefung.h"
#include "common/tags.h"
#include "runtime/schritte.h"

// Values in the float format, every other tag as its sign.
template <class Stack>
void zeige(rt::schritte::zeile& z, std::string_view name, const Stack& s) {
    z.stapel(name);
    s.von_unten([&](float d, int t) {
        if (t == tag::zahl) {
            z.eintrag(d);
        } else {
            z.eintrag(tag::text(t));
        }
    });
}

// What one application of an operator did; links is the lower operand.
struct anwendung {
    int t = 0;
    float links = 0.0f;
    float rechts = 0.0f;
    float wert = 0.0f;
};

// "2 + 3 = 5", "sin 1 = 0.841471", "3! = 6"; without wert "1 / 0".
void beschreibe(rt::schritte::zeile& z, const anwendung& a, bool mit_wert = true);

// "Klammern: 2 '(' und 2 ')'" and "3 Zahlen, 1 Operator": what a check counted.
rt::schritte::zeile& operator<<(rt::schritte::zeile& z, klammern k);
rt::schritte::zeile& operator<<(rt::schritte::zeile& z, anzahlen n);
