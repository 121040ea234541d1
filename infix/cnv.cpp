#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "common/tags.h"
#include "common/woerter.h"
#include "common/zahl.h"
#include "infix/cnv_schritte.h"
#include "infix/infix.h"
#include "infix/texte.h"
#include "runtime/ausgabe.h"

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
    postfix_text text(p, schritte::falls_an(orte));
    float f = 0.0f;
    int x = 0;
    spur::umformung spur(i, op, ausdr, *s);
    const char* c = i;
    while (*c != '\0') {
        if constexpr (funktionen) {
            if (common::ist_klein(*c)) {
                c = common::lies_woerter(c, [&](const common::wort& w, const char* wo) {
                    if (w.typ != tag::zahl) {
                        op.push(0.0f, w.typ);
                        spur.funktion(w.name, wo);
                        return;
                    }
                    ausdr.push(w.wert, tag::zahl);
                    text.in_klammern(w.name);
                    spur.konstante(w.name, wo);
                });
            }
        }
        if (common::ist_ziffer(*c)) {
            const char* anfang = c;
            // A number beyond the float range ends the run while it is read.
            spur.vor_zahl(c);
            c = common::lies_zahl(c, &f);
            // The digits exactly as typed, leading zeros and a bare "." kept.
            std::string_view ziffern(anfang, static_cast<std::size_t>(c - anfang));
            ausdr.push(f, tag::zahl);
            text.in_klammern(ziffern);
            spur.zahl(anfang, c);
        }
        if (int t = tag::operator_tag(*c); t != tag::keiner) {
            op.push(0.0f, t);
            spur.operator_wartet(t, c);
        } else if (*c == ')') {
            if (op.empty()) {
                rt::schreibe(texte::operatoren_leer);
                spur.klammer_zu_leer(c);
            } else {
                op.pop(&f, &x);
                ausdr.push(0.0f, x);
                text.element(tag::text(x));
                spur.klammer_zu(x, c);
            }
        } else if (*c == '(') {
            spur.klammer_auf(c);
        } else if (!funktionen && common::ist_klein(*c)) {
            // infrech reads no words: a word that funkrech would read is
            // passed over letter by letter.
            spur.wort_uebergangen(c);
        } else {
            // Blanks part the tokens; anything else passed over here is a
            // part of the line that the result does not use.
            spur.sonst(c);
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
    spur.umdrehen(*s);
    return 1;
}

template int cnv_ausdruck<mit_funktionen>(const char*, char (&)[postfix_groesse], stack*,
                                          schritte::orte*);
template int cnv_ausdruck<ohne_funktionen>(const char*, char (&)[postfix_groesse], stack*,
                                           schritte::orte*);

}  // namespace infix
