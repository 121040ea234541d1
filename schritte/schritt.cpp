#include "arithmetik/zahlformat.h"
#include "runtime/aufruf.h"
#include "runtime/ausgabe.h"
#include "schritte/formen.h"
#include "schritte/schritte.h"

namespace schritte {
namespace {

form gewaehlt = form::tabelle;
senke ziel = nullptr;
int nummer = 0;
std::string_view gelesen;  // the text of the stage
int stand = 0;             // how much of it is read

// A position within the text, or -1 for one beyond it or when no text is
// set.
int im_text(std::size_t n) {
    return gelesen.data() != nullptr && n <= gelesen.size() ? static_cast<int>(n) : -1;
}

// A value as the results are written; a NaN (never written as a result, it
// is a fault there) shows as such.
std::string_view text_von(float wert, char (&buf)[arith::zahl_text_groesse]) {
    std::size_t n = arith::zahl_text(wert, buf);
    if (n == 0) return wert != wert ? "NaN" : "unendlich";
    return {buf, n};
}

}  // namespace

std::string_view dezimal(int n, char (&buf)[12]) {
    std::size_t i = sizeof buf;
    unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    do {
        buf[--i] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0) buf[--i] = '-';
    return {buf + i, sizeof buf - i};
}

void einschalten(form f) {
    an = true;
    gewaehlt = f;
    rt::setze_ende_haken(ende);
}

void setze_senke(senke s) {
    ziel = s;
}

void ausgeben(std::string_view text) {
    if (ziel) {
        ziel(text);
    } else {
        rt::schreibe_fehler(text);
    }
}

std::size_t setze_text(const char* t) {
    gelesen = t ? vorn(t, max_text) : std::string_view();
    stand = 0;
    return gelesen.size();
}

void lies_bis(std::size_t n) {
    if (im_text(n) >= 0) stand = static_cast<int>(n);
}

void alles_gelesen() {
    stand = static_cast<int>(gelesen.size());
}

void ende() {
    if (an && gewaehlt == form::tabelle) tabelle::schreiben();
    nummer = 0;
    setze_text(nullptr);
}

schritt::schritt(std::string_view stufe) : stufe_(vorn(stufe, max_stufe)) {}

schritt::~schritt() {
    lesestelle l;
    if (stelle_ >= 0) l = {gelesen, stelle_, von_, bis_};
    satz s{++nummer, stufe_, vorgang_.inhalt(), l, spalten_.inhalt()};
    if (gewaehlt == form::json) {
        json::schreiben(s);
    } else {
        tabelle::behalten(s);
    }
}

void schritt::feld(char art, std::string_view text) {
    text = vorn(text, 255);
    if (voll_ || !spalten_.passt(2 + text.size())) {
        voll_ = true;
        return;
    }
    char kopf[2] = {art, static_cast<char>(text.size())};
    spalten_.dazu({kopf, 2});
    spalten_.dazu(text);
}

schritt& schritt::operator<<(std::string_view text) {
    vorgang_.dazu(text);
    return *this;
}

schritt& schritt::operator<<(float wert) {
    char buf[arith::zahl_text_groesse];
    vorgang_.dazu(text_von(wert, buf));
    return *this;
}

schritt& schritt::operator<<(int wert) {
    char buf[12];
    vorgang_.dazu(dezimal(wert, buf));
    return *this;
}

schritt& schritt::stapel(std::string_view name) {
    feld(art_stapel, name);
    in_stapel_ = !voll_;
    return *this;
}

schritt& schritt::eintrag(std::string_view text) {
    if (in_stapel_) feld(art_eintrag, text);
    return *this;
}

schritt& schritt::eintrag(float wert) {
    char buf[arith::zahl_text_groesse];
    return eintrag(text_von(wert, buf));
}

schritt& schritt::eintrag(int wert) {
    char buf[12];
    return eintrag(dezimal(wert, buf));
}

// Name and value go in together, or neither: a counter never lacks its value.
schritt& schritt::zaehler(std::string_view name, int wert) {
    in_stapel_ = false;
    char buf[12];
    std::string_view text = dezimal(wert, buf);
    name = vorn(name, 255);
    if (!voll_ && !spalten_.passt(4 + name.size() + text.size())) voll_ = true;
    feld(art_zaehler, name);
    feld(art_eintrag, text);
    return *this;
}

schritt& schritt::stelle(std::size_t n) {
    stelle_ = im_text(n);
    if (stelle_ >= 0) stand = stelle_;
    return *this;
}

// A token that is not all within the text is left out, the position kept.
schritt& schritt::stelle(std::size_t n, std::size_t von, std::size_t bis) {
    stelle(n);
    if (stelle_ >= 0 && von < bis && im_text(bis) >= 0) {
        von_ = static_cast<int>(von);
        bis_ = static_cast<int>(bis);
    }
    return *this;
}

schritt& schritt::stelle() {
    return stelle(static_cast<std::size_t>(stand));
}

schritt& schritt::alles_gelesen() {
    return stelle(gelesen.size());
}

}  // namespace schritte
