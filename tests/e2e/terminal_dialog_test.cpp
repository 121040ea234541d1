// The programs on a terminal, through a pseudo-terminal: the characters in
// the terminal's character set, and everything written before a fault on the
// screen before its report. Pipes keep the ISO 8859-1 bytes (the other
// tables). The Windows programs run under wine, which gives them a console of
// its own and draws it on the pseudo-terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "lauf.h"
#include "programme.h"
#include "terminal.h"

namespace {

// Programs that end their lines with CR LF are Windows programs: they write
// to wine's console, not to the terminal itself.
const bool konsole = testlauf::zeilenende == "\r\n";

using terminal::bildschirm;

// wine draws its console with escape sequences of its own: it hides the
// cursor while it writes and shows it again (ESC [ ? 25 l, ESC [ ? 25 h),
// clears the rest of a line (ESC [ K), and moves the cursor right over the
// blanks at the end of a write (ESC [ n C) instead of writing them. Its lines
// end in CR LF, as the programs' do. A person reads the characters in order:
// the blanks that a move right leaves, no other sequence, each CR LF as one
// line end. Anything else, a CR alone or a wrong character, stays and shows.
std::string gesehen(std::string_view roh) {
    std::string s;
    for (std::size_t i = 0; i < roh.size(); ++i) {
        if (roh.substr(i, 2) == "\x1b[") {
            // Parameters and intermediates up to the final byte, 0x40 to 0x7E.
            std::size_t ende = i + 2;
            while (ende < roh.size() && (roh[ende] < 0x40 || roh[ende] > 0x7E))
                ++ende;
            if (ende == roh.size()) break;
            if (roh[ende] == 'C') s.append(std::max(1, std::atoi(roh.data() + i + 2)), ' ');
            i = ende;
        } else if (roh.substr(i, 2) != "\r\n") {
            s.push_back(roh[i]);
        }
    }
    return s;
}

// Runs the program (through the emulator of its platform) on a new terminal
// with the locale given (LC_ALL), types the line and Enter, and collects
// everything the terminal shows. Natively the bytes are exactly those the
// program wrote, and Enter is the LF that the program reads. wine's console
// reads keys instead, where Enter is CR (LF would be Ctrl+J), and shows the
// typed line itself.
bildschirm am_terminal(std::string_view programm, const char* locale, std::string_view zeile) {
    std::vector<std::string> befehl;
    for (std::string_view teil : testlauf::emulator) {
        if (!teil.empty()) befehl.emplace_back(teil);
    }
    befehl.push_back(testlauf::pfad(programm));
    std::string getippt = std::string(zeile) + (konsole ? "\r" : "\n");
    bildschirm b = terminal::am_terminal(befehl, locale, getippt);
    if (!b.fehler.empty()) ADD_FAILURE() << programm << ": " << b.fehler << "; shown: " << b.text;
    if (konsole) b.text = gesehen(b.text);
    return b;
}

// What the screen shows of the typed line after the prompt: wine's console
// echoes it, the pseudo-terminal's echo is off.
std::string echo(std::string_view zeile) {
    return konsole ? std::string(zeile) + "\n" : "";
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
        // wine takes the terminal's character set from installed locales only
        // and shows what that set lacks as '?' or a plain letter: its own
        // doing, not the programs'.
        bool unter_wine;
    };
    const fall faelle[] = {
        {"C.UTF-8", "\xC2\xAF", "\xC3\xBC", true},
        // Named but not installed: the name still tells the terminal's set.
        {"de_DE.UTF-8", "\xC2\xAF", "\xC3\xBC", false},
        {"C", "\xAF", "\xFC", false},
        {"de_DE.ISO-8859-1", "\xAF", "\xFC", false},
    };
    for (const fall& f : faelle) {
        if (konsole && !f.unter_wine) continue;
        SCOPED_TRACE(f.locale);
        bildschirm b = am_terminal("funkrech", f.locale, "(2+)");
        EXPECT_EQ(b.text, kopf(f.strich) + echo("(2+)") + anzahl + "Kein g" + std::string(f.ue) +
                              "ltiger Ausdruck !\n");
        EXPECT_EQ(b.status, 0);
    }
}

// The locale is asked for its character set only: numbers keep their "."
TEST(Terminal, LocaleLeavesTheNumbersAlone) {
    if (konsole) GTEST_SKIP() << "the Windows programs ask no locale";
    bildschirm b = am_terminal("direktrech", "de_DE.UTF-8", "10/4");
    EXPECT_EQ(b.text, kopf("\xC2\xAF") + "Ergebnis der Berechnung             :2.5\n");
}

// Piped, the label would be lost with the buffer; a person sees it.
TEST(Terminal, OutputBeforeAFaultIsShown) {
    const std::string report = "Floating point error: Domain.\nAbnormal program termination\n";
    const std::string direkt = "2+sin(99999999999999999)";
    bildschirm d = am_terminal("direktrech", "C.UTF-8", direkt);
    EXPECT_EQ(d.text,
              kopf("\xC2\xAF") + echo(direkt) + "Ergebnis der Berechnung             :" + report);
    EXPECT_EQ(d.status, 3);
    const std::string funk = "(sin 99999999999999999)";
    bildschirm f = am_terminal("funkrech", "C.UTF-8", funk);
    EXPECT_EQ(f.text, kopf("\xC2\xAF") + echo(funk) +
                          "Ausdruck in Postfix-Notation        : [99999999999999999]sin\n" +
                          "Ergebnis der Berechnung             :" + report);
    EXPECT_EQ(f.status, 3);
}

}  // namespace
