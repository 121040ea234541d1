#include "runtime/schritte.h"

#include "arithmetik/float_format.h"
#include "runtime/output.h"

namespace rt::schritte {
namespace {

// Column widths: the number, the stage, what happened, each stack but the last.
constexpr std::size_t breite_nr = 3;
constexpr std::size_t breite_stufe = 16;
constexpr std::size_t breite_vorgang = 32;
constexpr std::size_t breite_stapel = 16;

int nummer = 0;

// The decimal text of n.
std::string_view ganz(int n, char (&buf)[12]) {
    std::size_t i = sizeof buf;
    unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    do {
        buf[--i] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0) buf[--i] = '-';
    return {buf + i, sizeof buf - i};
}

// A value as the results are written; a NaN (never written as a result, it
// is a fault there) shows as such.
std::string_view text_von(float wert, char (&buf)[arith::float_text_size]) {
    std::size_t n = arith::format_float(wert, buf);
    if (n == 0) return wert != wert ? "NaN" : "unendlich";
    return {buf, n};
}

// Fills with blanks up to the width, at least one blank.
void fuellen(auto& p, std::size_t anfang, std::size_t breite) {
    do {
        p.dazu(" ");
    } while (p.n - anfang < breite);
}

}  // namespace

zeile::zeile(std::string_view stufe) : stufe_(stufe) {}

// The whole row goes out in one write, so that it stays one line also when
// standard output shares the terminal.
zeile::~zeile() {
    puffer<64 + vorgang_groesse + stapel_groesse> p;
    if (nummer++ == 0) {
        p.dazu(" Nr  ");
        p.dazu("Stufe");
        fuellen(p, 5, breite_stufe);
        std::size_t anfang = p.n;
        p.dazu("Vorgang");
        fuellen(p, anfang, breite_vorgang);
        p.dazu("Stapel (unten ... oben)\n");
        put_fehler(p.inhalt());
        p.n = 0;
    }
    char buf[12];
    std::string_view nr = ganz(nummer, buf);
    for (std::size_t i = nr.size(); i < breite_nr; ++i)
        p.dazu(" ");
    p.dazu(nr);
    p.dazu("  ");
    std::size_t anfang = p.n;
    p.dazu(stufe_);
    fuellen(p, anfang, breite_stufe);
    anfang = p.n;
    p.dazu(vorgang_.inhalt());
    if (stapel_.n != 0) {
        fuellen(p, anfang, breite_vorgang);
        if (spalte_leer_) stapel_.dazu(" -");
        p.dazu(stapel_.inhalt());
    }
    p.dazu("\n");
    put_fehler(p.inhalt());
}

zeile& zeile::operator<<(std::string_view text) {
    vorgang_.dazu(text);
    return *this;
}

zeile& zeile::operator<<(float wert) {
    char buf[arith::float_text_size];
    vorgang_.dazu(text_von(wert, buf));
    return *this;
}

zeile& zeile::operator<<(int wert) {
    char buf[12];
    vorgang_.dazu(ganz(wert, buf));
    return *this;
}

zeile& zeile::stapel(std::string_view name) {
    if (stapel_.n != 0) {
        if (spalte_leer_) stapel_.dazu(" -");
        fuellen(stapel_, spalte_anfang_, breite_stapel);
    }
    spalte_anfang_ = stapel_.n;
    spalte_leer_ = true;
    stapel_.dazu(name);
    stapel_.dazu(":");
    return *this;
}

zeile& zeile::eintrag(std::string_view text) {
    stapel_.dazu(" ");
    stapel_.dazu(text);
    spalte_leer_ = false;
    return *this;
}

zeile& zeile::eintrag(float wert) {
    char buf[arith::float_text_size];
    return eintrag(text_von(wert, buf));
}

zeile& zeile::eintrag(int wert) {
    char buf[12];
    return eintrag(ganz(wert, buf));
}

}  // namespace rt::schritte
