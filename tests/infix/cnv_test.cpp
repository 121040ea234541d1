// The conversion: postfix text, postfix sequence (first element on top of
// the caller's stack) and the messages for a ")" with nothing pending.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/woerter.h"
#include "infix/infix.h"
#include "tests/support/fangen.h"

using namespace infix;

namespace {

using folge = std::vector<std::pair<float, int>>;

constexpr std::string_view leer = "Operatoren-Stack leer !\n";

struct fall {
    const char* eingabe;
    std::string_view text;
    folge elemente;
    std::string meldungen;
};

const fall gemeinsam[] = {
    {"((2+3)*4)", "[2][3]+[4]*", {{2, 0}, {3, 0}, {0, 1}, {4, 0}, {0, 3}}, ""},
    // Operators without a ")" of their own are dropped.
    {"(2+3)*4", "[2][3]+[4]", {{2, 0}, {3, 0}, {0, 1}, {4, 0}}, ""},
    {"(1+2*3)", "[1][2][3]*", {{1, 0}, {2, 0}, {3, 0}, {0, 3}}, ""},
    {"(3!+1)", "[3][1]+", {{3, 0}, {1, 0}, {0, 1}}, ""},
    {"((3!)+1)", "[3]![1]+", {{3, 0}, {0, 9}, {1, 0}, {0, 1}}, ""},
    {"(10-(4/3))", "[10][4][3]/-", {{10, 0}, {4, 0}, {3, 0}, {0, 4}, {0, 2}}, ""},
    {"( 2 + 3 )", "[2][3]+", {{2, 0}, {3, 0}, {0, 1}}, ""},
    {"(1/0)", "[1][0]/", {{1, 0}, {0, 0}, {0, 4}}, ""},
    // Numbers are shown as typed.
    {"(12.5)", "[12.5]", {{12.5f, 0}}, std::string(leer)},
    {"(007)", "[007]", {{7, 0}}, std::string(leer)},
    {"(1.)", "[1.]", {{1, 0}}, std::string(leer)},
    {"(0.25-1.75)", "[0.25][1.75]-", {{0.25f, 0}, {1.75f, 0}, {0, 2}}, ""},
    // A ")" with nothing pending is reported and the conversion goes on.
    {"((2)+3)", "[2][3]+", {{2, 0}, {3, 0}, {0, 1}}, std::string(leer)},
    {"(2)+3", "[2][3]", {{2, 0}, {3, 0}}, std::string(leer)},
    {"(1(+)2)", "[1]+[2]", {{1, 0}, {0, 1}, {2, 0}}, std::string(leer)},
};

const fall nur_funkrech[] = {
    {"(sin(pi/2))", "[pi][2]/sin", {{common::pi_wert, 0}, {2, 0}, {0, 4}, {0, 5}}, ""},
    {"((pi/2)sin)", "[pi][2]/sin", {{common::pi_wert, 0}, {2, 0}, {0, 4}, {0, 5}}, ""},
    {"(tan(cos(1)))", "[1]costan", {{1, 0}, {0, 6}, {0, 7}}, std::string(leer)},
    {"(cot(1))", "[1]cot", {{1, 0}, {0, 8}}, std::string(leer)},
    {"(pi*e)", "[pi][e]*", {{common::pi_wert, 0}, {common::e_wert, 0}, {0, 3}}, ""},
    // Letters that start no word are passed over; the "e" of sec is e.
    {"(2*sec)", "[2][e]*", {{2, 0}, {common::e_wert, 0}, {0, 3}}, ""},
    // The words are tested one after another at one position.
    {"(sinpie)", "[pi][e]sin", {{common::pi_wert, 0}, {common::e_wert, 0}, {0, 5}}, ""},
    // The character after a number is passed over by the operator step.
    {"(2e)", "[2]", {{2, 0}}, std::string(leer)},
};

const fall nur_infrech[] = {
    {"(sin 1)", "[1]", {{1, 0}}, std::string(leer)},
    {"(cot(1))", "[1]", {{1, 0}}, std::string(leer) + std::string(leer)},
    {"(2pi)", "[2]", {{2, 0}}, std::string(leer)},
    {"(2*sec)", "[2]*", {{2, 0}, {0, 3}}, ""},
};

template <bool funktionen>
void pruefe(const fall& f) {
    SCOPED_TRACE(f.eingabe);
    char p[postfix_groesse];
    stack s;
    ausgabe_fangen aus;
    EXPECT_EQ(cnv_ausdruck<funktionen>(f.eingabe, p, &s), 1);
    EXPECT_EQ(aus.text(), f.meldungen);
    EXPECT_EQ(std::string_view(p), f.text);
    folge gelesen;
    while (!s.empty()) {
        float d;
        int t;
        s.pop(&d, &t);
        gelesen.emplace_back(d, t);
    }
    EXPECT_EQ(gelesen, f.elemente);
}

TEST(InfixCnvAusdruck, BothProgramsAlike) {
    for (const fall& f : gemeinsam) {
        pruefe<mit_funktionen>(f);
        pruefe<ohne_funktionen>(f);
    }
}

TEST(InfixCnvAusdruck, FunkrechWordsAndFunctions) {
    for (const fall& f : nur_funkrech)
        pruefe<mit_funktionen>(f);
}

TEST(InfixCnvAusdruck, InfrechPassesOverLetters) {
    for (const fall& f : nur_infrech)
        pruefe<ohne_funktionen>(f);
}

// A 99-character line whose text is far longer than 100 characters: each
// "pie" gives [pi][e], the blank after it is passed over.
TEST(InfixCnvAusdruck, LongTextIsNotCut) {
    std::string eingabe;
    std::string erwartet;
    for (int i = 0; i < 25; ++i) {
        eingabe += i == 0 ? "pie" : " pie";
        erwartet += "[pi][e]";
    }
    ASSERT_EQ(eingabe.size(), rt::puffer_groesse - 1u);
    char p[postfix_groesse];
    std::memset(p, 'x', sizeof p);
    stack s;
    ausgabe_fangen aus;
    ASSERT_EQ(cnv_ausdruck<mit_funktionen>(eingabe.c_str(), p, &s), 1);
    EXPECT_EQ(std::string_view(p), erwartet);
    int n = 0;
    for (float d; !s.empty(); ++n) {
        int t;
        s.pop(&d, &t);
    }
    EXPECT_EQ(n, 50);
}

}  // namespace
