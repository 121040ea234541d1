#include "common/pruefung.h"
#include "common/texte.h"
#include "infix/infix.h"
#include "infix/texte.h"
#include "runtime/ausgabe.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace infix {

namespace {

using schritte::schritt;
constexpr std::string_view stufe = "check_ausdruck";

void zeige_erstes(char c) {
    schritt z(stufe);
    if (c == '\0') {
        z.stelle(0) << "leerer Text: kein '('";
    } else {
        z.stelle(1, 0, 1) << "erstes Zeichen '" << std::string_view(&c, 1)
                          << (c == '(' ? "'" : "': kein '('");
    }
}

// The counts cover the whole text.
void zeige_klammern(common::klammern k) {
    schritt z(stufe);
    z.alles_gelesen() << k << (k.gleich() ? "" : ": ungleich");
}

void zeige_anzahlen(common::anzahlen n) {
    schritt z(stufe);
    z.alles_gelesen() << n << (n.stimmt() ? "" : ": passt nicht");
}

int urteil(int ergebnis) {
    if (schritte::an) schritt(stufe) << (ergebnis ? "angenommen" : "abgelehnt");
    return ergebnis;
}

}  // namespace

template <bool funktionen>
int check_ausdruck(const char* a) {
    if (schritte::an) {
        schritte::setze_text(a);
        zeige_erstes(a[0]);
    }
    if (a[0] != '(') {
        rt::schreibe(texte::erstes_zeichen);
        return urteil(0);
    }
    common::klammern k = common::zaehle_klammern(a);
    if (schritte::an) zeige_klammern(k);
    if (!k.gleich()) {
        rt::schreibe(common::texte::klammern);
        return urteil(0);
    }
    // infrech knows no constants: "pi" and "e" count nothing there.
    common::anzahlen n = common::zaehle_zahlen(a, funktionen);
    if (schritte::an) zeige_anzahlen(n);
    if (!n.stimmt()) {
        rt::schreibe(common::texte::anzahl);
        return urteil(0);
    }
    return urteil(1);
}

template int check_ausdruck<mit_funktionen>(const char*);
template int check_ausdruck<ohne_funktionen>(const char*);

}  // namespace infix
