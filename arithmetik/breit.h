#pragma once
// Unsigned integers of 128 bits from two 64-bit halves: what the float format
// and the reduction of the trigonometric functions need, in standard C++ that
// 32-bit machines compile too. Products come from 32-bit halves, so no step
// needs more than 64 bits.
#include <cstdint>

namespace arith {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

struct u128 {
    u64 hoch = 0;
    u64 tief = 0;
    friend constexpr bool operator==(u128, u128) = default;
};

// a * b exactly.
constexpr u128 mal128(u64 a, u64 b) {
    u64 a1 = a >> 32, a0 = a & 0xFFFFFFFFu;
    u64 b1 = b >> 32, b0 = b & 0xFFFFFFFFu;
    u64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle column: at most three numbers below 2^32 each, no overflow.
    u64 mitte = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (mitte >> 32), (mitte << 32) | (p00 & 0xFFFFFFFFu)};
}

// a + b modulo 2^128.
constexpr u128 plus128(u128 a, u128 b) {
    u64 tief = a.tief + b.tief;
    return {a.hoch + b.hoch + (tief < a.tief ? 1u : 0u), tief};
}

constexpr u128 plus128(u128 a, u64 b) {
    return plus128(a, u128{0, b});
}

// The high 128 bits of the 256-bit product a * b.
constexpr u128 hoch_mal128(u128 a, u128 b) {
    u128 p00 = mal128(a.tief, b.tief), p01 = mal128(a.tief, b.hoch);
    u128 p10 = mal128(a.hoch, b.tief), p11 = mal128(a.hoch, b.hoch);
    // From bit 64 on: p01 + p10 + the high half of p00. p01 is at most
    // (2^64 - 1)^2, so adding two numbers below 2^64 to it cannot carry out.
    u128 mitte = plus128(plus128(p01, p10.tief), p00.hoch);
    u64 oben = mitte.hoch + p10.hoch;
    u64 uebertrag = oben < p10.hoch ? 1u : 0u;
    return plus128(p11, u128{uebertrag, oben});
}

// a >> s for 0 < s < 64, and a << s likewise.
constexpr u128 rechts128(u128 a, int s) {
    return {a.hoch >> s, (a.tief >> s) | (a.hoch << (64 - s))};
}

constexpr u128 links128(u128 a, int s) {
    return {(a.hoch << s) | (a.tief >> (64 - s)), a.tief << s};
}

// Divides a by d (0 < d < 2^32) in place and returns the remainder: long
// division in four 32-bit digits, each step within 64 bits.
constexpr u32 teile128(u128& a, u32 d) {
    u64 rest = 0;
    u64 ziffern[4] = {a.hoch >> 32, a.hoch & 0xFFFFFFFFu, a.tief >> 32, a.tief & 0xFFFFFFFFu};
    for (u64& z : ziffern) {
        u64 n = (rest << 32) | z;
        z = n / d;
        rest = n % d;
    }
    a = {(ziffern[0] << 32) | ziffern[1], (ziffern[2] << 32) | ziffern[3]};
    return static_cast<u32>(rest);
}

}  // namespace arith
