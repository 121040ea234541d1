// The evaluation of postfix sequences: operand order, the division test,
// missing operands, unknown tags, and where the two programs differ (the
// tags 5 to 8 have no action in infrech).
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "common/woerter.h"
#include "infix/infix.h"
#include "tests/support/fangen.h"

using namespace infix;

namespace {

using folge = std::vector<std::pair<float, int>>;

constexpr float unberuehrt = -99.0f;  // *e before the call
constexpr std::string_view null = "Division durch Null !\nErgebnis fehlerhaft !\n";
constexpr std::string_view pf_a = "PF-A-Stack fehlerhaft !\n";

struct erwartung {
    int rc;
    float wert;
    std::string_view meldungen;
    int rest = 0;  // elements left on the input stack
};

struct fall {
    const char* name;
    folge elemente;  // first element first
    erwartung funkrech;
    erwartung infrech;
};

const fall faelle[] = {
    {"[2][3]+[4]*", {{2, 0}, {3, 0}, {0, 1}, {4, 0}, {0, 3}}, {1, 20, ""}, {1, 20, ""}},
    {"[10][4][3]/-",
     {{10, 0}, {4, 0}, {3, 0}, {0, 4}, {0, 2}},
     {1, 8.666667f, ""},
     {1, 8.666667f, ""}},
    // The value pushed first is the left operand.
    {"[7][2]-", {{7, 0}, {2, 0}, {0, 2}}, {1, 5, ""}, {1, 5, ""}},
    {"[0][5]-", {{0, 0}, {5, 0}, {0, 2}}, {1, -5, ""}, {1, -5, ""}},
    {"[8][2]/", {{8, 0}, {2, 0}, {0, 4}}, {1, 4, ""}, {1, 4, ""}},
    {"[0][5]/", {{0, 0}, {5, 0}, {0, 4}}, {1, 0, ""}, {1, 0, ""}},
    {"[5]!", {{5, 0}, {0, 9}}, {1, 120, ""}, {1, 120, ""}},
    {"[3.7]!", {{3.7f, 0}, {0, 9}}, {1, 6, ""}, {1, 6, ""}},
    // Only the top value is the result.
    {"[2][3]+[4]", {{2, 0}, {3, 0}, {0, 1}, {4, 0}}, {1, 4, ""}, {1, 4, ""}},
    // A divisor 0 stops at once; the unread rest stays on the input.
    {"[1][0]/[7]",
     {{1, 0}, {0, 0}, {0, 4}, {7, 0}},
     {0, unberuehrt, null, 1},
     {0, unberuehrt, null, 1}},
    {"[1][-0]/", {{1, 0}, {-0.0f, 0}, {0, 4}}, {0, unberuehrt, null}, {0, unberuehrt, null}},
    {"[1][1]-[2][2]-/",
     {{1, 0}, {1, 0}, {0, 2}, {2, 0}, {2, 0}, {0, 2}, {0, 4}},
     {0, unberuehrt, null},
     {0, unberuehrt, null}},
    // A missing operand counts as 0.
    {"[1]+[2]", {{1, 0}, {0, 1}, {2, 0}}, {1, 2, ""}, {1, 2, ""}},
    {"[5]-", {{5, 0}, {0, 2}}, {1, -5, ""}, {1, -5, ""}},
    {"[4]/", {{4, 0}, {0, 4}}, {1, 0, ""}, {1, 0, ""}},
    {"/", {{0, 4}}, {0, unberuehrt, null}, {0, unberuehrt, null}},
    // Unknown tags are reported and dropped.
    {"[2](10)[3]+(-1)",
     {{2, 0}, {0, 10}, {3, 0}, {0, 1}, {0, -1}},
     {1, 5, "PF-A-Stack fehlerhaft !\nPF-A-Stack fehlerhaft !\n"},
     {1, 5, "PF-A-Stack fehlerhaft !\nPF-A-Stack fehlerhaft !\n"}},
    {"empty", {}, {1, unberuehrt, ""}, {1, unberuehrt, ""}},
    // The functions exist in funkrech only.
    {"[pi][2]/sin",
     {{common::pi_wert, 0}, {2, 0}, {0, 4}, {0, 5}},
     {1, 1, ""},
     {1, common::pi_wert / 2, pf_a}},
    {"[0]cos", {{0, 0}, {0, 6}}, {1, 1, ""}, {1, 0, pf_a}},
    {"[1]tan", {{1, 0}, {0, 7}}, {1, 1.5574077f, ""}, {1, 1, pf_a}},
    {"[1]cot", {{1, 0}, {0, 8}}, {1, 0.6420926f, ""}, {1, 1, pf_a}},
};

template <bool funktionen>
void pruefe(const fall& f, const erwartung& w) {
    SCOPED_TRACE(f.name);
    stack a;
    for (auto it = f.elemente.rbegin(); it != f.elemente.rend(); ++it)
        a.push(it->first, it->second);
    float e = unberuehrt;
    ausgabe_fangen aus;
    EXPECT_EQ(calc_ausdruck<funktionen>(&a, &e), w.rc);
    EXPECT_FLOAT_EQ(e, w.wert);
    EXPECT_EQ(aus.text(), w.meldungen);
    int rest = 0;
    for (float d; !a.empty(); ++rest) {
        int t;
        a.pop(&d, &t);
    }
    EXPECT_EQ(rest, w.rest);
}

TEST(InfixCalcAusdruck, Funkrech) {
    for (const fall& f : faelle)
        pruefe<mit_funktionen>(f, f.funkrech);
}

TEST(InfixCalcAusdruck, Infrech) {
    for (const fall& f : faelle)
        pruefe<ohne_funktionen>(f, f.infrech);
}

}  // namespace
