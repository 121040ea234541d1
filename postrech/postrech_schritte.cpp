#include "postrech/postrech_schritte.h"

#include "postrech/regeln.h"
#include "postrech/texte.h"
#include "schritte/stapel.h"

namespace postrech::spur {

using schritte::schritt;

namespace {

namespace regel = regeln::calc_ausdruck;

int anzahl(const stack& st) {
    int n = 0;
    st.von_unten([&](float) { ++n; });
    return n;
}

// The stack after the step, with the entries it lost from its top (weg);
// without the top ohne_oben entries in a row kept back for a fault, which
// stands before the operation.
schritt& mit_stapel(schritt& z, const stack& st, int weg = 0, int ohne_oben = 0) {
    z.stapel(schritte::stapel::st, weg);
    int bis = anzahl(st) - ohne_oben;
    int i = 0;
    st.von_unten([&](float d) {
        if (i++ < bis) z.eintrag(d);
    });
    return z;
}

// The operands that an operator takes: two, or as many as st holds.
int operanden(const stack& st) {
    int n = anzahl(st);
    return n < 2 ? n : 2;
}

}  // namespace

// The character at p of the text: the token of the row, read with it.
schritt& auswertung::zeichen(schritt& z, const char* p) const {
    auto k = static_cast<std::size_t>(p - a_);
    z.stelle(k + 1, k, k + 1);
    return z << "'" << schritte::token(std::string_view(p, 1)) << "': ";
}

// "x + y" of the operator at p, the operands that st lacked supplied as 0.
void operation(schritt& z, const char* p, float x, float y, int weg) {
    z << schritte::operand{x} << " " << std::string_view(p, 1) << " " << schritte::operand{y};
    z.ergaenzt(2 - weg);
}

void auswertung::zahl_zeile(const char* p) const {
    schritt z("calc_ausdruck");
    mit_stapel(zeichen(z.regel(regel::zahl), p) << "Zahl abgelegt", st_);
}

int auswertung::vor_rechnung_zeile(const char* p) const {
    float oben[2] = {0.0f, 0.0f};  // [0] the top, [1] below it
    st_.von_unten([&](float d) {
        oben[1] = oben[0];
        oben[0] = d;
    });
    int weg = operanden(st_);
    if (weg < 2) oben[1] = 0.0f;
    if (weg < 1) oben[0] = 0.0f;
    schritt z("calc_ausdruck", schritte::nur_bei_fehler);
    operation(zeichen(z.regel(regel::rechnen), p), p, oben[1], oben[0], weg);
    mit_stapel(z, st_, weg, weg);
    return weg;
}

void auswertung::gerechnet_zeile(const char* p, float x, float y, float r, bool durch_null,
                                 int weg) const {
    schritt z("calc_ausdruck");
    z.regel(durch_null ? regel::durch_null : regel::rechnen);
    operation(zeichen(z, p), p, x, y, weg);
    if (durch_null) {
        z << ": Division durch Null, 0 abgelegt";
        z.grund("der Teiler ist 0");
        // postrech writes both messages and goes on with 0.
        z.warnung(texte::division).warnung(texte::fehlerhaft);
    } else {
        z << " = " << r;
    }
    mit_stapel(z, st_, weg);
}

void auswertung::uebergangen_zeile(const char* p) const {
    schritt z("calc_ausdruck");
    mit_stapel(zeichen(z.regel(regel::uebergehen), p) << "\xFC"
                                                         "bergangen",
               st_);
    z.warnung(texte::nie);
}

void auswertung::ergebnis_zeile(bool da, float e) const {
    schritt z("calc_ausdruck");
    // What stays under the result is left unused.
    mit_stapel(z.regel(regel::ergebnis) << "Ergebnis " << e << " vom Stapel", st_, da ? 1 : 0)
        .uebrig();
}

void auswertung::nicht_verwendet_zeile() const {
    schritte::melde_nicht_verwendet("calc_ausdruck", regel::nicht_verwendet);
}

}  // namespace postrech::spur
