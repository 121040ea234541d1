#pragma once

namespace common {

// The coarse tests that the checks of funkrech, infrech and direktrech share.

// The counts of "(" and ")" in the whole text; their order is not looked at.
struct klammern {
    int auf = 0;
    int zu = 0;
    [[nodiscard]] bool gleich() const { return auf == zu; }
};
[[nodiscard]] klammern zaehle_klammern(const char* a);

// Numbers and the operators "+", "-", "*", "/". With konstanten, every "pi"
// and "e" met where a lowercase letter is examined counts as a number.
struct anzahlen {
    int zahlen = 0;
    int operatoren = 0;
    [[nodiscard]] bool stimmt() const { return operatoren + 1 == zahlen; }
};
[[nodiscard]] anzahlen zaehle_zahlen(const char* a, bool konstanten);

}  // namespace common
