/*
 * Writes the step rows of one parse, with gedeckt_ marking how far the text is accounted for, so
 * that characters between tokens are reported as passed over. Tokens must therefore arrive in text
 * order.
 */
#include "direktrech/parse_schritte.h"

#include <cstring>
#include <string_view>

#include "common/zahl.h"
#include "direktrech/regeln.h"
#include "schritte/bausteine.h"
#include "schritte/stapel.h"

namespace direktrech::spur {

void zerlegung::vor_zahl_zeile(const char* c) const {
    auto von = static_cast<std::size_t>(c - i_);
    auto bis = static_cast<std::size_t>(common::ueberspringe_zahl(c) - i_);
    schritte::schritt z("parse", schritte::nur_bei_fehler);
    z.regel(regeln::parse::zahl).stelle(bis, von, bis)
        << "Zahl " << schritte::token(std::string_view(c, bis - von));
}

void zerlegung::uebergehe_bis(std::size_t bis) {
    for (; gedeckt_ < bis; ++gedeckt_)
        schritte::uebergangen(gedeckt_, i_[gedeckt_]);
}

void zerlegung::token_zeile(const char* von, const char* bis) {
    // The gap goes first, before gedeckt_ jumps over it: after a token [0, 1), one at [2, 3)
    // reports index 1, then gedeckt_ becomes 3.
    uebergehe_bis(static_cast<std::size_t>(von - i_));
    gedeckt_ = static_cast<std::size_t>(bis - i_);
}

void zerlegung::zerlegt_zeile(int anzahl, const stack& s) {
    // No later token would report the characters after the last one.
    uebergehe_bis(std::strlen(i_));
    schritte::setze_text(i_);
    schritte::schritt z("parse");
    z.regel(regeln::parse::zerlegen).alles_gelesen() << anzahl << " Token, das erste oben";
    schritte::zeige(z, schritte::stapel::arg, s);
}

}  // namespace direktrech::spur
