#include "direktrech/parse.h"

#include "common/zahl.h"
#include "direktrech/zerlegen.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace direktrech {

int parse(const char* i, stack* s) {
    stack t;  // the tokens in text order, the last one on top
    float f = 0.0f;
    int x = 0;
    int anzahl = 0;
    zerlege(i, common::lies_zahl, [&](int typ, float wert, const char*, const char*) {
        t.push(wert, typ);
        ++anzahl;
    });
    while (!t.empty()) {
        t.pop(&f, &x);
        s->push(f, x);
    }
    if (schritte::an) {
        schritte::setze_text(i);
        schritte::schritt z("parse");
        z.alles_gelesen() << anzahl << " Token, das erste oben";
        schritte::zeige(z, "arg", *s);
    }
    return 1;
}

}  // namespace direktrech
