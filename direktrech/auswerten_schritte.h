#pragma once
// The rows of direktrech's evaluation (calc_ausdruck and one_step), built in
// auswerten_schritte.cpp, so that the evaluation reads as its algorithm: one
// call where a row is due, named by the rule it applies. Each call tests
// whether the steps are on, so that a run without them pays that test per
// step.
#include <string_view>

#include "common/rechnen.h"
#include "common/tags.h"
#include "direktrech/auswerten.h"
#include "direktrech/regeln.h"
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

    // The number f is on od.
    void zahl(float f) const {
        token(regeln::calc_ausdruck::zahl, common::tag::zahl, f, "abgelegt");
    }
    // The bracket t opened a level, or there was none left to open; it
    // closed its level, or there was none open.
    void klammer_auf(int t) const {
        token(regeln::calc_ausdruck::klammer_auf, t,
              "\xF6"
              "ffnet eine Ebene");
    }
    void zu_tief(int t) const {
        token(regeln::calc_ausdruck::zu_tief, t,
              "\xF6"
              "ffnet keine Ebene mehr");
    }
    void klammer_zu(int t) const {
        token(regeln::calc_ausdruck::klammer_zu, t,
              "schlie\xDF"
              "t die Ebene");
    }
    void klammer_zu_ohne(int t) const {
        token(regeln::calc_ausdruck::klammer_zu_ohne, t,
              "schlie\xDF"
              "t keine Ebene");
    }
    // The operator t has been put on ot to wait.
    void operator_wartet(int t) const {
        if (schritte::an) wartet_zeile(t);
    }
    // The operator t may not wait yet: one is applied first.
    void erst_anwenden(int t) const {
        if (schritte::an) noch_nicht_zeile(t);
    }
    // The token t is none the evaluation knows.
    void unbekannt(int t) const { token(regeln::calc_ausdruck::unbekannt, t, "unbekannt"); }
    // The text is read to its end; what waits is applied next.
    void alles_gelesen() const {
        if (schritte::an) schritte::alles_gelesen();
    }
    // The result e taken from od, or none (da false).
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
    struct begruendung;
    // The token t (a number f) and what became of it, by the rule r.
    void token(const schritte::regel& r, int t, float f, std::string_view was) const {
        if (schritte::an) token_zeile(r, t, f, was, nullptr);
    }
    void token(const schritte::regel& r, int t, std::string_view was) const {
        token(r, t, 0.0f, was);
    }
    void token_zeile(const schritte::regel& r, int t, float f, std::string_view was,
                     const begruendung* b) const;
    void wartet_zeile(int t) const;
    void noch_nicht_zeile(int t) const;
    bool ergebnis_zeile(bool da, float e) const;
    void nicht_verwendet_zeile() const;
    // The bracket level and the operators waiting on it, now.
    void zeige_zaehler(schritte::schritt& z) const;

    schritte::lesestand lesestand_;
    const stack& od_;
    const stack& ot_;
    const int* anz_ops_;
    const int& kl_cnt_;
    bool nan_ = false;  // the result is a NaN
};

// The rows of one one_step, over its stacks as they stand when a row is
// made; warum says why the operator is applied now.
class rechenschritt {
  public:
    rechenschritt(const stack& od, const stack& ot, anlass warum)
        : od_(od), ot_(ot), warum_(warum) {}

    // Before the operator t (taken off ot; the empty stack's tag when there
    // was none) is applied to od: the row kept back for a fault there.
    void vor_anwendung(int t) {
        t_ = t;
        if (schritte::an && t != leer_tag) od_weg_ = vor_anwendung_zeile();
    }
    // The application a: computed, a function, the factorial, with an
    // operand missing, a division by zero, or no operator.
    void rechnen(const common::anwendung& a) const { angewandt(common::ausgang::gerechnet, a); }
    void funktion(const common::anwendung& a) const { angewandt(common::ausgang::funktion, a); }
    void fakultaet(const common::anwendung& a) const { angewandt(common::ausgang::fakultaet, a); }
    void operand_fehlt(const common::anwendung& a) const {
        angewandt(common::ausgang::operand_fehlt, a);
    }
    void durch_null(const common::anwendung& a) const {
        angewandt(common::ausgang::null_division, a);
    }
    void unbekannt(const common::anwendung& a) const { angewandt(common::ausgang::unbekannt, a); }

  private:
    void angewandt(common::ausgang s, const common::anwendung& a) const {
        if (schritte::an) angewandt_zeile(s, a);
    }
    int vor_anwendung_zeile() const;
    void angewandt_zeile(common::ausgang s, const common::anwendung& a) const;

    const stack& od_;
    const stack& ot_;
    anlass warum_;
    int t_ = 0;
    int od_weg_ = 0;  // the operands the operator takes off od
};

}  // namespace direktrech::spur
