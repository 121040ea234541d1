#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "common/tags.h"
#include "common/woerter.h"
#include "common/zahl.h"
#include "infix/infix.h"
#include "infix/regeln.h"
#include "infix/texte.h"
#include "runtime/ausgabe.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace infix {

namespace {

// The postfix text under construction, element by element. The buffer
// starts all NUL and its last byte is never written, so the text is always
// terminated; a text of a 99-character input always fits, longer inputs from
// other callers are cut. With orte each element's place in it is kept.
class postfix_text {
  public:
    postfix_text(char (&p)[postfix_groesse], schritte::orte* orte) : p_(p), orte_(orte) {
        std::fill(std::begin(p), std::end(p), '\0');
        if (orte_) orte_->beginne(p);
    }

    // The text of one element: an operator or function, or a number or
    // constant between its brackets.
    void element(std::string_view s) {
        std::size_t von = n_;
        anhaengen(s);
        if (orte_) orte_->dazu(von, n_);
    }
    void in_klammern(std::string_view s) {
        std::size_t von = n_;
        anhaengen("[");
        anhaengen(s);
        anhaengen("]");
        if (orte_) orte_->dazu(von, n_);
    }

  private:
    void anhaengen(std::string_view s) {
        for (char z : s) {
            if (n_ < postfix_groesse - 1) p_[n_++] = z;
        }
    }

    char* p_;
    schritte::orte* orte_;
    std::size_t n_ = 0;
};

}  // namespace

template <bool funktionen>
int cnv_ausdruck(const char* i, char (&p)[postfix_groesse], stack* s, schritte::orte* orte) {
    stack op;
    stack ausdr;
    // ausdr is reversed onto s, so the places are kept in the order of the
    // output: the order in which the evaluation takes the elements.
    postfix_text text(p, schritte::an ? orte : nullptr);
    float f = 0.0f;
    int x = 0;
    namespace regel = regeln::cnv_ausdruck;
    // A row of --schritte about the token [von, bis) of i: its rule, why
    // (where the step decides), what happened, then both stacks; op_weg:
    // the operators it took off op.
    auto melde = [&](const schritte::regel& r, int op_weg,
                     std::initializer_list<std::string_view> grund, const char* von,
                     const char* bis, auto... teile) {
        schritte::schritt z("cnv_ausdruck");
        auto ort = [&](const char* q) { return static_cast<std::size_t>(q - i); };
        z.regel(r).stelle(ort(bis), ort(von), ort(bis));
        for (std::string_view g : grund)
            z.grund(g);
        (z << ... << teile);
        schritte::zeige(z, "op", op, op_weg);
        schritte::zeige(z, "ausdr", ausdr);
    };
    if (schritte::an) schritte::setze_text(i);
    const char* c = i;
    while (*c != '\0') {
        if constexpr (funktionen) {
            if (common::ist_klein(*c)) {
                c = common::lies_woerter(c, [&](const common::wort& w, const char* wo) {
                    if (w.typ != tag::zahl) {
                        op.push(0.0f, w.typ);
                        if (schritte::an)
                            melde(regel::funktion, 0, {}, wo, wo + w.name.size(), "'", w.name,
                                  "' wartet");
                        return;
                    }
                    ausdr.push(w.wert, tag::zahl);
                    text.in_klammern(w.name);
                    if (schritte::an)
                        melde(regel::konstante, 0, {}, wo, wo + w.name.size(), "Konstante [",
                              w.name, "] geschrieben");
                });
            }
        }
        if (common::ist_ziffer(*c)) {
            const char* anfang = c;
            // A number beyond the float range ends the run while it is read.
            if (schritte::an) {
                const char* ende = common::ueberspringe_zahl(c);
                schritte::schritt z("cnv_ausdruck", schritte::nur_bei_fehler);
                auto ort = [&](const char* q) { return static_cast<std::size_t>(q - i); };
                z.regel(regel::zahl).stelle(ort(ende), ort(anfang), ort(ende))
                    << "Zahl [" << std::string_view(anfang, ort(ende) - ort(anfang)) << "]";
                schritte::zeige(z, "op", op);
                schritte::zeige(z, "ausdr", ausdr);
            }
            c = common::lies_zahl(c, &f);
            // The digits exactly as typed, leading zeros and a bare "." kept.
            std::string_view ziffern(anfang, static_cast<std::size_t>(c - anfang));
            ausdr.push(f, tag::zahl);
            text.in_klammern(ziffern);
            if (schritte::an)
                melde(regel::zahl, 0, {}, anfang, c, "Zahl [", ziffern, "] geschrieben");
        }
        if (int t = tag::operator_tag(*c); t != tag::keiner) {
            op.push(0.0f, t);
            if (schritte::an)
                melde(regel::operator_wartet, 0, {}, c, c + 1, "'", tag::text(t), "' wartet");
        } else if (*c == ')') {
            if (op.empty()) {
                rt::schreibe(texte::operatoren_leer);
                if (schritte::an)
                    melde(regel::klammer_zu_leer, 0, {"auf op wartet kein Operator"}, c, c + 1,
                          "')' findet keinen Operator");
            } else {
                op.pop(&f, &x);
                ausdr.push(0.0f, x);
                text.element(tag::text(x));
                if (schritte::an) {
                    melde(regel::klammer_zu, 1,
                          {"')' gibt das zuletzt zur\xFC"
                           "ckgestellte '",
                           tag::text(x), "' frei"},
                          c, c + 1, "')' gibt '", tag::text(x), "' frei");
                }
            }
        } else if (*c == '(') {
            if (schritte::an)
                melde(regel::klammer_auf, 0,
                      {"'(' wird \xFC"
                       "bergangen"},
                      c, c + 1,
                      "'(' \xFC"
                      "bergangen");
        } else if (schritte::an && *c != ' ' && *c != '\0') {
            // Blanks part the tokens; anything else passed over here is a
            // part of the line that the result does not use.
            schritte::uebergangen(static_cast<std::size_t>(c - i), *c);
        }
        // A number or word at the end of the text ends the loop on the NUL.
        if (*c == '\0') break;
        ++c;
    }
    // Reversing ausdr puts the first element of the sequence on top of s.
    while (!ausdr.empty()) {
        ausdr.pop(&f, &x);
        s->push(f, x);
    }
    // Operators still on op had no ")" of their own: they are dropped.
    if (schritte::an) {
        {
            schritte::schritt z("cnv_ausdruck");
            z.regel(regel::umdrehen).alles_gelesen() << "Folge umgedreht \xFC"
                                                        "bergeben";
            if (!op.empty()) z.grund("ohne eigenes ')' bleiben auf op und werden verworfen");
            schritte::zeige(z, "s", *s);
            schritte::zeige(z, "op", op);
        }
        schritte::nicht_verwendet("op", op);
    }
    return 1;
}

template int cnv_ausdruck<mit_funktionen>(const char*, char (&)[postfix_groesse], stack*,
                                          schritte::orte*);
template int cnv_ausdruck<ohne_funktionen>(const char*, char (&)[postfix_groesse], stack*,
                                           schritte::orte*);

}  // namespace infix
