// Windows (MinGW-w64).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdlib>

#include "runtime/plattform.h"

namespace rt::plattform {
namespace {

HANDLE konsole_von(std::FILE* f) {
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    DWORD modus = 0;
    if (h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &modus)) return nullptr;
    return h;
}

}  // namespace

// Text mode would turn "\n" into CR LF on its own and stop reading at 0x1A
// with rules of its own; in byte mode both follow the programs' rules.
void einrichten() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::string_view zeilenende() {
    return "\r\n";
}

// _isatty would also take the NUL device for a terminal.
bool ist_terminal(std::FILE* f) {
    return konsole_von(f) != nullptr;
}

zeichen zeichen_von(std::FILE* f) {
    return konsole_von(f) != nullptr ? zeichen::konsole : zeichen::latin1;
}

// ISO 8859-1 is the first block of Unicode: each byte is its own code point.
bool schreibe_konsole(std::FILE* f, std::string_view text) {
    HANDLE h = konsole_von(f);
    if (h == nullptr) return false;
    std::fflush(f);
    wchar_t breit[256];
    DWORD n = 0;
    auto raus = [&] {
        DWORD geschrieben = 0;
        bool ok = n == 0 || WriteConsoleW(h, breit, n, &geschrieben, nullptr);
        n = 0;
        return ok;
    };
    for (char c : text) {
        if (n + 2 > 256 && !raus()) return false;
        if (c == '\n') breit[n++] = L'\r';
        breit[n++] = static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
    return raus();
}

// _exit is not enough here: it ends the process through ExitProcess, and the
// C library (msvcrt) writes out its stream buffers when it is detached from
// the ending process. TerminateProcess detaches nothing, so standard output
// keeps only what was handed over before, as on the other platforms.
void beende_sofort(int status) {
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    _exit(status);  // not reached: the current process ends in the call above
}

}  // namespace rt::plattform
