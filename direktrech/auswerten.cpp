#include "direktrech/auswerten.h"

#include "common/rechnen.h"
#include "common/tags.h"
#include "direktrech/rang.h"
#include "direktrech/regeln.h"
#include "direktrech/texte.h"
#include "runtime/ausgabe.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace direktrech {
namespace {

using schritte::schritt;

// Whether the incoming operator t may wait on top of the operators of its
// level; otherwise one of them has to be applied first. Only a non-empty
// level has a top on ot to look at.
bool zugelassen(int t, int wartend, stack& ot) {
    return wartend == 0 || rang(ot.last_ot()) < rang(t);
}

// How far the evaluation has read its text, from the places that parse
// kept with the tokens, in the order it took them. An operator that has to
// wait is put back and taken again at its place. With the last token the
// whole text is read: what follows it is passed over. Without places (or
// without the steps) the rows read nothing.
class lesestand {
  public:
    explicit lesestand(const schritte::orte* orte) : orte_(schritte::an ? orte : nullptr) {
        if (schritte::an) laenge_ = schritte::setze_text(orte_ ? orte_->text() : nullptr);
    }

    // The next token, or the one put back again.
    void weiter() {
        if (!orte_) return;
        if (zurueck_) {
            zurueck_ = false;
        } else if (naechster_ < orte_->anzahl()) {
            jetzt_ = (*orte_)[naechster_++];
        }
        schritte::lies_bis(gelesen());
    }
    void zurueck() { zurueck_ = true; }

    schritte::schritt& zeige(schritte::schritt& z) const {
        if (orte_) z.stelle(gelesen(), jetzt_.von, jetzt_.bis);
        return z;
    }

  private:
    std::size_t gelesen() const { return naechster_ < orte_->anzahl() ? jetzt_.bis : laenge_; }

    const schritte::orte* orte_;
    std::size_t laenge_ = 0;
    std::size_t naechster_ = 0;
    schritte::ort jetzt_ = {0, 0};
    bool zurueck_ = false;
};

// The state of the reduction after one token, for --schritte.
struct lage {
    const stack& od;
    const stack& ot;
    const int* anz_ops;
    int kl_cnt;
};

// The tag on top of ot, read without last_ot, which would allocate.
int oberstes(const stack& ot) {
    int oben = tag::keiner;
    ot.von_unten([&](float, int typ) { oben = typ; });
    return oben;
}

// Why the operator t may wait on ot or must let one be applied first: the
// count of its level, or the operator that was on top of ot and both ranks.
void begruende(schritt& z, int t, bool zugelassen, int wartend, int ebene, int oben) {
    z.grund("'", tag::text(t), zugelassen ? "' darf warten: " : "' darf noch nicht warten: ");
    if (wartend == 0) {
        z.grund("auf Ebene ", ebene, " wartet noch kein Operator");
        return;
    }
    int r_oben = rang(oben);
    int r_neu = rang(t);
    z.grund("oben auf ot liegt '", tag::text(oben), "' (Rang ", r_oben,
            r_oben < r_neu    ? " < "
            : r_oben == r_neu ? " = "
                              : " > ",
            r_neu, ")");
}

// The token (value or sign) and what became of it, then the stacks and the
// bracket level with its count of waiting operators.
void melde(const lage& l, const lesestand& stand, int t, float f, std::string_view was,
           const schritte::regel& r, bool mit_grund = false, bool zugelassen = false,
           int wartend = 0, int oben = 0) {
    schritt z("calc_ausdruck");
    z.regel(r);
    if (mit_grund) begruende(z, t, zugelassen, wartend, l.kl_cnt, oben);
    stand.zeige(z);
    if (t == tag::zahl) {
        z << "Zahl " << f;
    } else {
        z << "'" << tag::text(t) << "'";
    }
    z << " " << was;
    schritte::zeige(z, "od", l.od);
    schritte::zeige(z, "ot", l.ot);
    z.zaehler("Ebene", l.kl_cnt);
    if (l.kl_cnt >= 0 && l.kl_cnt < max_ebenen) z.zaehler("wartend", l.anz_ops[l.kl_cnt]);
}

namespace regel = regeln::one_step;

// The rule of an applied operator t, by how its application ended.
const schritte::regel& regel_von(int t, common::ausgang s) {
    static constexpr schritte::anwendungsregeln anwendung{
        regel::rechnen, regel::funktion, regel::fakultaet, regel::durch_null, regel::unbekannt};
    return schritte::regel_der_anwendung(anwendung, t, s);
}

// Before the operator t, taken off ot, is applied to od: the row that a
// floating-point fault there ends the steps with, its operands off od.
void vor_anwendung(int t, const stack& od, const stack& ot) {
    schritt z("one_step", schritte::nur_bei_fehler);
    z.regel(regel_von(t, common::ausgang::ok)).stelle();
    schritte::beschreibe_vorher(z, t, od);
    int weg = schritte::operanden(t, od);
    schritte::zeige(z, "od", od, weg, weg);
    schritte::zeige(z, "ot", ot, 1);
}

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

// od_weg, ot_weg: the operands and the operator the step took off.
void melde_schritt(common::ausgang s, const common::anwendung& a, const stack& od, const stack& ot,
                   int od_weg, int ot_weg, anlass warum) {
    schritt z("one_step");
    z.regel(regel_von(a.t, s)).stelle();
    if (s == common::ausgang::unbekannt) {
        z << "Operator " << tag::text(a.t) << " unbekannt";
    } else {
        schritte::beschreibe(z, a, s == common::ausgang::ok);
        if (s == common::ausgang::null_division) {
            z << ": Division durch Null";
            z.grund("der Teiler ist 0");
        } else {
            begruende(z, a.t, warum);
        }
    }
    if (s == common::ausgang::unbekannt) z.grund("auf ot liegt kein Operator");
    schritte::zeige(z, "od", od, od_weg);
    schritte::zeige(z, "ot", ot, ot_weg);
}

}  // namespace

int one_step(stack* od, stack* ot, anlass warum) {
    float f = 0.0f;
    int t = 0;
    int ot_weg = ot->empty() ? 0 : 1;
    ot->pop(&f, &t);
    int od_weg = 0;
    if (schritte::an && ot_weg != 0) {
        od_weg = schritte::operanden(t, *od);
        vor_anwendung(t, *od, *ot);
    }
    common::anwendung was;
    common::ausgang s = common::wende_an<true>(*od, t, was);
    if (schritte::an) {
        melde_schritt(s, was, *od, *ot, s == common::ausgang::unbekannt ? 0 : od_weg, ot_weg,
                      warum);
    }
    switch (s) {
        case common::ausgang::null_division:
            return 0;
        case common::ausgang::unbekannt:
            rt::schreibe(texte::nie);
            return 1;
        case common::ausgang::ok:
            break;
    }
    return 1;
}

int calc_ausdruck(stack* a, float* e, const schritte::orte* orte) {
    stack od;
    stack ot;
    int anz_ops[max_ebenen];
    int kl_cnt = 0;
    anz_ops[0] = 0;
    float f = 0.0f;
    int t = 0;
    namespace regel = regeln::calc_ausdruck;
    lesestand stand(orte);
    auto melde_wenn = [&](const schritte::regel& r, std::string_view was) {
        if (schritte::an) melde({od, ot, anz_ops, kl_cnt}, stand, t, f, was, r);
    };
    while (!a->empty()) {
        a->pop(&f, &t);
        stand.weiter();
        if (t == tag::zahl) {
            od.push(f, tag::zahl);
            melde_wenn(regel::zahl, "abgelegt");
        } else if (t == tag::auf) {
            // A level beyond the last one has no count to keep.
            if (kl_cnt == max_ebenen - 1) {
                melde_wenn(regel::zu_tief,
                           "\xF6"
                           "ffnet keine Ebene mehr");
                rt::schreibe(texte::arg_stack);
                return 0;
            }
            anz_ops[++kl_cnt] = 0;
            melde_wenn(regel::klammer_auf,
                       "\xF6"
                       "ffnet eine Ebene");
        } else if (t == tag::zu) {
            // A ")" that closes no "(" (the check only balances the totals).
            if (kl_cnt == 0) {
                melde_wenn(regel::klammer_zu_ohne,
                           "schlie\xDF"
                           "t keine Ebene");
                rt::schreibe(texte::arg_stack);
                return 0;
            }
            for (; anz_ops[kl_cnt] != 0; --anz_ops[kl_cnt]) {
                if (!one_step(&od, &ot, {anlass::klammer_zu, kl_cnt})) return 0;
            }
            --kl_cnt;
            melde_wenn(regel::klammer_zu,
                       "schlie\xDF"
                       "t die Ebene");
        } else if (t >= tag::plus && t <= tag::fak) {
            int wartend = anz_ops[kl_cnt];
            int oben = schritte::an ? oberstes(ot) : 0;
            if (zugelassen(t, anz_ops[kl_cnt], ot)) {
                ot.push(0.0f, t);
                ++anz_ops[kl_cnt];
                if (schritte::an)
                    melde({od, ot, anz_ops, kl_cnt}, stand, t, f, "wartet", regel::operator_wartet,
                          true, true, wartend, oben);
            } else {
                // Apply one waiting operator and look at this one again.
                if (schritte::an)
                    melde({od, ot, anz_ops, kl_cnt}, stand, t, f, "noch nicht zugelassen",
                          regel::erst_anwenden, true, false, wartend, oben);
                if (!one_step(&od, &ot, {anlass::vorrang, t})) return 0;
                --anz_ops[kl_cnt];
                a->push(0.0f, t);
                stand.zurueck();
            }
        } else {
            melde_wenn(regel::unbekannt, "unbekannt");
            rt::schreibe(texte::arg_stack);
        }
    }
    // The whole text is read; what still waits is applied.
    if (schritte::an) schritte::alles_gelesen();
    while (!ot.empty()) {
        if (!one_step(&od, &ot, {anlass::ende})) return 0;
    }
    bool da = !od.empty();
    od.pop(e, &t);
    if (schritte::an) {
        {
            schritt z("calc_ausdruck");
            z.regel(regel::ergebnis);
            if (da) {
                z << "Ergebnis " << *e << " vom Stapel";
            } else {
                z << "kein Ergebnis auf dem Stapel";
                z.grund("od ist leer: das Ergebnis bleibt, wie es war");
            }
            schritte::zeige(z, "od", od, da ? 1 : 0);
        }
        schritte::nicht_verwendet("od", od);
        if (da) {
            schritte::nach_dem_ergebnis("calc_ausdruck", regel::ergebnis, regel::nicht_verwendet,
                                        *e);
        } else {
            schritte::melde_nicht_verwendet("calc_ausdruck", regel::nicht_verwendet);
        }
    }
    return 1;
}

}  // namespace direktrech
