#include "direktrech/parse.h"

#include "common/woerter.h"
#include "common/zahl.h"
#include "direktrech/parse_schritte.h"

namespace direktrech {
namespace {

int zeichen_tag(char c) {
    if (c == '(') return tag::auf;
    if (c == ')') return tag::zu;
    return tag::operator_tag(c);
}

// Calls nimm(typ, wert, von, bis) for each token of i in text order, [von,
// bis) its characters.
template <class F>
void zerlege(const char* i, const spur::zerlegung& spur, F&& nimm) {
    float f = 0.0f;
    for (const char* c = i;; ++c) {
        if (common::ist_klein(*c)) {
            c = common::lies_woerter(c, [&](const common::wort& w, const char* wo) {
                nimm(w.typ, w.wert, wo, wo + w.name.size());
            });
        }
        if (common::ist_ziffer(*c)) {
            const char* anfang = c;
            // The row kept back for a number beyond the float range, which
            // ends the run while it is read.
            spur.zahl(c);
            c = common::lies_zahl(c, &f);
            nimm(tag::zahl, f, anfang, c);
        }
        // The character after a number or a name is only looked up here and
        // then passed over: a letter there (2pi) makes no token.
        if (int typ = zeichen_tag(*c); typ != tag::keiner) nimm(typ, 0.0f, c, c + 1);
        if (*c == '\0') break;
    }
}

}  // namespace

int parse(const char* i, stack* s, schritte::orte* orte) {
    stack t;  // the tokens in text order, the last one on top
    float f = 0.0f;
    int x = 0;
    int anzahl = 0;
    // Reversing t puts the first token on top of s, so the places are kept
    // in text order: the order in which the evaluation takes the tokens.
    orte = schritte::falls_an(orte);
    if (orte) orte->beginne(i);
    spur::zerlegung spur(i);
    zerlege(i, spur, [&](int typ, float wert, const char* von, const char* bis) {
        t.push(wert, typ);
        ++anzahl;
        if (orte) orte->dazu(static_cast<std::size_t>(von - i), static_cast<std::size_t>(bis - i));
        spur.token(von, bis);
    });
    while (!t.empty()) {
        t.pop(&f, &x);
        s->push(f, x);
    }
    spur.zerlegen(anzahl, *s);
    return 1;
}

}  // namespace direktrech
