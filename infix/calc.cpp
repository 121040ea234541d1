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

// The rule of an element of the sequence, by its tag and how it ended.
const schritte::regel& regel_von(int t, common::ausgang s) {
    if (s == common::ausgang::unbekannt) return regel::unbekannt;
    if (s == common::ausgang::null_division) return regel::durch_null;
    if (t == tag::fak) return regel::fakultaet;
    if (t >= tag::sin && t <= tag::cot) return regel::funktion;
    return regel::rechnen;
}

// Where each element of the sequence stands in the postfix text that the
// steps show, in the order the evaluation takes them: a number or constant
// in its brackets, a function by its name, an operator by its sign. The
// stacks know nothing of it; only the rows use it.
class postfix_ort {
  public:
    explicit postfix_ort(std::string_view text) : text_(text) {}

    // The element with tag t is the next token: its start and end.
    void weiter(int t) {
        von = bis;
        std::size_t laenge = tag::text(t).size();
        if (t == tag::zahl) {
            std::size_t zu = text_.find(']', von);
            laenge = zu == std::string_view::npos ? text_.size() - von : zu + 1 - von;
        }
        bis = von + laenge < text_.size() ? von + laenge : text_.size();
    }
    std::size_t von = 0;
    std::size_t bis = 0;

  private:
    std::string_view text_;
};

void melde_zahl(float d, const stack& st, const postfix_ort& o) {
    schritt z(stufe);
    z.regel(regel::zahl).stelle(o.bis, o.von, o.bis) << "Zahl " << d << " abgelegt";
    schritte::zeige(z, "st", st);
}

// weg: the operands the operator took off st.
void melde(common::ausgang s, const common::anwendung& a, const stack& st, const postfix_ort& o,
           int weg) {
    schritt z(stufe);
    z.regel(regel_von(a.t, s)).stelle(o.bis, o.von, o.bis);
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
void vor_anwendung(int t, const stack& st, const postfix_ort& o) {
    schritt z(stufe, schritte::nur_bei_fehler);
    z.regel(regel_von(t, common::ausgang::ok)).stelle(o.bis, o.von, o.bis);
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
int calc_ausdruck(stack* a, float* e) {
    stack st;
    float d = 0.0f;
    int t = 0;
    common::anwendung was;
    postfix_ort ort(schritte::text());
    while (!a->empty()) {
        a->pop(&d, &t);
        if (schritte::an) ort.weiter(t);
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

template int calc_ausdruck<mit_funktionen>(stack*, float*);
template int calc_ausdruck<ohne_funktionen>(stack*, float*);

}  // namespace infix
