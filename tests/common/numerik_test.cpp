/*
 * Checks the factorial and the cotangent on floats, exactly where the rounded result is fixed,
 * otherwise within a tolerance.
 */
#include "common/numerik.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace common;

TEST(Fak, ProductOfTheIntegralPart) {
    struct fall {
        float arg;
        float wert;
    };
    constexpr fall faelle[] = {
        {0.0f, 1.0f},           {0.5f, 1.0f},
        {-4.0f, 1.0f},          {-1e30f, 1.0f},  // no int conversion of a huge negative value
        {1.0f, 1.0f},           {3.7f, 6.0f},
        {5.0f, 120.0f},         {10.0f, 3628800.0f},
        {13.0f, 6227020800.0f}, {14.0f, 87178289152.0f},  // 87178291200 rounded at every step
    };
    for (const fall& f : faelle)
        EXPECT_EQ(fak(f.arg), f.wert) << f.arg;
    // 35! would exceed the largest float, about 3.4e38, so 34 is the last argument with a finite
    // result.
    EXPECT_FLOAT_EQ(fak(34.0f), 2.952328e38f);
    EXPECT_FLOAT_EQ(fak(34.99f), 2.952328e38f);
}

TEST(Cot, OneOverTangent) {
    EXPECT_EQ(cot(0.7853982f), 0.99999994f);
    EXPECT_FLOAT_EQ(cot(1.0f), 0.6420926f);
    float halb_pi = 1.5707964f;
    // This float lies just above pi/2, so the cotangent is a tiny negative number, not 0.
    EXPECT_LT(std::fabs(cot(halb_pi)), 1e-6f);
}
