#pragma once

namespace common {

// Number literals: a run of digits, optionally "." and a run of digits.

constexpr bool ist_ziffer(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool ist_klein(char c) {
    return c >= 'a' && c <= 'z';
}

// Reads the number at c (which stands on a digit) into *f and returns the
// position after it. Each step of the accumulation is rounded once to float,
// as a single-precision machine does it; an integral part beyond the float
// range is the "Overflow" fault.
const char* lies_zahl(const char* c, float* f);

// The position after the number at c, without its value (the checks count
// numbers before anything is computed).
const char* ueberspringe_zahl(const char* c);

}  // namespace common
