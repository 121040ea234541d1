#pragma once
// The rows of the evaluation of infrech and funkrech, built in
// calc_schritte.cpp, so that the evaluation reads as its algorithm: one call
// where a row is due. Each call tests whether the steps are on, so that a
// run without them pays that test per element.
#include "common/rechnen.h"
#include "infix/infix.h"
#include "schritte/auswertung.h"
#include "schritte/schritte.h"

namespace infix::spur {

// The rows of one calc_ausdruck, over its stack st and its cursor over the
// postfix text that the conversion wrote.
class auswertung {
  public:
    auswertung(const schritte::orte* orte, const stack& st)
        : lesestand_(schritte::an ? orte : nullptr, false), st_(st) {}

    // The evaluation takes the next element.
    void weiter() {
        if (schritte::an) lesestand_.weiter();
    }
    // The number d is on st.
    void zahl(float d) const {
        if (schritte::an) zahl_zeile(d);
    }
    // Before the operator t is applied: the row kept back for a fault
    // there. The result is the operands it takes off st.
    int vor_anwendung(int t) const { return schritte::an ? vor_anwendung_zeile(t) : 0; }
    // The application a, having taken weg operands: computed, a function,
    // the factorial, with an operand missing, a division by zero, or an
    // unknown element.
    void rechnen(const common::anwendung& a, int weg) const {
        angewandt(common::ausgang::gerechnet, a, weg);
    }
    void funktion(const common::anwendung& a, int weg) const {
        angewandt(common::ausgang::funktion, a, weg);
    }
    void fakultaet(const common::anwendung& a, int weg) const {
        angewandt(common::ausgang::fakultaet, a, weg);
    }
    void operand_fehlt(const common::anwendung& a, int weg) const {
        angewandt(common::ausgang::operand_fehlt, a, weg);
    }
    void durch_null(const common::anwendung& a, int weg) const {
        angewandt(common::ausgang::null_division, a, weg);
    }
    void unbekannt(const common::anwendung& a) const {
        angewandt(common::ausgang::unbekannt, a, 0);
    }
    // The result e taken from st, or none (da false).
    void ergebnis(bool da, float e) {
        if (schritte::an) nan_ = ergebnis_zeile(da, e);
    }
    // What was left unused: the row that says so, if anything was. A NaN
    // result ends the run with a fault when it is written, whose row is
    // kept back as the last.
    void nicht_verwendet() const {
        if (schritte::an && !nan_) nicht_verwendet_zeile();
    }

  private:
    void zahl_zeile(float d) const;
    int vor_anwendung_zeile(int t) const;
    void angewandt(common::ausgang s, const common::anwendung& a, int weg) const {
        if (schritte::an) angewandt_zeile(s, a, weg);
    }
    void angewandt_zeile(common::ausgang s, const common::anwendung& a, int weg) const;
    bool ergebnis_zeile(bool da, float e) const;
    void nicht_verwendet_zeile() const;

    schritte::lesestand lesestand_;
    const stack& st_;
    bool nan_ = false;  // the result is a NaN
};

}  // namespace infix::spur
