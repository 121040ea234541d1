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
TEST(SystemFailure, InputThatCannotBeRead) {
    for (std::string_view programm : {"infrech", "funkrech", "direktrech"}) {
        std::string err =
            std::string(programm) + ": Fehler beim Lesen der Eingabe: Is a directory\n";
        testlauf::pruefe(
            {programm, "", testlauf::vorspann(), err, 1, {}, umleitung::eingabe_verzeichnis});
    }
}

}  // namespace
