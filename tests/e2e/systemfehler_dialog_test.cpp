// When the system fails the program: output that cannot be written and input
// that cannot be read end with status 1 and one line on standard error, never
// with a success that lost its output.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lauf.h"

namespace {

using testlauf::umleitung;

const std::string schreiben = ": Fehler beim Schreiben der Ausgabe: ";

TEST(SystemFailure, OutputThatCannotBeWritten) {
    struct zeile {
        std::string_view programm;
        std::string_view eingabe;
    };
    constexpr zeile faelle[] = {
        {"postrech", ""},
        {"infrech", "((2+3)*4)\n"},
        {"funkrech", "((2+3)*(sin(pi/2)))\n"},
        {"direktrech", "2*(3+4)-3!\n"},
    };
    for (const zeile& z : faelle) {
        std::string voll = std::string(z.programm) + schreiben + "No space left on device\n";
        testlauf::pruefe({z.programm, z.eingabe, "", voll, 1, {}, umleitung::ausgabe_voll});
        // valgrind itself would take the closed descriptor.
        if (testlauf::unter_valgrind()) continue;
        std::string zu = std::string(z.programm) + schreiben + "Bad file descriptor\n";
        testlauf::pruefe({z.programm, z.eingabe, "", zu, 1, {}, umleitung::ausgabe_zu});
    }
}

// The prompt has gone out; no stage sees an empty text in place of the line.
// The reason is the system's own words: Linux says "Is a directory", Windows
// has none of its own for it.
TEST(SystemFailure, InputThatCannotBeRead) {
    for (std::string_view programm : {"infrech", "funkrech", "direktrech"}) {
        SCOPED_TRACE(programm);
        testlauf::ergebnis r =
            testlauf::starte(testlauf::pfad(programm), "", {}, umleitung::eingabe_verzeichnis);
        std::string anfang = std::string(programm) + ": Fehler beim Lesen der Eingabe: ";
        std::string ende = testlauf::zeilen("\n");
        EXPECT_EQ(r.err.rfind(anfang, 0), 0u) << r.err;
        EXPECT_GT(r.err.size(), anfang.size() + ende.size()) << r.err;
        EXPECT_EQ(r.err.find(ende), r.err.size() - ende.size()) << "one line: " << r.err;
        if (!testlauf::unter_emulator()) {
            EXPECT_EQ(r.err, anfang + "Is a directory\n");
        }
        EXPECT_EQ(r.out, testlauf::zeilen(testlauf::vorspann()));
        EXPECT_EQ(r.status, 1);
    }
}

}  // namespace
