#pragma once
// Runs a built program as a user would: stdin bytes in, stdout, stderr and the
// exit status out. Shared by the end-to-end tables of every program.
#include <string>
#include <string_view>
#include <vector>

namespace testlauf {

struct ergebnis {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal number
};

// The path of a program built by this tree ("postrech", "funkrech", ...);
// empty when the program is not built.
std::string pfad(std::string_view programm);

// True when the environment variable TESTLAUF_VALGRIND names a log file: then
// every program runs under valgrind (memory errors and leaks make it exit 99).
bool unter_valgrind();

// True when the programs are those of another platform, started through an
// emulator (qemu, wine).
bool unter_emulator();

// Streams that the program gets in place of its pipes, to see how it meets
// a failing system: a full device, a closed standard output, a directory to
// read from.
enum class umleitung { keine, ausgabe_voll, ausgabe_zu, eingabe_verzeichnis };

// Starts the program with the arguments and the bytes of eingabe on standard
// input (then end of input), stdout and stderr on pipes, and waits for it.
// The programs of another platform start through the emulator that the build
// names; their output comes back unchanged.
ergebnis starte(const std::string& pfad, std::string_view eingabe,
                const std::vector<std::string>& argumente = {},
                umleitung umleiten = umleitung::keine);

// One row of an end-to-end table.
struct fall {
    std::string_view programm;
    std::string_view eingabe;
    std::string_view out;
    std::string_view err;
    int status;
    std::vector<std::string> argumente = {};
    umleitung umleiten = umleitung::keine;
};

// Runs the row and checks stdout, stderr and status byte for byte; each "\n"
// of the expected texts stands for the line end of the programs' platform.
void pruefe(const fall& f);

// The text with each "\n" as the line end that the programs under test write.
std::string zeilen(std::string_view text);

// What every interactive program writes before it reads: the empty line, the
// heading, the rule of 44 bytes 0xAF, the prompt.
std::string vorspann();

inline constexpr std::string_view ergebnis_label = "Ergebnis der Berechnung             :";

// The fault report on standard error.
std::string fault(std::string_view name);

}  // namespace testlauf
