#include "direktrech/parse.h"

#include "common/tags.h"
#include "common/woerter.h"
#include "common/zahl.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace direktrech {
namespace {

int zeichen_tag(char c) {
    if (c == '(') return tag::auf;
    if (c == ')') return tag::zu;
    return tag::operator_tag(c);
}

}  // namespace

int parse(const char* i, stack* s) {
    stack t;  // the tokens in text order, the last one on top
    float f = 0.0f;
    int x = 0;
    int anzahl = 0;
    for (const char* c = i;; ++c) {
        if (common::ist_klein(*c)) {
            c = common::lies_woerter(c, [&](const common::wort& w) {
                t.push(w.wert, w.typ);
                ++anzahl;
            });
        }
        if (common::ist_ziffer(*c)) {
            c = common::lies_zahl(c, &f);
            t.push(f, tag::zahl);
            ++anzahl;
        }
        // The character after a number or a name is only looked up here and
        // then passed over: a letter there (2pi) makes no token.
        if (int typ = zeichen_tag(*c); typ != tag::keiner) {
            t.push(0.0f, typ);
            ++anzahl;
        }
        if (*c == '\0') break;
    }
    while (!t.empty()) {
        t.pop(&f, &x);
        s->push(f, x);
    }
    if (schritte::an) {
        schritte::schritt z("parse");
        z << anzahl << " Token, das erste oben";
        schritte::zeige(z, "arg", *s);
    }
    return 1;
}

}  // namespace direktrech
