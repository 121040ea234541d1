/*
 * Builds the rows that trace an evaluation, giving them a place from lesestand_, a rule, a text
 * and the contents of st. Around an operator there are two: one kept for a fault is built
 * beforehand and yields the operand count, and one about the outcome follows and receives that
 * count as weg. The stack is held as a const reference, so tracing does not change the evaluation.
 */
#include "infix/calc_schritte.h"

#include "infix/regeln.h"
#include "infix/texte.h"
#include "schritte/bausteine.h"
#include "schritte/stapel.h"

namespace infix::spur {

using schritte::schritt;

namespace {

constexpr std::string_view stufe = "calc_ausdruck";
namespace regel = regeln::calc_ausdruck;
constexpr schritte::anwendungsregeln anwendung{regel::rechnen,    regel::funktion,
                                               regel::fakultaet,  regel::operand_fehlt,
                                               regel::durch_null, regel::unbekannt};

}  // namespace

// d is already on st when this runs, so the stack shown includes it.
void auswertung::zahl_zeile(float d) const {
    schritt z(stufe);
    lesestand_.zeige(z.regel(regel::zahl)) << "Zahl " << schritte::token(d) << " abgelegt";
    schritte::zeige(z, schritte::stapel::st, st_);
}

int auswertung::vor_anwendung_zeile(int t) const {
    schritt z(stufe, schritte::nur_bei_fehler);
    lesestand_.zeige(z);
    return schritte::vor_anwendung(z, anwendung, t, schritte::stapel::st, st_);
}

void auswertung::angewandt_zeile(common::ausgang s, const common::anwendung& a, int weg) const {
    schritt z(stufe);
    // r must stay a reference to the rule itself: the test for a missing operand below compares
    // addresses, and a copy would not match.
    const schritte::regel& r = schritte::regel_der_anwendung(anwendung, s);
    lesestand_.zeige(z.regel(r));
    if (s == common::ausgang::unbekannt) {
        z << "Element " << a.t << " unbekannt";
        z.warnung(texte::pf_a_stack);
    } else {
        schritte::beschreibe(z, a, weg, s != common::ausgang::null_division);
        if (s == common::ausgang::null_division) {
            z << ": Division durch Null";
            z.grund("der Teiler ist 0");
        } else if (&r == &regel::operand_fehlt) {
            schritte::begruende_fehlende(z, a.t, weg);
        }
    }
    // The operator has been applied by now, so weg tells how many operands the step took; an
    // unknown element takes none.
    schritte::zeige(z, schritte::stapel::st, st_, s == common::ausgang::unbekannt ? 0 : weg);
}

// The returned value becomes nan_, which decides whether nicht_verwendet still writes its row.
bool auswertung::ergebnis_zeile(bool da, float e) const {
    return schritte::ergebnis(stufe, regel::ergebnis, schritte::stapel::st, st_, da, e);
}

void auswertung::nicht_verwendet_zeile() const {
    schritte::melde_nicht_verwendet(stufe, regel::nicht_verwendet);
}

}  // namespace infix::spur
