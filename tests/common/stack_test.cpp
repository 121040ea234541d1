/*
 * Pushes pairs of value and tag and checks what comes back, for two stack types that differ in the
 * tag an empty stack reports. Most checks go through pop_ergibt, which removes the entry it looks
 * at, so the order of the calls matters. Two cases make an allocation fail and compare the
 * captured message.
 */
#include "common/stack.h"

#include <gtest/gtest.h>

#include "pruefen/allokator.h"
#include "tests/support/fangen.h"

using namespace common;

namespace {

// The empty-stack tag differs per program; every case runs with both.
template <class S>
class StackTest : public testing::Test {};
using stack_arten = testing::Types<stack<10>, stack<12>>;
TYPED_TEST_SUITE(StackTest, stack_arten);

template <int leer>
constexpr int leer_von(const stack<leer>*) {
    return leer;
}
template <class S>
constexpr int leer_tag = leer_von(static_cast<S*>(nullptr));

// Pops into a value variable that holds vorher and checks value and tag.
template <class S>
void pop_ergibt(S& s, float d, int t, float vorher = -1.0f) {
    float dd = vorher;
    int tt = -1;
    s.pop(&dd, &tt);
    EXPECT_EQ(dd, d);
    EXPECT_EQ(tt, t);
}

TYPED_TEST(StackTest, EmptyPopReportsTagAndKeepsValue) {
    TypeParam s;
    EXPECT_EQ(s.empty(), 1);
    // Expected and previous value are both 7.5, so a pop that wrote to the variable would show.
    pop_ergibt(s, 7.5f, leer_tag<TypeParam>, 7.5f);
    EXPECT_EQ(s.empty(), 1);
}

TYPED_TEST(StackTest, PopsInReverseOrder) {
    TypeParam s;
    s.push(1.0f, 0);
    s.push(2.0f, 3);
    pop_ergibt(s, 2.0f, 3);
    pop_ergibt(s, 1.0f, 0);
    pop_ergibt(s, 1.0f, leer_tag<TypeParam>, 1.0f);
}

TYPED_TEST(StackTest, LastOtKeepsContent) {
    TypeParam s;
    s.push(1.0f, 0);
    s.push(0.0f, 3);
    EXPECT_EQ(s.last_ot(), 3);
    pop_ergibt(s, 0.0f, 3);
    pop_ergibt(s, 1.0f, 0);
    EXPECT_EQ(s.empty(), 1);
}

TYPED_TEST(StackTest, LastOtOnEmptyLeavesTaggedZero) {
    TypeParam s;
    EXPECT_EQ(s.last_ot(), leer_tag<TypeParam>);
    // Asking for the top tag of an empty stack leaves an entry behind, value 0 with the empty tag,
    // which the next pop removes.
    EXPECT_EQ(s.empty(), 0);
    pop_ergibt(s, 0.0f, leer_tag<TypeParam>);
    EXPECT_EQ(s.empty(), 1);
}

TYPED_TEST(StackTest, DestructionFreesSilently) {
    // Declared outside the inner block, so that it still captures while the destructor of s runs.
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
    pruefen::scheitere_bei(1);
    s.push(2.0f, 3);
    // Ends the forced failure before the checks, which may allocate themselves.
    pruefen::scheitere_bei(0);
    EXPECT_EQ(aus.text(), "Speicher reicht nicht.\n");
    pop_ergibt(s, 1.0f, 0);
    EXPECT_EQ(s.empty(), 1);
}

TYPED_TEST(StackTest, FailedAllocationInLastOtLosesTheTop) {
    ausgabe_fangen aus;
    TypeParam s;
    s.push(1.0f, 0);
    s.push(0.0f, 4);
    pruefen::scheitere_bei(1);
    // The tag is still returned although putting the entry back fails.
    EXPECT_EQ(s.last_ot(), 4);
    pruefen::scheitere_bei(0);
    EXPECT_EQ(aus.text(), "Speicher reicht nicht.\n");
    pop_ergibt(s, 1.0f, 0);  // the re-pushed top is gone
    EXPECT_EQ(s.empty(), 1);
}

}  // namespace
