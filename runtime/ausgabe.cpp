#include "runtime/ausgabe.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "arithmetik/zahlformat.h"
#include "runtime/aufruf.h"
#include "runtime/gleitkomma.h"
#include "runtime/plattform.h"
#include "runtime/status.h"

namespace rt {
namespace {

std::FILE* ziel = nullptr;  // nullptr: standard output

// How one standard stream shows the texts; found out at its first use.
struct form {
    bool bekannt = false;
    bool crlf = false;
    plattform::zeichen zeichen = plattform::zeichen::latin1;
};
form form_aus, form_err;

const form& form_von(std::FILE* f, form& d) {
    if (!d.bekannt) {
        d.crlf = plattform::zeilenende() == "\r\n";
        d.zeichen = plattform::zeichen_von(f);
        d.bekannt = true;
    }
    return d;
}

// False when the stream failed.
bool schreibe_strom(std::FILE* f, const form& d, std::string_view text) {
    if (d.zeichen == plattform::zeichen::konsole) return plattform::schreibe_konsole(f, text);
    if (!d.crlf && d.zeichen == plattform::zeichen::latin1)
        return std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Large enough for the longest row of --schritte, so that a row goes out
    // in one piece also with CR LF or UTF-8.
    char buf[8192];
    std::size_t n = 0;
    auto raus = [&] {
        bool ok = std::fwrite(buf, 1, n, f) == n;
        n = 0;
        return ok;
    };
    for (char c : text) {
        if (n + 2 > sizeof buf && !raus()) return false;
        auto u = static_cast<unsigned char>(c);
        if (c == '\n' && d.crlf) buf[n++] = '\r';
        if (u >= 0x80 && d.zeichen == plattform::zeichen::utf8) {
            // ISO 8859-1 is the first block of Unicode: the byte is the code point.
            buf[n++] = static_cast<char>(0xC0 | (u >> 6));
            buf[n++] = static_cast<char>(0x80 | (u & 0x3F));
        } else {
            buf[n++] = c;
        }
    }
    return raus();
}

[[noreturn]] void ausgabe_gescheitert() {
    ende_mit_fehler("Fehler beim Schreiben der Ausgabe", errno);
}

}  // namespace

std::FILE* ausgabe_strom() {
    return ziel ? ziel : stdout;
}

std::FILE* setze_ausgabe(std::FILE* f) {
    return std::exchange(ziel, f);
}

void schreibe(std::string_view text) {
    bool ok = ziel ? std::fwrite(text.data(), 1, text.size(), ziel) == text.size()
                   : schreibe_strom(stdout, form_von(stdout, form_aus), text);
    if (!ok) ausgabe_gescheitert();
}

void schreibe_zahl(float v) {
    char text[arith::zahl_text_groesse];
    std::size_t n = arith::zahl_text(v, text);
    // Only a NaN has no text here: every overflow is reported where it arises.
    if (n == 0) gk_abbruch(std::isinf(v) ? gk_fehler::overflow : gk_fehler::domain);
    schreibe({text, n});
}

// Handed over at once: the program may end right after the message, and the
// Windows C library buffers standard error when it is a pipe or a file.
void schreibe_fehler(std::string_view text) {
    schreibe_strom(stderr, form_von(stderr, form_err), text);
    std::fflush(stderr);
}

void gib_ausgabe_ab() {
    if (std::fflush(ausgabe_strom()) != 0 || std::ferror(ausgabe_strom())) ausgabe_gescheitert();
}

void zeige_ausgabe() {
    if (ziel == nullptr && plattform::ist_terminal(stdout)) std::fflush(stdout);
}

void ende_mit_fehler(std::string_view was, int errnum) {
    // The steps so far first: the message naming the cause stays the last line.
    vor_dem_ende();
    schreibe_fehler(programm_name());
    schreibe_fehler(": ");
    schreibe_fehler(was);
    schreibe_fehler(": ");
    schreibe_fehler(std::strerror(errnum));
    schreibe_fehler("\n");
    plattform::beende_sofort(status::ein_ausgabe);
}

}  // namespace rt
