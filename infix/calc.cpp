#include "common/rechnen.h"
#include "infix/infix.h"
#include "infix/texte.h"
#include "runtime/ausgabe.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace infix {

namespace {

using schritte::schritt;
constexpr std::string_view stufe = "calc_ausdruck";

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
    z.stelle(o.bis, o.von, o.bis) << "Zahl " << d << " abgelegt";
    schritte::zeige(z, "st", st);
}

void melde(common::ausgang s, const common::anwendung& a, const stack& st, const postfix_ort& o) {
    schritt z(stufe);
    z.stelle(o.bis, o.von, o.bis);
    if (s == common::ausgang::unbekannt) {
        z << "Element " << a.t << " unbekannt";
    } else {
        schritte::beschreibe(z, a, s == common::ausgang::ok);
        if (s == common::ausgang::null_division) z << ": Division durch Null";
    }
    schritte::zeige(z, "st", st);
}

void melde_ergebnis(bool da, float e, const stack& st) {
    schritt z(stufe);
    if (da) {
        z << "Ergebnis " << e << " vom Stapel";
    } else {
        z << "kein Ergebnis auf dem Stapel";
    }
    schritte::zeige(z, "st", st);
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
        common::ausgang s = common::wende_an<funktionen>(st, t, was);
        if (schritte::an) melde(s, was, st, ort);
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
