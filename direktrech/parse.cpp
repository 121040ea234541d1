#include "direktrech/parse.h"

#include "common/zahl.h"
#include "direktrech/regeln.h"
#include "direktrech/zerlegen.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace direktrech {
namespace {

// A number read for parse; with --schritte, first the row that a number
// beyond the float range ends the steps with.
const char* lies_zahl(const char* c, float* f) {
    if (schritte::an) {
        std::size_t von = static_cast<std::size_t>(c - schritte::text().data());
        std::size_t bis = von + static_cast<std::size_t>(common::ueberspringe_zahl(c) - c);
        schritte::schritt z("parse", schritte::nur_bei_fehler);
        z.regel(regeln::parse::zahl).stelle(bis, von, bis)
            << "Zahl " << std::string_view(c, bis - von);
    }
    return common::lies_zahl(c, f);
}

// The characters of i that no token covers: passed over unread, for the
// run's last row.
void melde_uebergangene(const char* i) {
    std::size_t naechste = 0;  // the first character not yet covered
    auto ohne = [&](std::size_t bis) {
        for (; naechste < bis; ++naechste)
            schritte::uebergangen(naechste, i[naechste]);
    };
    auto ueberspringe = [](const char* c, float*) { return common::ueberspringe_zahl(c); };
    zerlege(i, ueberspringe, [&](int, float, const char* von, const char* bis) {
        ohne(static_cast<std::size_t>(von - i));
        naechste = static_cast<std::size_t>(bis - i);
    });
    for (; i[naechste] != '\0'; ++naechste)
        schritte::uebergangen(naechste, i[naechste]);
}

}  // namespace

int parse(const char* i, stack* s) {
    stack t;  // the tokens in text order, the last one on top
    float f = 0.0f;
    int x = 0;
    int anzahl = 0;
    if (schritte::an) schritte::setze_text(i);
    zerlege(i, lies_zahl, [&](int typ, float wert, const char*, const char*) {
        t.push(wert, typ);
        ++anzahl;
    });
    while (!t.empty()) {
        t.pop(&f, &x);
        s->push(f, x);
    }
    if (schritte::an) {
        schritte::setze_text(i);
        {
            schritte::schritt z("parse");
            z.regel(regeln::parse::zerlegen).alles_gelesen() << anzahl << " Token, das erste oben";
            schritte::zeige(z, "arg", *s);
        }
        melde_uebergangene(i);
    }
    return 1;
}

}  // namespace direktrech
