#include "direktrech/normalisieren.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "runtime/eingabe.h"
#include "tests/support/fangen.h"

using namespace direktrech;

namespace {

constexpr std::string_view keine = "";
constexpr std::string_view anzahl = "Anzahl gegebener Ziffern und Operatoren stimmt nicht !\n";
constexpr std::string_view klammern = "Anzahl von '(' ungleich Anzahl von ')' !\n";

// Each stage on the line as the driver runs them.
struct zeile {
    std::string_view eingabe;
    int geprueft;
    std::string_view meldung;
    std::string_view ohne_blanks;
    int umschlossen;
    std::string_view fuer_parser;
};

constexpr zeile faelle[] = {
    {"", 1, anzahl, "", 0, ""},
    {"1+2", 1, keine, "1+2", 0, "1+2"},
    {"2 * ( 3 + 4 )", 1, keine, "2*(3+4)", 0, "2*(3+4)"},
    {"( 1 + 2 )", 1, keine, "(1+2)", 1, "1+2"},
    {"((1+2))", 1, keine, "((1+2))", 1, "(1+2)"},
    {"(1+2)*(3+4)", 1, keine, "(1+2)*(3+4)", 0, "(1+2)*(3+4)"},
    {"sin(1)", 1, keine, "sin(1)", 0, "sin(1)"},
    {")1+2(", 1, keine, ")1+2(", 0, ")1+2("},
    {"1 2", 1, anzahl, "12", 0, "12"},
    {"-5", 1, anzahl, "-5", 0, "-5"},
    {"3!", 1, keine, "3!", 0, "3!"},
    {"2*pi", 1, keine, "2*pi", 0, "2*pi"},
    {"pi*e", 1, keine, "pi*e", 0, "pi*e"},
    {"1,5+2", 1, anzahl, "1,5+2", 0, "1,5+2"},
    {"()", 1, anzahl, "()", 1, ""},
    // only a pair that stands first and last is dropped
    {"-(1+2)", 1, anzahl, "-(1+2)", 0, "-(1+2)"},
    {"(1+2)!", 1, keine, "(1+2)!", 0, "(1+2)!"},
    {"(1)+(2)", 1, keine, "(1)+(2)", 0, "(1)+(2)"},
    {"(1))+((2)", 1, keine, "(1))+((2)", 0, "(1))+((2)"},
    {"(2+3", 0, klammern, "", 0, ""},
    // the count sees the line before its blanks and tabs go, and finds
    // constants inside words
    {"\t1 +\t2", 1, keine, "\t1+\t2", 0, "\t1+\t2"},
    {"pie", 1, anzahl, "pie", 0, "pie"},
    {".5+1.", 1, keine, ".5+1.", 0, ".5+1."},
};

TEST(Normalisieren, EachStageOnEachLine) {
    for (const zeile& z : faelle) {
        SCOPED_TRACE(z.eingabe);
        char a[100];
        std::memcpy(a, z.eingabe.data(), z.eingabe.size());
        a[z.eingabe.size()] = '\0';
        ausgabe_fangen aus;
        EXPECT_EQ(direktrech::check_ausdruck(a), z.geprueft);
        EXPECT_EQ(aus.text(), z.meldung);
        if (z.geprueft == 0) continue;
        direktrech::format_string(a);
        EXPECT_EQ(std::string_view(a), z.ohne_blanks);
        int u = direktrech::check_brackets(a);
        EXPECT_EQ(u, z.umschlossen);
        if (u != 0) direktrech::entferne_klammer(a);
        EXPECT_EQ(std::string_view(a), z.fuer_parser);
        EXPECT_EQ(aus.text(), z.meldung);
    }
}

// A line that fills the buffer: dropping its pair moves the text within its
// 99 characters and the NUL, and not a byte behind the buffer changes.
TEST(Normalisieren, DroppingThePairOfAFullBufferStaysInIt) {
    struct {
        char text[rt::puffer_groesse];
        char danach[4];
    } b;
    std::memset(b.text, '1', sizeof b.text);
    b.text[0] = '(';
    b.text[rt::puffer_groesse - 2] = ')';
    b.text[rt::puffer_groesse - 1] = '\0';
    std::memcpy(b.danach, "abc", sizeof b.danach);
    direktrech::entferne_klammer(b.text);
    EXPECT_EQ(std::string_view(b.text), std::string(rt::puffer_groesse - 3, '1'));
    EXPECT_EQ(std::string_view(b.danach), "abc");
}

}  // namespace
