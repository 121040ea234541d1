#include "console_input.h"

#include "output.h"

namespace rt {
namespace {
FILE* quelle = nullptr;  // nullptr: standard input
constexpr int ende_zeichen = 0x1A;
}  // namespace

FILE* input() {
    return quelle ? quelle : stdin;
}

FILE* set_input(FILE* f) {
    FILE* vorher = input();
    quelle = f;
    return vorher;
}

void lies_zeile(char (&buf)[zeile_groesse]) {
    // The prompt must be visible before the program waits.
    std::fflush(nullptr);
    FILE* in = input();
    int n = 0;
    while (n < zeile_groesse - 1) {
        int c = std::getc(in);
        if (c == EOF || c == '\n' || c == ende_zeichen) break;
        if (c == '\r') continue;
        buf[n++] = static_cast<char>(c);
    }
    buf[n] = '\0';
}

}  // namespace rt
