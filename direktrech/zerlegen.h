#pragma once
// The tokens of the prepared infix text, as parse finds them: the one reading
// of the text that parse and the steps of the evaluation share.
#include "common/woerter.h"
#include "common/zahl.h"
#include "direktrech/stack.h"

namespace direktrech {

inline int zeichen_tag(char c) {
    if (c == '(') return tag::auf;
    if (c == ')') return tag::zu;
    return tag::operator_tag(c);
}

// Calls nimm(typ, wert, von, bis) for each token of i in text order, [von,
// bis) its characters: numbers, pi and e (tag 0), + - * / (1 to 4), sin cos
// tan cot (5 to 8), ! (9), ( (10), ) (11). zahl(c, &f) reads the number at c
// and returns the position after it. What it does not recognise is passed
// over silently.
template <class Zahl, class F>
void zerlege(const char* i, Zahl&& zahl, F&& nimm) {
    float f = 0.0f;
    for (const char* c = i;; ++c) {
        if (common::ist_klein(*c)) {
            c = common::lies_woerter(c, [&](const common::wort& w, const char* wo) {
                nimm(w.typ, w.wert, wo, wo + w.name.size());
            });
        }
        if (common::ist_ziffer(*c)) {
            const char* anfang = c;
            c = zahl(c, &f);
            nimm(tag::zahl, f, anfang, c);
        }
        // The character after a number or a name is only looked up here and
        // then passed over: a letter there (2pi) makes no token.
        if (int typ = zeichen_tag(*c); typ != tag::keiner) nimm(typ, 0.0f, c, c + 1);
        if (*c == '\0') break;
    }
}

}  // namespace direktrech
