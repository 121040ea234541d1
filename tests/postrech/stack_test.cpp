#include "postrech/stack.h"

#include <gtest/gtest.h>

#include <cstddef>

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

// The allocator records the blocks of the stack's life: every element still
// on it when it goes out of scope must have been given back.
TEST(PostrechStack, DestructionFreesSilently) {
    ausgabe_fangen aus;
    long angelegt = 0;
    pruefen::scheitere_bei(0);
    pruefen::verfolgung_beginnen();
    {
        stack s;
        for (int i = 0; i < 1000; ++i)
            s.push(static_cast<float>(i));
        angelegt = pruefen::allokationen();
    }
    std::size_t offen = pruefen::verfolgung_beenden();  // frees what is left
    EXPECT_EQ(angelegt, 1000);
    EXPECT_EQ(offen, 0u);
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
