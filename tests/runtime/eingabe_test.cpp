#include "runtime/eingabe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "pruefen/zwischendatei.h"

namespace {

struct gelesen {
    std::string text;
    int naechstes;  // the first byte left unread, or EOF
};

// A line buffer with a guard behind it: nothing may be written there.
struct puffer {
    char zeile[rt::puffer_groesse];
    char wache[8];
};

// Reads one line from the bytes given, as the programs do.
gelesen lies(const std::string& bytes) {
    pruefen::zwischendatei datei(bytes);
    FILE* f = datei.get();
    FILE* vorher = rt::setze_eingabe(f);
    puffer p;
    std::fill(std::begin(p.wache), std::end(p.wache), '#');
    rt::lies_zeile(p.zeile);
    EXPECT_EQ(std::string(p.wache, sizeof p.wache), std::string(sizeof p.wache, '#'));
    gelesen g{p.zeile, std::fgetc(f)};
    rt::setze_eingabe(vorher);
    return g;
}

TEST(ConsoleInput, OneLine) {
    const std::string x99(99, 'x');
    struct fall {
        std::string bytes;
        std::string text;
        int naechstes;
    };
    const fall faelle[] = {
        {"", "", EOF},
        {"\n", "", EOF},
        {"(2+3)\nrest", "(2+3)", 'r'},
        {"(2+3)", "(2+3)", EOF},
        {"  (1)\n", "  (1)", EOF},  // leading blanks stay
        {"(2\r+3)\r\n", "(2+3)", EOF},
        {"\r\r\r\n", "", EOF},
        {"(2+3)\x1A"
         "rest\n",
         "(2+3)", 'r'},
        {"\x1A", "", EOF},
        {std::string("(1\0+2)\n", 7), "(1", EOF},  // the whole line is consumed
        {x99 + "\n", x99, '\n'},                   // the line end of a full line stays unread
        {x99 + "y\n", x99, 'y'},
        {std::string(200, 'z'), std::string(99, 'z'), 'z'},
        {std::string(150, '\r') + "ab\n", "ab", EOF},  // dropped, not counted
    };
    for (const fall& f : faelle) {
        gelesen g = lies(f.bytes);
        EXPECT_EQ(g.text, f.text) << f.bytes;
        EXPECT_EQ(g.naechstes, f.naechstes) << f.bytes;
    }
}

}  // namespace
