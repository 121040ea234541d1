#include "direktrech/parse.h"

#include <cstring>

#include "common/woerter.h"
#include "common/zahl.h"
#include "direktrech/regeln.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace direktrech {
namespace {

int zeichen_tag(char c) {
    if (c == '(') return tag::auf;
    if (c == ')') return tag::zu;
    return tag::operator_tag(c);
}

// With --schritte, the row that a number beyond the float range ends the
// steps with, kept back before the number is read.
void vor_zahl(const char* i, const char* c) {
    auto von = static_cast<std::size_t>(c - i);
    auto bis = static_cast<std::size_t>(common::ueberspringe_zahl(c) - i);
    schritte::schritt z("parse", schritte::nur_bei_fehler);
    z.regel(regeln::parse::zahl).stelle(bis, von, bis) << "Zahl " << std::string_view(c, bis - von);
}

// Calls nimm(typ, wert, von, bis) for each token of i in text order, [von,
// bis) its characters.
template <class F>
void zerlege(const char* i, F&& nimm) {
    float f = 0.0f;
    for (const char* c = i;; ++c) {
        if (common::ist_klein(*c)) {
            c = common::lies_woerter(c, [&](const common::wort& w, const char* wo) {
                nimm(w.typ, w.wert, wo, wo + w.name.size());
            });
        }
        if (common::ist_ziffer(*c)) {
            const char* anfang = c;
            if (schritte::an) vor_zahl(i, c);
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
    if (!schritte::an) orte = nullptr;
    if (orte) orte->beginne(i);
    if (schritte::an) schritte::setze_text(i);
    std::size_t gedeckt = 0;  // the characters before it are read or passed over
    // What no token covers is passed over unread: the run's last row says so.
    auto uebergehe_bis = [&](std::size_t bis) {
        for (; gedeckt < bis; ++gedeckt)
            schritte::uebergangen(gedeckt, i[gedeckt]);
    };
    zerlege(i, [&](int typ, float wert, const char* von, const char* bis) {
        t.push(wert, typ);
        ++anzahl;
        if (orte) orte->dazu(static_cast<std::size_t>(von - i), static_cast<std::size_t>(bis - i));
        if (schritte::an) {
            uebergehe_bis(static_cast<std::size_t>(von - i));
            gedeckt = static_cast<std::size_t>(bis - i);
        }
    });
    while (!t.empty()) {
        t.pop(&f, &x);
        s->push(f, x);
    }
    if (schritte::an) {
        uebergehe_bis(std::strlen(i));
        schritte::setze_text(i);
        schritte::schritt z("parse");
        z.regel(regeln::parse::zerlegen).alles_gelesen() << anzahl << " Token, das erste oben";
        schritte::zeige(z, "arg", *s);
    }
    return 1;
}

}  // namespace direktrech
