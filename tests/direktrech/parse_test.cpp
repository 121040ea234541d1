/*
 * Checks the token stack that parse builds from a line, including text that is no valid
 * expression. Each row lists value and tag pairs in reading order; the test pops the stack until
 * it is empty and compares the whole sequence, so surplus tokens fail as well.
 */
#include "direktrech/parse.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

using namespace direktrech;

namespace {

struct token {
    float wert;
    int typ;
    // Compares the floats exactly: a literal one rounding step off fails.
    bool operator==(const token&) const = default;
};

// Found by GoogleTest through the token's namespace; without it a failure would show raw bytes.
void PrintTo(const token& t, std::ostream* os) {
    *os << "{" << t.wert << ", " << t.typ << "}";
}

constexpr float pi = 3.1415927f;
constexpr float e = 2.7182817f;
constexpr token plus{0, 1}, minus{0, 2}, mal{0, 3}, sin{0, 5}, cos{0, 6}, fak{0, 9}, auf{0, 10},
    zu{0, 11};
constexpr token zahl(float f) {
    return {f, 0};
}

struct zeile {
    std::string_view text;
    std::vector<token> tokens;  // from the top of the stack
};

// A letter right after a number is lost: 2e3 gives 2 and 3 without e, and 2pi gives just 2.
const zeile faelle[] = {
    {"2*(3+4)", {zahl(2), mal, auf, zahl(3), plus, zahl(4), zu}},
    {"1+2", {zahl(1), plus, zahl(2)}},
    {"sin(pi)", {sin, auf, zahl(pi), zu}},
    {"2*pi", {zahl(2), mal, zahl(pi)}},
    {"3!", {zahl(3), fak}},
    {"12.5*2", {zahl(12.5f), mal, zahl(2)}},
    {"0.1", {zahl(0.1f)}},
    {"1.25", {zahl(1.25f)}},
    {".5", {zahl(5)}},
    {"5.-e", {zahl(5), minus, zahl(e)}},
    {"2e3", {zahl(2), zahl(3)}},
    {"", {}},
    {"2x+1", {zahl(2), plus, zahl(1)}},
    // names: several per step, in the fixed order, the letter after one lost
    {"sincos(1)", {sin, cos, auf, zahl(1), zu}},
    {"cossin(1)", {cos, auf, zahl(1), zu}},
    {"pie", {zahl(pi), zahl(e)}},
    {"epi", {zahl(e)}},
    {"sin2", {sin, zahl(2)}},
    {"2pi", {zahl(2)}},
    {"Xtext,1", {zahl(e), zahl(1)}},
};

TEST(Parse, TokensFirstOnTop) {
    for (const zeile& z : faelle) {
        SCOPED_TRACE(z.text);
        direktrech::stack s;
        EXPECT_EQ(direktrech::parse(z.text.data(), &s), 1);
        std::vector<token> ist;
        // The first token is on top, so appending already gives reading order.
        while (!s.empty()) {
            token t{};
            s.pop(&t.wert, &t.typ);
            ist.push_back(t);
        }
        EXPECT_EQ(ist, z.tokens);
    }
}

}  // namespace
