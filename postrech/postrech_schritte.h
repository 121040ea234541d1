#pragma once
// The rows of postrech's evaluation, built in postrech_schritte.cpp, so that
// the evaluation reads as its algorithm: one call where a row is due. Each
// call tests whether the steps are on, so that a run without them pays that
// test per character.
#include "postrech/stack.h"
#include "schritte/schritte.h"

namespace postrech::spur {

// The rows of one calc_ausdruck over the text a it reads, with its stack st
// as it stands when a row is made.
class auswertung {
  public:
    auswertung(const char* a, const stack& st) : a_(a), st_(st) {
        if (schritte::an) schritte::setze_text(a);
    }

    // The digit at p is on st.
    void zahl(const char* p) const {
        if (schritte::an) zahl_zeile(p);
    }
    // Before the arithmetic of the operator at p: the row kept back for a
    // fault there. The result is the operands it takes off st.
    int vor_rechnung(const char* p) const { return schritte::an ? vor_rechnung_zeile(p) : 0; }
    // The operator at p took weg operands, x and y, and left r.
    void rechnen(const char* p, float x, float y, float r, int weg) const {
        if (schritte::an) gerechnet_zeile(p, x, y, r, false, weg);
    }
    // The operator '/' at p took weg operands, x and y, and found the
    // divisor 0.
    void durch_null(const char* p, float x, float y, int weg) const {
        if (schritte::an) gerechnet_zeile(p, x, y, 0.0f, true, weg);
    }
    // The character at p is passed over.
    void uebergehen(const char* p) const {
        if (schritte::an) uebergangen_zeile(p);
    }
    // The result e taken from st, or 0.0 from an empty one (da false).
    void ergebnis(bool da, float e) const {
        if (schritte::an) ergebnis_zeile(da, e);
    }
    // What was left on st: the row that says so, if anything was.
    void nicht_verwendet() const {
        if (schritte::an) nicht_verwendet_zeile();
    }

  private:
    void zahl_zeile(const char* p) const;
    int vor_rechnung_zeile(const char* p) const;
    void gerechnet_zeile(const char* p, float x, float y, float r, bool durch_null, int weg) const;
    void uebergangen_zeile(const char* p) const;
    void ergebnis_zeile(bool da, float e) const;
    void nicht_verwendet_zeile() const;
    schritte::schritt& zeichen(schritte::schritt& z, const char* p) const;

    const char* a_;
    const stack& st_;
};

}  // namespace postrech::spur
