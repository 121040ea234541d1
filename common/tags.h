#pragma once
// The tag codes: one numbering for the three interactive programs.
#include <string_view>

namespace common::tag {
inline constexpr int zahl = 0;  // number or constant
inline constexpr int plus = 1;
inline constexpr int minus = 2;
inline constexpr int mal = 3;
inline constexpr int geteilt = 4;
inline constexpr int sin = 5;
inline constexpr int cos = 6;
inline constexpr int tan = 7;
inline constexpr int cot = 8;
inline constexpr int fak = 9;
inline constexpr int auf = 10;  // "(" (direktrech only)
inline constexpr int zu = 11;   // ")" (direktrech only)

inline constexpr int keiner = -1;

// How a tag other than zahl is written: in the postfix text and in the steps.
constexpr std::string_view text(int t) {
    constexpr std::string_view texte[] = {"",    "+",   "-",   "*", "/", "sin",
                                          "cos", "tan", "cot", "!", "(", ")"};
    return t > zahl && t <= zu ? texte[t] : "?";
}

// The tag of "+", "-", "*", "/" and "!", or keiner.
constexpr int operator_tag(char c) {
    switch (c) {
        case '+':
            return plus;
        case '-':
            return minus;
        case '*':
            return mal;
        case '/':
            return geteilt;
        case '!':
            return fak;
        default:
            return keiner;
    }
}
}  // namespace common::tag
