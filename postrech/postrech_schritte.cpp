#include "postrech/postrech_schritte.h"

#include "arithmetik/zahlformat.h"
#include "postrech/regeln.h"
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
    return z << "'" << std::string_view(p, 1) << "': ";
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
    zeichen(z.regel(regel::rechnen), p)
        << oben[1] << " " << std::string_view(p, 1) << " " << oben[0];
    mit_stapel(z, st_, weg, weg);
    return weg;
}

void auswertung::gerechnet_zeile(const char* p, float x, float y, float r, bool durch_null,
                                 int weg) const {
    schritt z("calc_ausdruck");
    z.regel(durch_null ? regel::durch_null : regel::rechnen);
    zeichen(z, p) << x << " " << std::string_view(p, 1) << " " << y;
    if (durch_null) {
        z << ": Division durch Null, 0 abgelegt";
        z.grund("der Teiler ist 0");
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
}

void auswertung::ergebnis_zeile(bool da, float e) const {
    {
        schritt z("calc_ausdruck");
        mit_stapel(z.regel(regel::ergebnis) << "Ergebnis " << e << " vom Stapel", st_, da ? 1 : 0);
    }
    if (!st_.empty()) {
        schritte::fester_text<schritte::max_vorgang> rest;
        rest.dazu(schritte::stapel::st);
        rest.dazu(":");
        st_.von_unten([&](float d) {
            char buf[arith::zahl_text_groesse];
            rest.dazu(" ");
            rest.dazu({buf, arith::zahl_text(d, buf)});
        });
        schritte::nicht_verwendet(rest.inhalt());
    }
    schritte::melde_nicht_verwendet("calc_ausdruck", regel::nicht_verwendet);
}

}  // namespace postrech::spur
