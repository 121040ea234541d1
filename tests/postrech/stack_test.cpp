#include "postrech/stack.h"

#include <gtest/gtest.h>

#include "pruefen/allokator.h"
#include "tests/support/fangen.h"

using namespace postrech;

TEST(PostrechStack, EmptyPopYieldsZero) {
    stack s;
    EXPECT_EQ(s.empty(), 1);
    EXPECT_EQ(s.pop(), 0.0f);
    EXPECT_EQ(s.empty(), 1);
    s.push(5.0f);
    EXPECT_EQ(s.pop(), 5.0f);
    EXPECT_EQ(s.empty(), 1);
}

TEST(PostrechStack, PopsInReverseOrder) {
    stack s;
    for (float v : {1.0f, 2.0f, 3.0f})
        s.push(v);
    for (float v : {3.0f, 2.0f, 1.0f, 0.0f})
        EXPECT_EQ(s.pop(), v);
    EXPECT_EQ(s.empty(), 1);
}

TEST(PostrechStack, DestructionFreesSilently) {
    ausgabe_fangen aus;
    {
        stack s;
        for (int i = 0; i < 1000; ++i)
            s.push(static_cast<float>(i));
    }
    EXPECT_EQ(aus.text(), "");
}

TEST(PostrechStack, FailedAllocationIsReportedEachTime) {
    ausgabe_fangen aus;
    stack s;
    s.push(1.0f);
    for (int i = 0; i < 2; ++i) {
        pruefen::scheitere_bei(1);
        s.push(2.0f);
    }
    pruefen::scheitere_bei(0);
    EXPECT_EQ(aus.text(), "Speicher reicht nicht.\nSpeicher reicht nicht.\n");
    EXPECT_EQ(s.pop(), 1.0f);
    EXPECT_EQ(s.empty(), 1);
}
