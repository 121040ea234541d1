#pragma once
// The words of funkrech and direktrech: four functions and two constants,
// tested in this order at one position, each from where the last one left.
#include <string_view>

#include "common/tags.h"

namespace common {

struct wort {
    std::string_view name;
    int typ;
    float wert;  // the constants' float values; 0.0 for the functions
};

inline constexpr float pi_wert = 3.1415927f;
inline constexpr float e_wert = 2.7182817f;

inline constexpr wort woerter[] = {
    {"sin", tag::sin, 0.0f}, {"cos", tag::cos, 0.0f},    {"tan", tag::tan, 0.0f},
    {"cot", tag::cot, 0.0f}, {"pi", tag::zahl, pi_wert}, {"e", tag::zahl, e_wert},
};

// True when the text at c begins with w; stops at the NUL.
constexpr bool beginnt_mit(const char* c, std::string_view w) {
    for (char z : w) {
        if (*c++ != z) return false;
    }
    return true;
}

// Runs the six tests at c, calls nimm(w, where) for each word found, where
// being its first character, and returns the position reached.
template <class F>
const char* lies_woerter(const char* c, F&& nimm) {
    for (const wort& w : woerter) {
        if (beginnt_mit(c, w.name)) {
            nimm(w, c);
            c += w.name.size();
        }
    }
    return c;
}

}  // namespace common
