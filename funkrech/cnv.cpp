#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "common/spur.h"
#include "common/tags.h"
#include "common/woerter.h"
#include "common/zahl.h"
#include "funkrech/infix.h"
#include "funkrech/infix_texte.h"
#include "runtime/output.h"
#include "runtime/schritte.h"

namespace {

// The postfix text under construction. The buffer starts all NUL and its last
// byte is never written, so the text is always terminated; a text of a
// 99-character input always fits, longer inputs from other callers are cut.
class postfix_text {
  public:
    explicit postfix_text(char (&p)[postfix_groesse]) : p_(p) {
        std::fill(std::begin(p), std::end(p), '\0');
    }

    void anhaengen(std::string_view s) {
        for (char z : s) {
            if (n_ < postfix_groesse - 1) p_[n_++] = z;
        }
    }

  private:
    char* p_;
    std::size_t n_ = 0;
};

}  // namespace

template <bool funktionen>
int cnv_ausdruck(const char* i, char (&p)[postfix_groesse], stack* s) {
    stack op;
    stack ausdr;
    postfix_text text(p);
    float f = 0.0f;
    int x = 0;
    // A row of --schritte: what happened, then both stacks.
    auto melde = [&](auto... teile) {
        rt::schritte::zeile z("cnv_ausdruck");
        (z << ... << teile);
        zeige(z, "op", op);
        zeige(z, "ausdr", ausdr);
    };
    const char* c = i;
    while (*c != '\0') {
        if constexpr (funktionen) {
            if (ist_klein(*c)) {
                c = lies_woerter(c, [&](const wort& w) {
                    if (w.typ != tag::zahl) {
                        op.push(0.0f, w.typ);
                        if (rt::schritte::an) melde("'", w.name, "' wartet");
                        return;
                    }
                    ausdr.push(w.wert, tag::zahl);
                    text.anhaengen("[");
                    text.anhaengen(w.name);
                    text.anhaengen("]");
                    if (rt::schritte::an) melde("Konstante [", w.name, "] geschrieben");
                });
            }
        }
        if (ist_ziffer(*c)) {
            const char* anfang = c;
            c = lies_zahl(c, &f);
            ausdr.push(f, tag::zahl);
            // The digits exactly as typed, leading zeros and a bare "." kept.
            std::string_view ziffern(anfang, static_cast<std::size_t>(c - anfang));
            text.anhaengen("[");
            text.anhaengen(ziffern);
            text.anhaengen("]");
            if (rt::schritte::an) melde("Zahl [", ziffern, "] geschrieben");
        }
        if (int t = tag::operator_tag(*c); t != tag::keiner) {
            op.push(0.0f, t);
            if (rt::schritte::an) melde("'", tag::text(t), "' wartet");
        } else if (*c == ')') {
            if (op.empty()) {
                rt::put(infix_texte::operatoren_leer);
                if (rt::schritte::an) melde("')' findet keinen Operator");
            } else {
                op.pop(&f, &x);
                ausdr.push(0.0f, x);
                text.anhaengen(tag::text(x));
                if (rt::schritte::an) melde("')' gibt '", tag::text(x), "' frei");
            }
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
    if (rt::schritte::an) {
        rt::schritte::zeile z("cnv_ausdruck");
        z << "Folge umgedreht \xFC"
             "bergeben";
        zeige(z, "s", *s);
        zeige(z, "op", op);
    }
    return 1;
}

template int cnv_ausdruck<mit_funktionen>(const char*, char (&)[postfix_groesse], stack*);
template int cnv_ausdruck<ohne_funktionen>(const char*, char (&)[postfix_groesse], stack*);
