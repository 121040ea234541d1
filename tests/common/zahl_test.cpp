#include "common/zahl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "arithmetik/bits.h"

using namespace common;

// Every accumulation step is one rounding to float.
TEST(LiesZahl, ValueAndEnd) {
    struct fall {
        std::string_view text;
        std::uint32_t bits;  // the expected float, exactly
        std::size_t laenge;
    };
    constexpr fall faelle[] = {
        {"0", 0x00000000, 1},
        {"007", 0x40E00000, 3},
        {"12.5*2", 0x41480000, 4},
        {"1.", 0x3F800000, 2},
        {"1.25", 0x3FA00000, 4},
        {"0.1", 0x3DCCCCCD, 3},
        // 0.45 as 0.4 + 0.05 rounded: one step above the float nearest 0.45
        {"0.45", 0x3EE66667, 4},
        {"16777217", 0x4B800000, 8},  // 2^24 + 1 rounds to even
        {"123456789012345678901234567890", 0x6FC7748C, 30},
        {"3.2x", 0x404CCCCD, 3},
        // 10 * x + d exactly on a float midpoint once rounded to double: a
        // second rounding (double, then float) would land on the even side.
        {"36441904847969902182", 0x5FFCDDD5, 20},
        {"7064985846377039030378774970035", 0x72B25869, 31},
    };
    for (const fall& f : faelle) {
        float v = -1.0f;
        const char* ende = lies_zahl(f.text.data(), &v);
        EXPECT_EQ(arith::bit_cast<std::uint32_t>(v), f.bits) << f.text;
        EXPECT_EQ(static_cast<std::size_t>(ende - f.text.data()), f.laenge) << f.text;
        EXPECT_EQ(ueberspringe_zahl(f.text.data()), ende) << f.text;
    }
}
