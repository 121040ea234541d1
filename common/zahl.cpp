#include "common/zahl.h"

#include <cstdint>

#include "arithmetik/bits.h"
#include "arithmetik/summe.h"
#include "runtime/gleitkomma.h"

namespace common {

namespace {

float ziffer(char c) {
    return static_cast<float>(c - '0');
}

// a * b + c rounded once to float, on any IEEE 754 machine. The product of two
// floats is exact in double. The sum is rounded to odd: its rounding error is
// found exactly (the two-sum), and an inexact sum with an even last bit
// moves one step towards the exact value. A double has more than twice the
// bits of a float, so rounding that to float rounds the exact value once.
// (The C library's fmaf does not do this everywhere.)
float einmal_gerundet(float a, float b, float c) {
    double p = static_cast<double>(a) * static_cast<double>(b);
    arith::dd s = arith::summe(p, static_cast<double>(c));
    auto bits = arith::bit_cast<std::uint64_t>(s.hi);
    if (s.lo != 0.0 && (bits & 1) == 0) {
        // Towards the exact value: away from 0 when the error has the sign of the sum.
        bits = (s.lo > 0.0) == (s.hi > 0.0) ? bits + 1 : bits - 1;
        s.hi = arith::bit_cast<double>(bits);
    }
    return static_cast<float>(s.hi);
}

}  // namespace

const char* lies_zahl(const char* c, float* f) {
    float x = 0.0f;
    for (; ist_ziffer(*c); ++c)
        x = rt::im_bereich(einmal_gerundet(10.0f, x, ziffer(*c)));
    if (*c == '.') {
        ++c;
        float pos = 1.0f;
        float nks = 0.0f;
        for (; ist_ziffer(*c); ++c) {
            pos = pos / 10.0f;
            nks = einmal_gerundet(ziffer(*c), pos, nks);
        }
        x = x + nks;
    }
    *f = x;
    return c;
}

const char* ueberspringe_zahl(const char* c) {
    while (ist_ziffer(*c))
        ++c;
    if (*c == '.') {
        ++c;
        while (ist_ziffer(*c))
            ++c;
    }
    return c;
}

}  // namespace common
