#include "runtime/eingabe.h"

#include <cerrno>
#include <utility>

#include "runtime/ausgabe.h"

namespace rt {
namespace {
std::FILE* quelle = nullptr;  // nullptr: standard input
constexpr int ende_zeichen = 0x1A;
}  // namespace

std::FILE* eingabe_strom() {
    return quelle ? quelle : stdin;
}

std::FILE* setze_eingabe(std::FILE* f) {
    return std::exchange(quelle, f);
}

void lies_zeile(char (&buf)[puffer_groesse]) {
    // The prompt must be visible before the program waits.
    gib_ausgabe_ab();
    std::FILE* in = eingabe_strom();
    int n = 0;
    while (n < puffer_groesse - 1) {
        errno = 0;
        int c = std::getc(in);
        if (c == EOF) {
            // The end of input is an empty rest; a failed read is no text at all.
            if (std::ferror(in)) ende_mit_fehler("Fehler beim Lesen der Eingabe", errno);
            break;
        }
        if (c == '\n' || c == ende_zeichen) break;
        if (c == '\r') continue;
        buf[n++] = static_cast<char>(c);
    }
    buf[n] = '\0';
}

}  // namespace rt
