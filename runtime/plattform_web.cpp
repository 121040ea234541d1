// The browser page (WebAssembly, built with Emscripten as a bare module
// whose few WASI imports the page's loader, web/lauf/lauf.js, answers). The page
// starts the program afresh for each run and shows standard output and
// standard error in one view, as a terminal does: so both streams count as a
// terminal whose character set is UTF-8, and the page reads the bytes as
// UTF-8.
#include <unistd.h>

#include "runtime/plattform.h"

namespace rt::plattform {

void einrichten() {}

std::string_view zeilenende() {
    return "\n";
}

// Then a fault report follows everything written before it, as on a screen.
bool ist_terminal(std::FILE*) {
    return true;
}

zeichen zeichen_von(std::FILE*) {
    return zeichen::utf8;
}

bool schreibe_konsole(std::FILE*, std::string_view) {
    return false;  // there is no such console here
}

void beende_sofort(int status) {
    _exit(status);
}

}  // namespace rt::plattform
