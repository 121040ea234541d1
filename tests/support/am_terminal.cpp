// am_terminal PROGRAM LOCALE: runs the program on a pseudo-terminal with
// LC_ALL=LOCALE, types what comes on standard input, writes what the
// terminal showed to standard output and ends with the program's status
// (125 when the run could not be made). The browser tests take the native
// programs' view from it.
#include <cstdio>
#include <string>

#include "terminal.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Aufruf: am_terminal PROGRAMM LOCALE < eingabe\n", stderr);
        return 125;
    }
    std::string eingabe;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, stdin)) > 0;)
        eingabe.append(buf, n);
    terminal::bildschirm b = terminal::am_terminal({argv[1]}, argv[2], eingabe);
    if (!b.fehler.empty()) {
        std::fprintf(stderr, "am_terminal: %s\n", b.fehler.c_str());
        return 125;
    }
    std::fwrite(b.text.data(), 1, b.text.size(), stdout);
    return b.status;
}
