#include "common/stack.h"

#include <gtest/gtest.h>

#include "alloc_fail.h"
#include "fangen.h"

namespace {

// The empty-stack tag differs per program; every case runs with both.
template <class S>
class StackTest : public testing::Test {};
using Stapel = testing::Types<basic_stack<10>, basic_stack<12>>;
TYPED_TEST_SUITE(StackTest, Stapel);

template <int leer>
constexpr int leer_von(const basic_stack<leer>*) {
    return leer;
}
template <class S>
constexpr int leer_tag = leer_von(static_cast<S*>(nullptr));

TYPED_TEST(StackTest, EmptyPopReportsTagAndKeepsValue) {
    TypeParam s;
    float d = 7.5f;
    int t = 0;
    EXPECT_EQ(s.empty(), 1);
    s.pop(&d, &t);
    EXPECT_EQ(d, 7.5f);
    EXPECT_EQ(t, leer_tag<TypeParam>);
    EXPECT_EQ(s.empty(), 1);
}

TYPED_TEST(StackTest, PopsInReverseOrder) {
    TypeParam s;
    s.push(1.0f, 0);
    s.push(2.0f, 3);
    float d = -1.0f;
    int t = -1;
    s.pop(&d, &t);
    EXPECT_EQ(d, 2.0f);
    EXPECT_EQ(t, 3);
    s.pop(&d, &t);
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(t, 0);
    s.pop(&d, &t);
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(t, leer_tag<TypeParam>);
}

TYPED_TEST(StackTest, LastOtKeepsContent) {
    TypeParam s;
    s.push(1.0f, 0);
    s.push(0.0f, 3);
    EXPECT_EQ(s.last_ot(), 3);
    float d = -1.0f;
    int t = -1;
    s.pop(&d, &t);
    EXPECT_EQ(d, 0.0f);
    EXPECT_EQ(t, 3);
    s.pop(&d, &t);
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(s.empty(), 1);
}

TYPED_TEST(StackTest, LastOtOnEmptyLeavesTaggedZero) {
    TypeParam s;
    EXPECT_EQ(s.last_ot(), leer_tag<TypeParam>);
    EXPECT_EQ(s.empty(), 0);
    float d = -1.0f;
    int t = -1;
    s.pop(&d, &t);
    EXPECT_EQ(d, 0.0f);
    EXPECT_EQ(t, leer_tag<TypeParam>);
    EXPECT_EQ(s.empty(), 1);
}

TYPED_TEST(StackTest, DestructionFreesSilently) {
    ausgabe_fangen aus;
    {
        TypeParam s;
        for (int i = 0; i < 1000; ++i)
            s.push(static_cast<float>(i), i % 12);
    }
    EXPECT_EQ(aus.text(), "");  // the sanitizer build finds a leak, if any
}

TYPED_TEST(StackTest, FailedAllocationIsReportedAndChangesNothing) {
    ausgabe_fangen aus;
    TypeParam s;
    s.push(1.0f, 0);
    testalloc::scheitere_bei(1);
    s.push(2.0f, 3);
    testalloc::scheitere_bei(0);
    EXPECT_EQ(aus.text(), "Speicher reicht nicht.\n");
    float d = -1.0f;
    int t = -1;
    s.pop(&d, &t);
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(s.empty(), 1);
}

TYPED_TEST(StackTest, FailedAllocationInLastOtLosesTheTop) {
    ausgabe_fangen aus;
    TypeParam s;
    s.push(1.0f, 0);
    s.push(0.0f, 4);
    testalloc::scheitere_bei(1);
    EXPECT_EQ(s.last_ot(), 4);
    testalloc::scheitere_bei(0);
    EXPECT_EQ(aus.text(), "Speicher reicht nicht.\n");
    float d = -1.0f;
    int t = -1;
    s.pop(&d, &t);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(s.empty(), 1);
}

}  // namespace
