#pragma once
// The rows of direktrech's evaluation (calc_ausdruck and one_step), built in
// auswerten_schritte.cpp, so that the evaluation reads as its algorithm: one
// call where a row is due. Each call tests whether the steps are on, so
// that a run without them pays that test per step.
#include <string_view>

#include "direktrech/auswerten.h"
#include "schritte/auswertung.h"
#include "schritte/schritte.h"

namespace direktrech::spur {

// The rows of one calc_ausdruck, over its stacks and counters as they
// stand when a row is made, and its cursor over the text that parse read.
class auswertung {
  public:
    auswertung(const schritte::orte* orte, const stack& od, const stack& ot, const int* anz_ops,
               const int& kl_cnt)
        : lesestand_(schritte::an ? orte : nullptr, true),
          od_(od),
          ot_(ot),
          anz_ops_(anz_ops),
          kl_cnt_(kl_cnt) {}

    // The evaluation takes the next token, or the one put back again.
    void weiter() {
        if (schritte::an) lesestand_.weiter();
    }
    void zurueck() {
        if (schritte::an) lesestand_.zurueck();
    }

    // The token t (a number f) and what became of it, by the rule r.
    void token(const schritte::regel& r, int t, float f, std::string_view was) const {
        if (schritte::an) token_zeile(r, t, f, was, nullptr);
    }
    // The operator t has been put on ot to wait.
    void wartet(int t) const {
        if (schritte::an) wartet_zeile(t);
    }
    // The operator t may not wait yet: one is applied first.
    void noch_nicht(int t) const {
        if (schritte::an) noch_nicht_zeile(t);
    }
    // The text is read to its end; what waits is applied next.
    void alles_gelesen() const {
        if (schritte::an) schritte::alles_gelesen();
    }
    // The result e taken from od, or none (da false).
    void ergebnis(bool da, float e) const {
        if (schritte::an) ergebnis_zeile(da, e);
    }

  private:
    struct begruendung;
    void token_zeile(const schritte::regel& r, int t, float f, std::string_view was,
                     const begruendung* b) const;
    void wartet_zeile(int t) const;
    void noch_nicht_zeile(int t) const;
    void ergebnis_zeile(bool da, float e) const;
    // The bracket level and the operators waiting on it, now.
    void zeige_zaehler(schritte::schritt& z) const;

    schritte::lesestand lesestand_;
    const stack& od_;
    const stack& ot_;
    const int* anz_ops_;
    const int& kl_cnt_;
};

// one_step: before the operator t (taken off ot; the empty stack's tag when
// there was none) is applied to od, the row kept back for a fault there.
// The result is the operands it takes off od.
int vor_anwendung_zeile(int t, const stack& od, const stack& ot, anlass warum);
inline int vor_anwendung(int t, const stack& od, const stack& ot, anlass warum) {
    return schritte::an && t != leer_tag ? vor_anwendung_zeile(t, od, ot, warum) : 0;
}

// one_step: the application a of the operator t ended as s, having taken
// od_weg operands; warum says why it came now.
void angewandt_zeile(common::ausgang s, const common::anwendung& a, int t, const stack& od,
                     const stack& ot, int od_weg, anlass warum);
inline void angewandt(common::ausgang s, const common::anwendung& a, int t, const stack& od,
                      const stack& ot, int od_weg, anlass warum) {
    if (schritte::an) angewandt_zeile(s, a, t, od, ot, od_weg, warum);
}

}  // namespace direktrech::spur
