/*
 * Tests the evaluator at two levels. One group hands one_step an operand stack and an operator
 * stack filled by hand, then compares its return code, its messages and what remains on both
 * stacks. The others run calc_ausdruck over a whole token stack, filled by parse or, for token
 * sequences written out in the test, by direct pushes. Output is captured around the call under
 * test, so an unexpected message fails a case just as a wrong value does.
 */
#include "direktrech/auswerten.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "direktrech/parse.h"
#include "tests/support/fangen.h"

using namespace direktrech;

namespace {

constexpr std::string_view durch_null = "Division durch Null !\nErgebnis fehlerhaft !\n";
// \xFC is a single Latin-1 byte; the r after it is no hexadecimal digit and so ends the escape.
constexpr std::string_view nie = "Dieser Fehler d\xFCrfte nie auftreten !\n";
constexpr std::string_view arg_stack = "Arg-Stack fehlerhaft !\n";
constexpr int leer = direktrech::leer_tag;

// Empties the stack it is given. Values come off top first, and inserting each at the front
// restores bottom to top, the order in which the cases list them; the tags are dropped.
std::vector<float> werte(direktrech::stack& s) {
    std::vector<float> v;
    float f = 0.0f;
    int t = 0;
    while (!s.empty()) {
        s.pop(&f, &t);
        v.insert(v.begin(), f);
    }
    return v;
}

// Values bottom to top, operator tag (leer: ot is empty).
struct schritt_fall {
    std::vector<float> od;
    int t;
    std::vector<float> danach;
    int ergebnis;
    std::string_view meldung;
};

TEST(OneStep, AppliesTopOperatorToTopValues) {
    // The upper value is the right operand: {7, 2} with tag 2 is 7 - 2 = 5. A lone value is also
    // the right operand and the left one counts as 0, hence -5 from {5}.
    const schritt_fall faelle[] = {
        {{1, 7, 2}, 1, {1, 9}, 1, ""},
        {{7, 2}, 2, {5}, 1, ""},
        {{7, 2}, 3, {14}, 1, ""},
        {{8, 2}, 4, {4}, 1, ""},
        {{0}, 5, {0}, 1, ""},
        {{0}, 6, {1}, 1, ""},
        {{0}, 7, {0}, 1, ""},
        {{4}, 9, {24}, 1, ""},
        // a missing operand counts as 0
        {{5}, 2, {-5}, 1, ""},
        {{}, 3, {0}, 1, ""},
        // the divisor 0, of either sign: both operands consumed, nothing pushed
        {{3, 8, 0}, 4, {3}, 0, durch_null},
        {{8, -0.0f}, 4, {}, 0, durch_null},
        // no operator: nothing applied, the run goes on
        {{1, 2}, 0, {1, 2}, 1, nie},
        {{1, 2}, 10, {1, 2}, 1, nie},
        {{1, 2}, 11, {1, 2}, 1, nie},
        {{1, 2}, leer, {1, 2}, 1, nie},
    };
    for (const schritt_fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << "tag " << c.t << ", " << c.od.size() << " values");
        direktrech::stack od, ot;
        for (float f : c.od)
            od.push(f, 0);
        if (c.t != leer) ot.push(0.0f, c.t);
        ausgabe_fangen aus;
        EXPECT_EQ(direktrech::one_step(&od, &ot), c.ergebnis);
        EXPECT_EQ(aus.text(), c.meldung);
        // werte drains od, so a later check of its values would find none.
        EXPECT_EQ(werte(od), c.danach);
        // The operator is gone even where it gave no result: after a division by 0 and for the
        // tags 0, 10 and 11.
        EXPECT_EQ(ot.empty(), 1);
    }
}

// parse, then calc_ausdruck; the result variable starts at 7.5 so that an
// unwritten result shows.
struct lauf {
    int ergebnis;
    float e = 7.5f;
    std::string text;
    bool arg_leer;
};

lauf rechne(const char* text) {
    direktrech::stack a;
    direktrech::parse(text, &a);
    lauf r{};
    r.e = 7.5f;
    // Capturing starts after parse, so that the text compared is what calc_ausdruck writes.
    ausgabe_fangen aus;
    r.ergebnis = direktrech::calc_ausdruck(&a, &r.e);
    r.text = aus.text();
    r.arg_leer = a.empty() == 1;
    return r;
}

// 2*-3 gives -3, not -6: the minus finds "*" waiting with 2 as its one operand, which makes 0 * 2
// = 0, and then 0 - 3 = -3. sin2*3 is sin(2) * 3, as the function binds tighter than "*".
TEST(CalcAusdruck, ValuesWithPrecedenceAndBrackets) {
    const std::pair<const char*, float> faelle[] = {
        {"2*(3+4)", 14.0f},
        {"(1+2)*(3+4)", 21.0f},
        {"2+3*4", 14.0f},
        {"2*3+4", 10.0f},
        {"2-3-4", -5.0f},
        {"1-2+3", 2.0f},
        {"2*3/4", 1.5f},
        {"2*3-4/2", 4.0f},
        {"8/4/2", 1.0f},
        {"10/4", 2.5f},
        {"3!", 6.0f},
        {"2*3!", 12.0f},
        {"3!*2", 12.0f},
        {"3!!", 720.0f},
        {"!3", 6.0f},
        {"(2+1)!", 6.0f},
        {"sin(0)", 0.0f},
        {"cos(0)", 1.0f},
        {"tan(0)", 0.0f},
        {"sin(cos(0))", 0.84147096f},
        {"sin(1)+2", 2.841471f},
        {"2*sin(1)", 1.682942f},
        {"sin2*3", 2.727892f},
        {"cot(1)", 0.6420926f},
        {"2*pi", 6.2831855f},
        {"1.25+2.5", 3.75f},
        {"1(2)", 2.0f},
        {"2*(3+4*(5-1))-6/(1+2)", 36.0f},
        // missing operands count as 0
        {"-5", -5.0f},
        {"2*-3", -3.0f},
    };
    for (const auto& [text, wert] : faelle) {
        SCOPED_TRACE(text);
        lauf r = rechne(text);
        EXPECT_EQ(r.ergebnis, 1);
        // The expected values are rounded decimals, so a difference of up to 4 units in the last
        // place is accepted.
        EXPECT_FLOAT_EQ(r.e, wert);
        EXPECT_EQ(r.text, "");
        EXPECT_TRUE(r.arg_leer);
    }
}

// In 5+1/0 an addition is still waiting when the division fails; the result must keep its 7.5 all
// the same.
TEST(CalcAusdruck, DivisionByZeroStopsBeforeTheResult) {
    for (const char* text : {"1/0", "5+1/0", "1/(2-2)*3"}) {
        SCOPED_TRACE(text);
        lauf r = rechne(text);
        EXPECT_EQ(r.ergebnis, 0);
        EXPECT_EQ(r.e, 7.5f);
        EXPECT_EQ(r.text, durch_null);
    }
}

TEST(CalcAusdruck, NoTokensLeaveTheResultUnwritten) {
    for (const char* text : {"", "()", "XYZ"}) {
        SCOPED_TRACE(text);
        lauf r = rechne(text);
        EXPECT_EQ(r.ergebnis, 1);
        EXPECT_EQ(r.e, 7.5f);
        EXPECT_EQ(r.text, "");
    }
}

// A bracket level that anz_ops cannot hold ends the evaluation; the tokens
// not yet read stay on the argument stack.
TEST(CalcAusdruck, BracketLevelOutsideItsRangeIsRefused) {
    const std::string tief = std::string(19, '(') + "1" + std::string(19, ')');
    const std::string zu_tief = std::string(20, '(') + "1" + std::string(20, ')');
    // The level must stay within 0 to 19. In "(1)+2)+3" it goes 1, 0 and then below 0 at the
    // second ")"; 19 nested brackets still pass and 20 do not.
    const std::pair<std::string, int> faelle[] = {
        {")1+2(", 0}, {"1)+(2", 0}, {"(1)+2)+3", 0}, {tief, 1}, {zu_tief, 0}};
    for (const auto& [text, ok] : faelle) {
        SCOPED_TRACE(text);
        lauf r = rechne(text.c_str());
        EXPECT_EQ(r.ergebnis, ok);
        EXPECT_EQ(r.e, ok ? 1.0f : 7.5f);
        EXPECT_EQ(r.text, ok ? "" : arg_stack);
        EXPECT_EQ(r.arg_leer, ok == 1);
    }
}

// Tokens bottom to top, as the parser would leave them.
struct handarbeit {
    // Value and tag of each token; the last pair is pushed last and therefore read first.
    std::vector<std::pair<float, int>> tokens;
    float wert;
    std::string_view meldung;
};

TEST(CalcAusdruck, HandMadeTokens) {
    const handarbeit faelle[] = {
        // the worked example 2*3+4: "+" finds "*" waiting, applies it and
        // comes back
        {{{4, 0}, {0, 1}, {3, 0}, {0, 3}, {2, 0}}, 10.0f, ""},
        // a token with a tag outside 0 to 11 is dropped, the run goes on
        {{{3, 0}, {9, 13}, {0, 3}, {2, 0}}, 6.0f, arg_stack},
        {{{3, 0}, {9, leer}, {0, 3}, {2, 0}}, 6.0f, arg_stack},
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const handarbeit& h = faelle[i];
        SCOPED_TRACE(i);
        direktrech::stack a;
        for (auto [f, t] : h.tokens)
            a.push(f, t);
        // No case expects 0, so a result left unwritten fails the comparison.
        float e = 0.0f;
        ausgabe_fangen aus;
        EXPECT_EQ(direktrech::calc_ausdruck(&a, &e), 1);
        EXPECT_EQ(e, h.wert);
        EXPECT_EQ(aus.text(), h.meldung);
        EXPECT_EQ(a.empty(), 1);
    }
}

}  // namespace
