// The programs on a terminal, through a pseudo-terminal: the characters in
// the terminal's character set, and everything written before a fault on the
// screen before its report. Pipes keep the ISO 8859-1 bytes (the other
// tables).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lauf.h"
#include "terminal.h"

namespace {

using terminal::bildschirm;

bildschirm am_terminal(std::string_view programm, const char* locale, std::string_view zeile) {
    bildschirm b = terminal::am_terminal(testlauf::pfad(programm), locale, zeile);
    if (!b.fehler.empty()) ADD_FAILURE() << b.fehler;
    return b;
}

std::string kopf(std::string_view strich) {
    std::string s = "\nAuswertung eines algorithmischen Ausdruckes.\n";
    for (int i = 0; i < 44; ++i)
        s += strich;
    return s + "\nAusdruck in Infix-Notation eingeben : ";
}

const std::string anzahl = "Anzahl gegebener Ziffern und Operatoren stimmt nicht !\n";

TEST(Terminal, CharactersInTheTerminalsCharacterSet) {
    struct fall {
        const char* locale;
        std::string_view strich;
        std::string_view ue;
    };
    const fall faelle[] = {
        {"C.UTF-8", "\xC2\xAF", "\xC3\xBC"},
        // Named but not installed: the name still tells the terminal's set.
        {"de_DE.UTF-8", "\xC2\xAF", "\xC3\xBC"},
        {"C", "\xAF", "\xFC"},
        {"de_DE.ISO-8859-1", "\xAF", "\xFC"},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.locale);
        bildschirm b = am_terminal("funkrech", f.locale, "(2+)\n");
        EXPECT_EQ(b.text,
                  kopf(f.strich) + anzahl + "Kein g" + std::string(f.ue) + "ltiger Ausdruck !\n");
        EXPECT_EQ(b.status, 0);
    }
}

// The locale is asked for its character set only: numbers keep their "."
TEST(Terminal, LocaleLeavesTheNumbersAlone) {
    bildschirm b = am_terminal("direktrech", "de_DE.UTF-8", "10/4\n");
    EXPECT_EQ(b.text, kopf("\xC2\xAF") + "Ergebnis der Berechnung             :2.5\n");
}

// Piped, the label would be lost with the buffer; a person sees it.
TEST(Terminal, OutputBeforeAFaultIsShown) {
    const std::string report = "Floating point error: Domain.\nAbnormal program termination\n";
    bildschirm d = am_terminal("direktrech", "C", "2+sin(99999999999999999)\n");
    EXPECT_EQ(d.text, kopf("\xAF") + "Ergebnis der Berechnung             :" + report);
    EXPECT_EQ(d.status, 3);
    bildschirm f = am_terminal("funkrech", "C", "(sin 99999999999999999)\n");
    EXPECT_EQ(f.text, kopf("\xAF") +
                          "Ausdruck in Postfix-Notation        : [99999999999999999]sin\n" +
                          "Ergebnis der Berechnung             :" + report);
    EXPECT_EQ(f.status, 3);
}

}  // namespace
