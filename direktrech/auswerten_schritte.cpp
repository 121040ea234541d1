#include "direktrech/auswerten_schritte.h"

#include "common/rechnen.h"
#include "common/tags.h"
#include "direktrech/rang.h"
#include "direktrech/regeln.h"
#include "direktrech/texte.h"
#include "direktrech/zaehler.h"
#include "schritte/bausteine.h"
#include "schritte/stapel.h"

namespace direktrech::spur {

using schritte::schritt;
namespace stapel = schritte::stapel;

namespace {

// The tag k entries below the top of ot (0: the top), or none. Read with
// von_unten: last_ot would change the stack.
int unter_oben(const stack& ot, int k) {
    int n = schritte::anzahl(ot);
    int oben = tag::keiner;
    int i = 0;
    ot.von_unten([&](float, int typ) {
        if (i++ == n - 1 - k) oben = typ;
    });
    return oben;
}

}  // namespace

// The rule operator_wartet names the ranks in its sentence, as a learner
// reads them: they must be the evaluation's.
static_assert(rang(tag::plus) == 1 && rang(tag::minus) == 1 && rang(tag::mal) == 2 &&
                  rang(tag::geteilt) == 2 && rang(tag::sin) == 3 && rang(tag::fak) == 3,
              "the sentence of operator_wartet names other ranks");

// Why an operator may wait or not: whether it may, the count of its level
// before it came, and the operator then on top of ot.
struct auswertung::begruendung {
    bool zugelassen;
    int wartend;
    int oben;
};

void auswertung::token_zeile(const schritte::regel& r, int t, float f, std::string_view was,
                             const begruendung* b) const {
    schritt z("calc_ausdruck");
    z.regel(r);
    if (b) {
        z.grund("'", tag::text(t),
                b->zugelassen ? "' darf warten: " : "' darf noch nicht warten: ");
        if (b->wartend == 0) {
            z.grund("auf Ebene ", kl_cnt_, " wartet noch kein Operator");
        } else {
            int r_oben = rang(b->oben);
            int r_neu = rang(t);
            z.grund("oben auf ot liegt '", tag::text(b->oben), "' (Rang ", r_oben,
                    r_oben < r_neu    ? " < "
                    : r_oben == r_neu ? " = "
                                      : " > ",
                    r_neu, ")");
        }
    }
    lesestand_.zeige(z);
    if (t == tag::zahl) {
        z << "Zahl " << schritte::token(f);
    } else {
        z << "'" << schritte::token(tag::text(t)) << "'";
    }
    z << " " << was;
    // An unknown token is passed over with a message.
    if (&r == &regeln::calc_ausdruck::unbekannt) z.warnung(texte::arg_stack);
    schritte::zeige(z, stapel::od, od_);
    schritte::zeige(z, stapel::ot, ot_);
    zeige_zaehler(z);
}

void auswertung::zeige_zaehler(schritt& z) const {
    z.zaehler(zaehler::ebene, kl_cnt_);
    if (kl_cnt_ >= 0 && kl_cnt_ < max_ebenen) z.zaehler(zaehler::wartend, anz_ops_[kl_cnt_]);
}

// t is on top of ot now, and counted: what it found is below it.
void auswertung::wartet_zeile(int t) const {
    begruendung b{true, anz_ops_[kl_cnt_] - 1, unter_oben(ot_, 1)};
    token_zeile(regeln::calc_ausdruck::operator_wartet, t, 0.0f, "wartet", &b);
}

void auswertung::noch_nicht_zeile(int t) const {
    begruendung b{false, anz_ops_[kl_cnt_], unter_oben(ot_, 0)};
    token_zeile(regeln::calc_ausdruck::erst_anwenden, t, 0.0f, "noch nicht zugelassen", &b);
}

bool auswertung::ergebnis_zeile(bool da, float e) const {
    return schritte::ergebnis("calc_ausdruck", regeln::calc_ausdruck::ergebnis, stapel::od, od_, da,
                              e, [this](schritt& z) { zeige_zaehler(z); });
}

void auswertung::nicht_verwendet_zeile() const {
    schritte::melde_nicht_verwendet("calc_ausdruck", regeln::calc_ausdruck::nicht_verwendet);
}

namespace {

namespace regel = regeln::one_step;
constexpr schritte::anwendungsregeln anwendung{regel::rechnen,    regel::funktion,
                                               regel::fakultaet,  regel::operand_fehlt,
                                               regel::durch_null, regel::unbekannt};

// Why the operator t is applied now: the row of calc_ausdruck that caused
// it may stand before it (an operator that may not wait yet) or after it
// (a ')' or the end, whose row follows what they applied).
void begruende(schritt& z, int t, anlass warum) {
    switch (warum.was) {
        case anlass::vorrang:
            z.grund("'", tag::text(warum.t), "' darf noch nicht warten: erst wird '", tag::text(t),
                    "' angewandt");
            break;
        case anlass::klammer_zu:
            z.grund(
                "')' schlie\xDF"
                "t Ebene ",
                warum.t, ": jeder Operator, der auf ihr wartet, wird angewandt");
            break;
        case anlass::ende:
            z.grund(
                "der Text ist zu Ende: jeder wartende Operator wird angewandt, der oberste zuerst");
            break;
        case anlass::keiner:
            break;
    }
}

// The counters of calc_ausdruck after the step, where it made the call.
void zeige_zaehler(schritt& z, anlass warum) {
    if (warum.ebene < 0) return;
    z.zaehler(zaehler::ebene, warum.ebene);
    z.zaehler(zaehler::wartend, warum.wartend);
}

}  // namespace

int rechenschritt::vor_anwendung_zeile() const {
    schritt z("one_step", schritte::nur_bei_fehler);
    z.stelle();
    int weg = schritte::vor_anwendung(z, anwendung, t_, stapel::od, od_);
    schritte::zeige(z, stapel::ot, ot_, 1);
    zeige_zaehler(z, warum_);
    return weg;
}

void rechenschritt::angewandt_zeile(common::ausgang s, const common::anwendung& a) const {
    schritt z("one_step");
    const schritte::regel& r = schritte::regel_der_anwendung(anwendung, s);
    z.regel(r).stelle();
    if (s == common::ausgang::unbekannt) {
        z << "Operator " << tag::text(a.t) << " unbekannt";
        z.grund("auf ot liegt kein Operator");
        z.warnung(texte::nie);
    } else {
        schritte::beschreibe(z, a, od_weg_, s != common::ausgang::null_division);
        if (s == common::ausgang::null_division) {
            z << ": Division durch Null";
            z.grund("der Teiler ist 0");
        } else {
            if (&r == &regel::operand_fehlt) {
                schritte::begruende_fehlende(z, a.t, od_weg_);
                if (warum_.was != anlass::keiner) z.grund("; ");
            }
            begruende(z, a.t, warum_);
        }
    }
    schritte::zeige(z, stapel::od, od_, s == common::ausgang::unbekannt ? 0 : od_weg_);
    schritte::zeige(z, stapel::ot, ot_, t_ != leer_tag ? 1 : 0);
    zeige_zaehler(z, warum_);
}

}  // namespace direktrech::spur
