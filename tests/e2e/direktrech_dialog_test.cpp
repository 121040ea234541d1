// direktrech through its binary: what follows the prompt for one typed line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lauf.h"

namespace {

using testlauf::vorspann;

const std::string anzahl = "Anzahl gegebener Ziffern und Operatoren stimmt nicht !\n";
const std::string durch_null = "Division durch Null !\nErgebnis fehlerhaft !\n";
const std::string abbruch = "Fehler bei Berechnung. Abbruch.\n";
const std::string arg_stack = "Arg-Stack fehlerhaft !\n";

std::string ergebnis(std::string_view wert) {
    return std::string(testlauf::ergebnis_label) + std::string(wert) + "\n";
}

struct zeile {
    std::string eingabe;
    std::string danach;  // stdout after the prompt
};

void pruefe_alle(std::initializer_list<zeile> faelle) {
    for (const zeile& z : faelle) {
        std::string out = vorspann() + z.danach;
        testlauf::pruefe({"direktrech", z.eingabe, out, "", 0});
    }
}

TEST(DirektrechDialog, Results) {
    pruefe_alle({
        {"2*(3+4)\n", ergebnis("14")},
        {"( 1 + 2 )\n", ergebnis("3")},
        {"2+3*4\n", ergebnis("14")},
        {"3!*2\n", ergebnis("12")},
        {"sin(0)+cos(0)\n", ergebnis("1")},
        {"10/4\n", ergebnis("2.5")},
        {"2*pi", ergebnis("6.283185")},
        {"0.45*1000000\n", ergebnis("450000.03125")},
        {"((1+2))*3\r\n", ergebnis("9")},
        // Large arguments, reduced exactly (the same rows as funkrech's).
        {"cos(10741887*2048)\n", ergebnis("-2.012646e-09")},
        {"tan(10741887*2048)\n", ergebnis("-4.968584e+08")},
        {"sin(9000000000000000)\n", ergebnis("-0.869945")},
        {"sin(9830.3984375)*10000000\n", ergebnis("-3476132.75")},
    });
}

TEST(DirektrechDialog, Messages) {
    pruefe_alle({
        {"(2+3\n",
         "Anzahl von '(' ungleich Anzahl von ')' !\nKein g\xFCltiger Ausdruck. Abbruch.\n"},
        {"1/0\n", durch_null + abbruch},
        {"5+1/0\n", durch_null + abbruch},
        // the count sees the blank, the parser the joined 12
        {"1 2\n", anzahl + ergebnis("12")},
    });
}

// No value at all shows 0; a missing operand counts as 0.
TEST(DirektrechDialog, EmptyAndIncompleteLines) {
    pruefe_alle({
        {"\n", anzahl + ergebnis("0")},
        {"", anzahl + ergebnis("0")},
        {"   \n", anzahl + ergebnis("0")},
        {"()\n", anzahl + ergebnis("0")},
        {"XYZ\n", anzahl + ergebnis("0")},
        {"-5\n", anzahl + ergebnis("-5")},
        {"2*-3\n", anzahl + ergebnis("-3")},
    });
}

// The check balances only the totals of brackets; the evaluator keeps 20
// levels (0 to 19) and refuses what lies outside them.
TEST(DirektrechDialog, BracketLevels) {
    auto tief = [](int n) { return "1+" + std::string(n, '(') + "2" + std::string(n, ')') + "\n"; };
    pruefe_alle({
        {")1+2(\n", arg_stack + abbruch},
        {"(1)+2)*(3\n", arg_stack + abbruch},
        {tief(19), ergebnis("3")},
        {tief(20), arg_stack + abbruch},
    });
}

TEST(DirektrechDialog, OnlyTheFirst99CharactersCount) {
    std::string zeile = "1";
    for (int i = 0; i < 60; ++i)
        zeile += "+1";
    // The first 99 characters are 1 and 49 times +1.
    testlauf::pruefe({"direktrech", zeile + "\n", vorspann() + ergebnis("50"), "", 0});
}

// 99 characters that are one bracket pair: dropping the pair moves the text of
// a full buffer, and the last of the 49 terms must still count.
TEST(DirektrechDialog, FullLineInOnePair) {
    std::string zeile = "(1";
    for (int i = 0; i < 48; ++i)
        zeile += "+1";
    zeile += ")";
    ASSERT_EQ(zeile.size(), 99u);
    pruefe_alle({{zeile + "\n", ergebnis("49")}});
}

// A fault ends the run: the report on stderr, status 3, and stdout holds only
// what was flushed before the line was read.
TEST(DirektrechDialog, FloatingPointFaults) {
    struct fehler {
        std::string eingabe;
        std::string_view name;
    };
    const fehler faelle[] = {
        {"34!*10\n", "Overflow"},
        {"35!\n", "Overflow"},
        {"1" + std::string(39, '0') + "\n", "Overflow"},
        {"cot(0)\n", "Divide by 0"},
        {"sin(99999999999999999)\n", "Domain"},
        {"1/sin(99999999999999999)\n", "Domain"},
    };
    for (const fehler& f : faelle) {
        testlauf::pruefe({"direktrech", f.eingabe, vorspann(), testlauf::fault(f.name), 3});
    }
}

}  // namespace
