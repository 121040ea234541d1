#include "common/rechnen.h"
#include "infix/infix.h"
#include "infix/regeln.h"
#include "infix/texte.h"
#include "runtime/ausgabe.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace infix {

namespace {

using schritte::schritt;
constexpr std::string_view stufe = "calc_ausdruck";
namespace regel = regeln::calc_ausdruck;

// The rule of an applied operator t, by how its application ended.
const schritte::regel& regel_von(int t, common::ausgang s) {
    static constexpr schritte::anwendungsregeln anwendung{
        regel::rechnen, regel::funktion, regel::fakultaet, regel::durch_null, regel::unbekannt};
    return schritte::regel_der_anwendung(anwendung, t, s);
}

// Where the element just taken stands in the postfix text, from the places
// that the conversion kept, in the order of the sequence: a number or
// constant in its brackets, a function by its name, an operator by its sign.
// Without places (or without the steps) the rows read nothing.
class postfix_stelle {
  public:
    explicit postfix_stelle(const schritte::orte* orte) : orte_(schritte::an ? orte : nullptr) {
        if (schritte::an) schritte::setze_text(orte_ ? orte_->text() : nullptr);
    }

    // The next element; one without a kept place shows none.
    void weiter() {
        if (orte_ && naechster_ < orte_->anzahl()) {
            jetzt_ = (*orte_)[naechster_++];
            da_ = true;
        } else {
            da_ = false;
        }
    }

    schritt& zeige(schritt& z) const {
        if (da_) z.stelle(jetzt_.bis, jetzt_.von, jetzt_.bis);
        return z;
    }

  private:
    const schritte::orte* orte_;
    std::size_t naechster_ = 0;
    schritte::ort jetzt_ = {0, 0};
    bool da_ = false;
};

void melde_zahl(float d, const stack& st, const postfix_stelle& o) {
    schritt z(stufe);
    o.zeige(z.regel(regel::zahl)) << "Zahl " << d << " abgelegt";
    schritte::zeige(z, "st", st);
}

// weg: the operands the operator took off st.
void melde(common::ausgang s, const common::anwendung& a, const stack& st, const postfix_stelle& o,
           int weg) {
    schritt z(stufe);
    o.zeige(z.regel(regel_von(a.t, s)));
    if (s == common::ausgang::unbekannt) {
        z << "Element " << a.t << " unbekannt";
    } else {
        schritte::beschreibe(z, a, s == common::ausgang::ok);
        if (s == common::ausgang::null_division) {
            z << ": Division durch Null";
            z.grund("der Teiler ist 0");
        }
    }
    schritte::zeige(z, "st", st, weg);
}

// Before the operator t is applied: the row that a floating-point fault
// there ends the steps with, its operands taken off st.
void vor_anwendung(int t, const stack& st, const postfix_stelle& o) {
    schritt z(stufe, schritte::nur_bei_fehler);
    o.zeige(z.regel(regel_von(t, common::ausgang::ok)));
    schritte::beschreibe_vorher(z, t, st);
    int weg = schritte::operanden(t, st);
    schritte::zeige(z, "st", st, weg, weg);
}

void melde_ergebnis(bool da, float e, const stack& st) {
    {
        schritt z(stufe);
        z.regel(regel::ergebnis);
        if (da) {
            z << "Ergebnis " << e << " vom Stapel";
        } else {
            z << "kein Ergebnis auf dem Stapel";
            z.grund("st ist leer: das Ergebnis bleibt, wie es war");
        }
        schritte::zeige(z, "st", st, da ? 1 : 0);
    }
    schritte::nicht_verwendet("st", st);
    if (da) {
        schritte::nach_dem_ergebnis(stufe, regel::ergebnis, regel::nicht_verwendet, e);
    } else {
        schritte::melde_nicht_verwendet(stufe, regel::nicht_verwendet);
    }
}

}  // namespace

template <bool funktionen>
int calc_ausdruck(stack* a, float* e, const schritte::orte* orte) {
    stack st;
    float d = 0.0f;
    int t = 0;
    common::anwendung was;
    postfix_stelle ort(orte);
    while (!a->empty()) {
        a->pop(&d, &t);
        if (schritte::an) ort.weiter();
        if (t == tag::zahl) {
            st.push(d, tag::zahl);
            if (schritte::an) melde_zahl(d, st, ort);
            continue;
        }
        int weg = 0;
        if (schritte::an) {
            weg = schritte::operanden(t, st);
            vor_anwendung(t, st, ort);
        }
        common::ausgang s = common::wende_an<funktionen>(st, t, was);
        if (schritte::an) melde(s, was, st, ort, s == common::ausgang::unbekannt ? 0 : weg);
        switch (s) {
            case common::ausgang::ok:
                break;
            case common::ausgang::null_division:
                // Both messages are written; the rest of a stays for its owner.
                return 0;
            case common::ausgang::unbekannt:
                rt::schreibe(texte::pf_a_stack);
                break;
        }
    }
    // Only the top value is the result; an empty st leaves *e as it was.
    bool da = !st.empty();
    st.pop(e, &t);
    if (schritte::an) melde_ergebnis(da, *e, st);
    return 1;
}

template int calc_ausdruck<mit_funktionen>(stack*, float*, const schritte::orte*);
template int calc_ausdruck<ohne_funktionen>(stack*, float*, const schritte::orte*);

}  // namespace infix
