// Linux, macOS and the other POSIX systems.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "runtime/plattform.h"

namespace rt::plattform {
namespace {

bool nennt_utf8(const char* name) {
    return name != nullptr && (std::strstr(name, "UTF-8") || std::strstr(name, "utf-8") ||
                               std::strstr(name, "UTF8") || std::strstr(name, "utf8"));
}

// The codeset of the user's locale. The C locale is put back at once, so that
// nothing else (the character tests, the float format) depends on the locale.
bool locale_ist_utf8() {
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        bool utf8 = nennt_utf8(nl_langinfo(CODESET));
        std::setlocale(LC_CTYPE, "C");
        return utf8;
    }
    // A locale that is named but not installed still tells what the terminal
    // was set up for.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* wert = std::getenv(name);
        if (wert != nullptr && *wert != '\0') return nennt_utf8(wert);
    }
    return false;
}

}  // namespace

void einrichten() {}

std::string_view zeilenende() {
    return "\n";
}

bool ist_terminal(std::FILE* f) {
    return isatty(fileno(f)) != 0;
}

zeichen zeichen_von(std::FILE* f) {
    if (!ist_terminal(f)) return zeichen::latin1;
    return locale_ist_utf8() ? zeichen::utf8 : zeichen::latin1;
}

bool schreibe_konsole(std::FILE*, std::string_view) {
    return false;  // there is no such console here
}

void beende_sofort(int status) {
    _exit(status);
}

}  // namespace rt::plattform
