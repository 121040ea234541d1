#include "arithmetik/trig.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

#include "arithmetik/bits.h"

namespace {

float bits(std::uint32_t b) {
    return arith::bit_cast<float>(b);
}

std::uint32_t bits_von(float f) {
    return arith::bit_cast<std::uint32_t>(f);
}

// Arguments and results by bit pattern. The results are glibc's double
// functions rounded to float (1/tan in double for the cotangent) on x86-64
// Linux, the reference of tools/trig_check.
struct fall {
    std::uint32_t x, sin, cos, tan, cot;
};

constexpr fall faelle[] = {
    {0x00000000, 0x00000000, 0x3F800000, 0x00000000, 0x7F800000},  // cot(0) = inf
    {0x3F800000, 0x3F576AA4, 0x3F0A5140, 0x3FC75923, 0x3F24602F},  // 1
    // the last float below pi/4, taken as it is, and the first above, reduced
    {0x3F490FDA, 0x3F3504F3, 0x3F3504F4, 0x3F7FFFFF, 0x3F800001},
    {0x3F490FDB, 0x3F3504F3, 0x3F3504F3, 0x3F800000, 0x3F7FFFFF},
    {0x3FC90FDB, 0x3F800000, 0xB33BBD2E, 0xCBAE8A4A, 0xB33BBD2E},  // pi/2
    {0x40490FDB, 0xB3BBBD2E, 0xBF800000, 0x33BBBD2E, 0x4B2E8A4A},  // pi
    // the float nearest 1e15: sine 0.994434297, not the 0.994434416 of an inexact reduction
    {0x58635FA9, 0x3F7E933F, 0x3DD7C630, 0x4117046B, 0x3DD8FB58},
    {0x59FFCB9E, 0xBF5EB4AF, 0xBEFC7E1D, 0x3FE1CCA5, 0x3F111EB6},  // nearest 9e15
    {0x59FFFFFF, 0x3F79981F, 0x3E63A397, 0x408C5864, 0x3E697B38},  // last below 2^53
    // subnormal arguments: sine and tangent are the argument itself
    {0x00000001, 0x00000001, 0x3F800000, 0x00000001, 0x7F800000},
    {0x007FFFFF, 0x007FFFFF, 0x3F800000, 0x007FFFFF, 0x7E800001},
    // cot(2^-128) lies just below 2^128, past the overflow threshold; one step up
    // it is finite
    {0x00200000, 0x00200000, 0x3F800000, 0x00200000, 0x7F800000},
    {0x00200001, 0x00200001, 0x3F800000, 0x00200001, 0x7F7FFFF8},
    // The two arguments whose double result lies exactly halfway between two
    // floats: it rounds to the even one, as the double functions' results do,
    // although the exact value lies on the other side (1.96e-17 above
    // -0x1.63f4bbp-2 for the sine, 2.55e-10 below 9650483.5 for the
    // cotangent). Rounding the exact value once would give 0xBEB1FA5D and
    // 0x4B134133.
    {0x46199998, 0xBEB1FA5E, 0xBF70090B, 0x3EBDD0B4, 0x402CA18B},  // 9830.39844
    {0x33DE86A9, 0x33DE86A9, 0x3F800000, 0x33DE86A9, 0x4B134134},  // 1.03621751e-07
};

// Compares bit patterns, so that -0 differs from 0.
void pruefe(std::uint32_t x, std::uint32_t sin, std::uint32_t cos, std::uint32_t tan,
            std::uint32_t cot) {
    SCOPED_TRACE(testing::Message() << std::hex << "x = 0x" << x);
    EXPECT_EQ(bits_von(arith::sinus(bits(x))), sin);
    EXPECT_EQ(bits_von(arith::cosinus(bits(x))), cos);
    EXPECT_EQ(bits_von(arith::tangens(bits(x))), tan);
    EXPECT_EQ(bits_von(arith::kotangens(bits(x))), cot);
}

TEST(Trig, DoubleFunctionsRoundedToFloat) {
    for (const fall& f : faelle)
        pruefe(f.x, f.sin, f.cos, f.tan, f.cot);
}

// sine, tangent and cotangent odd, cosine even, down to the sign of zero
TEST(Trig, Symmetry) {
    constexpr std::uint32_t minus = 0x80000000;
    for (const fall& f : faelle)
        pruefe(f.x | minus, f.sin ^ minus, f.cos, f.tan ^ minus, f.cot ^ minus);
}

TEST(Trig, QuietNanOutOfRange) {
    constexpr std::uint32_t argumente[] = {
        0x5A000000,  // 2^53
        0xDA000000, 0x7F7FFFFF, 0x7F800000, 0xFF800000, 0x7FC00000, 0xFFFFFFFF,
        0x7F800001,  // a signalling NaN
    };
    for (std::uint32_t x : argumente) {
        SCOPED_TRACE(testing::Message() << std::hex << "x = 0x" << x);
        for (float r : {arith::sinus(bits(x)), arith::cosinus(bits(x)), arith::tangens(bits(x)),
                        arith::kotangens(bits(x))})
            EXPECT_EQ(bits_von(r) & 0x7FC00000u, 0x7FC00000u) << std::hex << bits_von(r);
    }
}

// Quiet: an overflowing cotangent, the cotangent of 0 or a NaN raise no
// exception flag, so a host that unmasks floating-point traps (a debugger, an
// embedding program) is not stopped inside the functions.
TEST(Trig, RaisesNoTrappedException) {
    constexpr std::uint32_t argumente[] = {0x00000000, 0x80000000, 0x00000001, 0x00200000,
                                           0x3FC90FDB, 0x59FFFFFF, 0x5A000000, 0x7F800000,
                                           0x7FC00000, 0x7F800001};
    std::feclearexcept(FE_ALL_EXCEPT);
    for (std::uint32_t x : argumente) {
        volatile float v = arith::sinus(bits(x));
        v = arith::cosinus(bits(x));
        v = arith::tangens(bits(x));
        v = arith::kotangens(bits(x));
        (void)v;
    }
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

}  // namespace
