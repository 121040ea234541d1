#include "arithmetik/zahlformat.h"
#include "runtime/aufruf.h"
#include "runtime/ausgabe.h"
#include "runtime/gleitkomma.h"
#include "schritte/formen.h"
#include "schritte/schritte.h"

namespace schritte {
namespace {

form gewaehlt = form::tabelle;
senke ziel = nullptr;
int nummer = 0;
std::string_view gelesen;  // the text of the stage
int gelesen_bis = 0;       // how much of it is read

// The row kept back before an operation that can fault.
schritt::roh zurueckgehalten;
bool zurueckgehalten_da = false;

// What the run left unused, as fields: the stacks with their entries, and
// the characters passed over, neighbours in one group. Once a field does
// not fit, no more are taken, so that what is kept is what came first.
fester_text<max_rest> reste;
fester_text<max_rest> uebergangene;
bool reste_voll = false;
bool uebergangene_voll = false;
std::size_t naechste_stelle = 0;  // where a neighbour of the last one stands
std::size_t gruppe_laenge = 0;    // where the last group keeps its length

// A position within the text, or -1 for one beyond it or when no text is
// set.
int im_text(std::size_t n) {
    return gelesen.data() != nullptr && n <= gelesen.size() ? static_cast<int>(n) : -1;
}

}  // namespace

void anhaengen(char* text, std::size_t& n, std::size_t groesse, std::string_view s) {
    for (char c : s) {
        if (n < groesse) text[n++] = c;
    }
}

std::string_view wert_text(float wert, char (&buf)[arith::zahl_text_groesse]) {
    std::size_t n = arith::zahl_text(wert, buf);
    if (n == 0) return wert != wert ? arith::wort_nan : arith::wort_unendlich;
    return {buf, n};
}

std::string_view dezimal(int n, char (&buf)[dezimal_groesse]) {
    std::size_t i = sizeof buf;
    unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    do {
        buf[--i] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0) buf[--i] = '-';
    return {buf + i, sizeof buf - i};
}

namespace {

void senden(const schritt::roh& r) {
    zurueckgehalten_da = false;
    satz s;
    s.nr = ++nummer;
    s.stufe = r.stufe;
    s.vorgang = r.vorgang.inhalt();
    s.regel = r.regel ? r.regel->id : "";
    s.grund = r.grund.inhalt();
    if (r.stelle >= 0) s.lesestelle = {gelesen, r.stelle, r.von, r.bis};
    s.spalten = r.spalten.inhalt();
    s.daten = &r.daten;
    if (r.daten.nicht_verwendet) {
        s.reste = reste.inhalt();
        s.uebergangene = uebergangene.inhalt();
    }
    if (gewaehlt == form::json) {
        json::schreiben(s);
    } else {
        tabelle::behalten(s);
    }
}

// What a fault means, for a learner who reads the steps: the report on
// standard error keeps the programs' English name.
std::string_view bedeutung(rt::gk_fehler f) {
    switch (f) {
        case rt::gk_fehler::divide_by_zero:
            return "eine Zahl wurde durch 0 geteilt";
        case rt::gk_fehler::overflow:
            return "das Ergebnis ist zu gro\xDF f\xFCr eine float-Zahl";
        case rt::gk_fehler::domain:
            return "f\xFCr diesen Wert ist die Rechnung nicht definiert";
        case rt::gk_fehler::denormal:
            return "ein Operand liegt zu nah an 0";
        case rt::gk_fehler::stack_fault:
            return "der Stapel des Rechenwerks lief \xFC"
                   "ber";
    }
    return "";
}

// A floating-point fault ends the run: the operation kept back is its last
// row, before the table is written and the report follows. It carries the
// fault's name, and says it after what happened and in its reason.
void bei_fehler(rt::gk_fehler f, std::string_view name) {
    if (!an || !zurueckgehalten_da) return;
    schritt::roh& r = zurueckgehalten;
    r.daten.fehler = name;
    r.vorgang.dazu(": ");
    r.vorgang.dazu(name);
    r.grund.n = 0;
    r.grund.dazu("Gleitkommafehler ");
    r.grund.dazu(name);
    r.grund.dazu(": ");
    r.grund.dazu(bedeutung(f));
    r.grund.dazu("; das Programm endet mit Exit-Status 3");
    senden(r);
}

void vergessen() {
    zurueckgehalten_da = false;
    reste.n = 0;
    uebergangene.n = 0;
    reste_voll = false;
    uebergangene_voll = false;
    naechste_stelle = 0;
}

// What happened, said from what was left unused: the stacks with their
// entries ("op: sin *; st: 1.523599"), then each group passed over, quoted.
void sage_rest(schritt& z) {
    const char* trenner = "";
    char art = 0;
    feld_leser stapel(reste.inhalt());
    for (std::string_view t; stapel.naechstes(art, t);) {
        if (art == art_stapel) {
            z << trenner << t << ":";
            trenner = "; ";
        } else {
            z << " " << t;
        }
    }
    const char* vor = *trenner ? "; '" : "'";
    bool gruppen_da = false;
    feld_leser gruppen(uebergangene.inhalt());
    for (std::string_view t; gruppen.naechstes(art, t);) {
        if (art != art_uebergangen) continue;
        z << vor << t;
        vor = "' '";
        gruppen_da = true;
    }
    if (gruppen_da) {
        z << "' \xFC"
             "bergangen";
    }
}

}  // namespace

void einschalten(form f) {
    an = true;
    gewaehlt = f;
    rt::setze_ende_haken(ende);
    rt::setze_fehler_melder(bei_fehler);
}

void ausschalten() {
    an = false;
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
    gelesen_bis = 0;
    return gelesen.size();
}

void lies_bis(std::size_t n) {
    if (im_text(n) >= 0) gelesen_bis = static_cast<int>(n);
}

void alles_gelesen() {
    gelesen_bis = static_cast<int>(gelesen.size());
}

void ende() {
    if (an && gewaehlt == form::tabelle) tabelle::schreiben();
    nummer = 0;
    setze_text(nullptr);
    vergessen();
}

// A neighbour of the last character joins its group, whose characters are
// the last field; another starts a group of its own, after its place.
void uebergangen(std::size_t stelle, char zeichen) {
    fester_text<max_rest>& u = uebergangene;
    bool nachbar = u.n != 0 && stelle == naechste_stelle &&
                   static_cast<unsigned char>(u.text[gruppe_laenge]) < 255;
    naechste_stelle = stelle + 1;
    if (uebergangene_voll) return;
    std::string_view z(&zeichen, 1);
    char buf[dezimal_groesse];
    std::string_view wo = dezimal(static_cast<int>(stelle), buf);
    if (!u.passt(nachbar ? 1 : 2 + wo.size() + 2 + 1)) {
        uebergangene_voll = true;
    } else if (nachbar) {
        ++u.text[gruppe_laenge];
        u.dazu(z);
    } else {
        feld_dazu(u, art_stelle, wo);
        gruppe_laenge = u.n + 1;
        feld_dazu(u, art_uebergangen, z);
    }
}

void melde_nicht_verwendet(std::string_view stufe, const regel& r) {
    if (reste.n == 0 && uebergangene.n == 0) return;
    {
        schritt z(stufe);
        z.regel(r) << "nicht verwendet: ";
        sage_rest(z);
        z.r_.daten.nicht_verwendet = true;
    }
    vergessen();
}

schritt::schritt(std::string_view stufe) {
    r_.stufe = vorn(stufe, max_stufe);
}

schritt::schritt(std::string_view stufe, nur_bei_fehler_t) : schritt(stufe) {
    zurueck_ = true;
}

schritt::~schritt() {
    if (zurueck_) {
        zurueckgehalten = r_;
        zurueckgehalten_da = true;
    } else {
        senden(r_);
    }
}

schritt& schritt::regel(const schritte::regel& r) {
    r_.regel = &r;
    return *this;
}

void schritt::dazu(fester_text<max_grund>& t, int wert) {
    char buf[dezimal_groesse];
    t.dazu(dezimal(wert, buf));
}

void schritt::dazu(fester_text<max_grund>& t, float wert) {
    char buf[arith::zahl_text_groesse];
    t.dazu(wert_text(wert, buf));
}

void schritt::feld(char art, std::string_view text) {
    r_.voll = r_.voll || !feld_dazu(r_.spalten, art, text);
}

schritt& schritt::operator<<(std::string_view text) {
    r_.vorgang.dazu(text);
    return *this;
}

schritt& schritt::operator<<(float wert) {
    char buf[arith::zahl_text_groesse];
    r_.vorgang.dazu(wert_text(wert, buf));
    return *this;
}

schritt& schritt::operator<<(int wert) {
    char buf[dezimal_groesse];
    r_.vorgang.dazu(dezimal(wert, buf));
    return *this;
}

schritt& schritt::operator<<(const token& t) {
    char buf[arith::zahl_text_groesse];
    std::string_view text = t.ist_wert ? wert_text(t.wert, buf) : t.text;
    r_.daten.token.n = 0;
    r_.daten.token.dazu(text);
    r_.vorgang.dazu(text);
    return *this;
}

schritt& schritt::operator<<(operand o) {
    if (r_.daten.anzahl_operanden < 2) r_.daten.operanden[r_.daten.anzahl_operanden++] = o.wert;
    return *this << o.wert;
}

schritt& schritt::ergaenzt(int n) {
    r_.daten.ergaenzt = n;
    return *this;
}

schritt& schritt::warnung(std::string_view meldung) {
    r_.daten.warnung.dazu(meldung);
    return *this;
}

// The name and its weg go in together, or neither.
schritt& schritt::stapel(std::string_view name, int weg) {
    r_.stapel_anfang = r_.spalten.n;
    char buf[dezimal_groesse];
    std::string_view w = dezimal(weg, buf);
    name = vorn(name, 255);
    if (!r_.voll && !r_.spalten.passt(4 + name.size() + w.size())) r_.voll = true;
    feld(art_stapel, name);
    feld(art_weg, w);
    r_.in_stapel = !r_.voll;
    return *this;
}

schritt& schritt::eintrag(std::string_view text) {
    if (r_.in_stapel) feld(art_eintrag, text);
    return *this;
}

// The column's name and its entries, without its weg.
schritt& schritt::uebrig() {
    spalte sp;
    spalten_leser l({r_.spalten.text + r_.stapel_anfang, r_.spalten.n - r_.stapel_anfang});
    if (!r_.in_stapel || !l.naechste(sp) || sp.eintraege.empty()) return *this;
    reste_voll =
        reste_voll || !feld_dazu(reste, art_stapel, sp.name) || !reste.passt(sp.eintraege.size());
    if (!reste_voll) reste.dazu(sp.eintraege);
    return *this;
}

schritt& schritt::eintrag(float wert) {
    char buf[arith::zahl_text_groesse];
    return eintrag(wert_text(wert, buf));
}

schritt& schritt::eintrag(int wert) {
    char buf[dezimal_groesse];
    return eintrag(dezimal(wert, buf));
}

// Name and value go in together, or neither: a counter never lacks its value.
schritt& schritt::zaehler(std::string_view name, int wert) {
    r_.in_stapel = false;
    char buf[dezimal_groesse];
    std::string_view text = dezimal(wert, buf);
    name = vorn(name, 255);
    if (!r_.voll && !r_.spalten.passt(4 + name.size() + text.size())) r_.voll = true;
    feld(art_zaehler, name);
    feld(art_eintrag, text);
    return *this;
}

schritt& schritt::stelle(std::size_t n) {
    r_.stelle = im_text(n);
    if (r_.stelle >= 0) gelesen_bis = r_.stelle;
    return *this;
}

// A token that is not all within the text is left out, the position kept.
schritt& schritt::stelle(std::size_t n, std::size_t von, std::size_t bis) {
    stelle(n);
    if (r_.stelle >= 0 && von < bis && im_text(bis) >= 0) {
        r_.von = static_cast<int>(von);
        r_.bis = static_cast<int>(bis);
    }
    return *this;
}

schritt& schritt::stelle() {
    return stelle(static_cast<std::size_t>(gelesen_bis));
}

schritt& schritt::alles_gelesen() {
    return stelle(gelesen.size());
}

}  // namespace schritte
