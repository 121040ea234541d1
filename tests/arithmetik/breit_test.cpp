// The 128-bit helpers where carries and borrows cross the 32-bit and 64-bit
// boundaries: each expected value was worked out by hand in hexadecimal.
#include "arithmetik/breit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace arith {
// How a failed comparison shows a value: both halves in hexadecimal.
void PrintTo(const u128& a, std::ostream* os) {
    *os << std::hex << "0x" << a.hoch << "'" << a.tief << std::dec;
}
}  // namespace arith

namespace {

using arith::u128;
using arith::u64;

constexpr u64 alle = 0xFFFFFFFFFFFFFFFF;

TEST(Breit, FullProduct) {
    struct fall {
        u64 a, b;
        u128 p;
    };
    constexpr fall faelle[] = {
        {0, alle, {0, 0}},
        {1, alle, {0, alle}},
        {alle, alle, {0xFFFFFFFFFFFFFFFE, 1}},                // (2^64 - 1)^2
        {0xFFFFFFFF, 0xFFFFFFFF, {0, 0xFFFFFFFE00000001}},    // within the low half
        {0x100000000, 0x100000000, {1, 0}},                   // 2^32 * 2^32
        {0x1FFFFFFFF, 0x1FFFFFFFF, {3, 0xFFFFFFFC00000001}},  // middle column carries
        {0x8000000000000000, 2, {1, 0}},
        {0x123456789ABCDEF0, 0x0FEDCBA987654321, {0x0121FA00AD77D742, 0x2236D88FE5618CF0}},
    };
    for (const fall& f : faelle) {
        EXPECT_EQ(arith::mal128(f.a, f.b), f.p);
        EXPECT_EQ(arith::mal128(f.b, f.a), f.p);
    }
}

TEST(Breit, SumCarriesIntoTheHighHalf) {
    EXPECT_EQ(arith::plus128(u128{0, alle}, u64{1}), (u128{1, 0}));
    EXPECT_EQ(arith::plus128(u128{5, alle}, u128{7, alle}), (u128{13, 0xFFFFFFFFFFFFFFFE}));
    EXPECT_EQ(arith::plus128(u128{alle, alle}, u64{1}), (u128{0, 0}));  // modulo 2^128
}

TEST(Breit, HighHalfOfTheProduct) {
    struct fall {
        u128 a, b, hoch;
    };
    constexpr fall faelle[] = {
        {{0, alle}, {0, alle}, {0, 0}},
        {{1, 0}, {1, 0}, {0, 1}},  // 2^64 * 2^64
        // (2^128 - 1)^2: the two middle products together carry out of bit 191
        {{alle, alle}, {alle, alle}, {alle, 0xFFFFFFFFFFFFFFFE}},
        {{alle, alle}, {0, 2}, {0, 1}},
        {{alle, 0}, {0, alle}, {0, 0xFFFFFFFFFFFFFFFE}},  // one middle product alone
        {{0x8000000000000000, 0}, {0, 2}, {0, 1}},
        {{alle, 1}, {1, alle}, {1, 0xFFFFFFFFFFFFFFFD}},
    };
    for (const fall& f : faelle) {
        EXPECT_EQ(arith::hoch_mal128(f.a, f.b), f.hoch);
        EXPECT_EQ(arith::hoch_mal128(f.b, f.a), f.hoch);
    }
}

TEST(Breit, Shifts) {
    constexpr u128 a{0x0123456789ABCDEF, 0xFEDCBA9876543210};
    EXPECT_EQ(arith::links128(a, 4), (u128{0x123456789ABCDEFF, 0xEDCBA98765432100}));
    EXPECT_EQ(arith::rechts128(a, 4), (u128{0x00123456789ABCDE, 0xFFEDCBA987654321}));
    EXPECT_EQ(arith::links128(a, 63), (u128{0xFF6E5D4C3B2A1908, 0}));
    EXPECT_EQ(arith::rechts128(a, 63), (u128{0, 0x02468ACF13579BDF}));
}

// Long division carries each remainder into the next 32-bit digit.
TEST(Breit, DivisionBySmallNumbers) {
    struct fall {
        u128 a;
        std::uint32_t d;
        u128 q;
        std::uint32_t rest;
    };
    constexpr fall faelle[] = {
        {{0, 123}, 10, {0, 12}, 3},
        {{1, 0}, 10, {0, 0x1999999999999999}, 6},                         // 2^64
        {{alle, alle}, 10, {0x1999999999999999, 0x9999999999999999}, 5},  // 2^128 - 1
        {{alle, alle}, 0xFFFFFFFF, {0x0000000100000001, 0x0000000100000001}, 0},
        {{0x8000000000000000, 0}, 3, {0x2AAAAAAAAAAAAAAA, 0xAAAAAAAAAAAAAAAA}, 2},
    };
    for (const fall& f : faelle) {
        u128 q = f.a;
        EXPECT_EQ(arith::teile128(q, f.d), f.rest);
        EXPECT_EQ(q, f.q);
    }
}

}  // namespace
