#include "direktrech/auswerten.h"

#include "common/rechnen.h"
#include "common/tags.h"
#include "direktrech/texte.h"
#include "runtime/ausgabe.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace direktrech {
namespace {

using schritte::schritt;

bool strich(int t) {
    return t == tag::plus || t == tag::minus;
}
bool punkt(int t) {
    return t == tag::mal || t == tag::geteilt;
}

// Whether the incoming operator t may wait on top of the operators of its
// level; otherwise one of them has to be applied first. Only a non-empty
// level has a top on ot to look at.
bool zugelassen(int t, int wartend, stack& ot) {
    if (wartend == 0) return true;
    if (strich(t)) return false;
    int oben = ot.last_ot();
    if (punkt(t)) return strich(oben);
    return strich(oben) || punkt(oben);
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

// The token (value or sign) and what became of it, then the stacks and the
// bracket level with its count of waiting operators.
void melde(const lage& l, const lesestand& stand, int t, float f, std::string_view was) {
    schritt z("calc_ausdruck");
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

void melde_schritt(common::ausgang s, const common::anwendung& a, const stack& od,
                   const stack& ot) {
    schritt z("one_step");
    z.stelle();
    if (s == common::ausgang::unbekannt) {
        z << "Operator " << tag::text(a.t) << " unbekannt";
    } else {
        schritte::beschreibe(z, a, s == common::ausgang::ok);
        if (s == common::ausgang::null_division) z << ": Division durch Null";
    }
    schritte::zeige(z, "od", od);
    schritte::zeige(z, "ot", ot);
}

}  // namespace

int one_step(stack* od, stack* ot) {
    float f = 0.0f;
    int t = 0;
    ot->pop(&f, &t);
    common::anwendung was;
    common::ausgang s = common::wende_an<true>(*od, t, was);
    if (schritte::an) melde_schritt(s, was, *od, *ot);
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
    lesestand stand(orte);
    auto melde_wenn = [&](std::string_view was) {
        if (schritte::an) melde({od, ot, anz_ops, kl_cnt}, stand, t, f, was);
    };
    while (!a->empty()) {
        a->pop(&f, &t);
        stand.weiter();
        if (t == tag::zahl) {
            od.push(f, tag::zahl);
            melde_wenn("abgelegt");
        } else if (t == tag::auf) {
            // A level beyond the last one has no count to keep.
            if (kl_cnt == max_ebenen - 1) {
                melde_wenn(
                    "\xF6"
                    "ffnet keine Ebene mehr");
                rt::schreibe(texte::arg_stack);
                return 0;
            }
            anz_ops[++kl_cnt] = 0;
            melde_wenn(
                "\xF6"
                "ffnet eine Ebene");
        } else if (t == tag::zu) {
            // A ")" that closes no "(" (the check only balances the totals).
            if (kl_cnt == 0) {
                melde_wenn(
                    "schlie\xDF"
                    "t keine Ebene");
                rt::schreibe(texte::arg_stack);
                return 0;
            }
            for (; anz_ops[kl_cnt] != 0; --anz_ops[kl_cnt]) {
                if (!one_step(&od, &ot)) return 0;
            }
            --kl_cnt;
            melde_wenn(
                "schlie\xDF"
                "t die Ebene");
        } else if (t >= tag::plus && t <= tag::fak) {
            if (zugelassen(t, anz_ops[kl_cnt], ot)) {
                ot.push(0.0f, t);
                ++anz_ops[kl_cnt];
                melde_wenn("wartet");
            } else {
                // Apply one waiting operator and look at this one again.
                melde_wenn("noch nicht zugelassen");
                if (!one_step(&od, &ot)) return 0;
                --anz_ops[kl_cnt];
                a->push(0.0f, t);
                stand.zurueck();
            }
        } else {
            melde_wenn("unbekannt");
            rt::schreibe(texte::arg_stack);
        }
    }
    // The whole text is read; what still waits is applied.
    if (schritte::an) schritte::alles_gelesen();
    while (!ot.empty()) {
        if (!one_step(&od, &ot)) return 0;
    }
    bool da = !od.empty();
    od.pop(e, &t);
    if (schritte::an) {
        schritt z("calc_ausdruck");
        if (da) {
            z << "Ergebnis " << *e << " vom Stapel";
        } else {
            z << "kein Ergebnis auf dem Stapel";
        }
        schritte::zeige(z, "od", od);
    }
    return 1;
}

}  // namespace direktrech
