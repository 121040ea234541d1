#pragma once
// The exact sum of two doubles, as the rounded sum and the error of that
// rounding: the step that the sine and cosine series and the once-rounded
// digits of number literals rest on. Basic double operations alone, never
// fused, so every IEEE 754 machine that rounds each operation once to the
// nearest double gets the same bits.

namespace arith {

// A value hi + lo with |lo| <= ulp(hi) / 2 (double-double).
struct dd {
    double hi, lo;
};

// a + b exactly, for |a| >= |b| or a == 0 (Dekker's fast two-sum).
constexpr dd schnelle_summe(double a, double b) {
    double s = a + b;
    return {s, b - (s - a)};
}

// a + b exactly, for any a and b (Knuth's two-sum).
constexpr dd summe(double a, double b) {
    double s = a + b;
    double b_teil = s - a;
    return {s, (a - (s - b_teil)) + (b - b_teil)};
}

}  // namespace arith
