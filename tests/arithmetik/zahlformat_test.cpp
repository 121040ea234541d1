#include "arithmetik/zahlformat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string_view>

#include "arithmetik/bits.h"

namespace {

// Values whose exact binary value matters are given by their bit pattern.
float bits(std::uint32_t b) {
    return arith::bit_cast<float>(b);
}

struct fall {
    float v;
    std::string_view text;
};

const fall faelle[] = {
    // fixed notation
    {2075.0f, "2075"},
    {0.5f, "0.5"},
    {bits(0x40490FDB), "3.141593"},  // single-precision pi
    {1234567.0f, "1234567"},
    {12345678.0f, "12345678"},
    {16777215.0f, "16777215"},  // last value below 2^24
    {0.000123f, "0.000123"},
    {-2.5f, "-2.5"},
    {bits(0x42F6E979), "123.456001"},  // nearest to 123.456, 123.456001281...
    {1.0f / 3.0f, "0.333333"},
    {450000.03125f, "450000.03125"},
    {bits(0x38D1B718), "0.0001"},  // 0.0001000000047..., first value in fixed notation
    {bits(0x3F7FFFFF), "1"},       // 0.99999994 rounds up into the integral digit
    {0.0f, "0"},
    {-0.0f, "0"},
    // a tie of the sixth decimal rounds up
    {0.0078125f, "0.007813"},
    {-131071.9921875f, "-131071.992188"},
    // scientific notation
    {16777216.0f, "1.677722e+07"},
    {100000000.0f, "1e+08"},
    {bits(0x38D1B717), "1e-04"},  // nearest to 0.0001, 0.0000999999974...
    {bits(0x7F7FFFFF), "3.402823e+38"},
    {bits(0xFF7FFFFF), "-3.402823e+38"},
    {bits(0x00000001), "1.401298e-45"},
    {bits(0x006CE3EF), "1e-38"},  // subnormal, 1.0000000751...e-38
    // a mantissa that rounds up to 10 moves the exponent, also across one and two digits
    {bits(0x3727C5AB), "9.999999e-06"},  // 9.99999883...e-06
    {bits(0x3727C5AC), "1e-05"},         // 9.99999974...e-06
    {bits(0x3089705F), "1e-09"},         // 9.99999971...e-10
    {bits(0x2EDBE6FE), "9.999999e-11"},  // 9.99999943...e-11
    {bits(0x2EDBE6FF), "1e-10"},
    // rounded once from the exact value: 9.99999949672e+20 is no tie
    {bits(0x6258D726), "9.999999e+20"},
    {bits(0x6258D727), "1e+21"},  // 1.00000002004e+21
};

TEST(FloatFormat, WritesTheDefaultText) {
    for (const fall& f : faelle) {
        char buf[arith::zahl_text_groesse];
        std::size_t n = arith::zahl_text(f.v, buf);
        EXPECT_EQ(std::string_view(buf), f.text)
            << "bits " << std::hex << arith::bit_cast<std::uint32_t>(f.v);
        EXPECT_EQ(n, std::strlen(buf));
    }
}

TEST(FloatFormat, NanAndInfinityHaveNoText) {
    constexpr std::uint32_t muster[] = {0x7F800000, 0xFF800000, 0x7FC00000,
                                        0xFFC00000, 0x7F800001, 0x7FFFFFFF};
    for (std::uint32_t b : muster) {
        char buf[arith::zahl_text_groesse] = "x";
        EXPECT_EQ(arith::zahl_text(bits(b), buf), 0u) << std::hex << b;
        EXPECT_EQ(buf[0], '\0') << std::hex << b;
    }
}

}  // namespace
