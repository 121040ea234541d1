/*
 * Decides whether an infix text may go on to conversion. Three tests run in turn: the first
 * character, the brackets, then the element counts. The first that fails writes its message and
 * gives 0, so a text gets at most one error message.
 */
#include "common/pruefung.h"
#include "common/spur.h"
#include "common/texte.h"
#include "funkrech/infix.h"
#include "funkrech/infix_texte.h"
#include "runtime/output.h"
#include "runtime/schritte.h"

namespace {

using rt::schritte::zeile;
constexpr std::string_view stufe = "check_ausdruck";

void zeige_erstes(char c) {
    zeile z(stufe);
    if (c == '\0') {
        z << "leerer Text: kein '('";
    } else {
        // c is a lone character with no NUL after it, hence the explicit length 1.
        z << "erstes Zeichen '" << std::string_view(&c, 1) << (c == '(' ? "'" : "': kein '('");
    }
}

void zeige(klammern k) {
    zeile z(stufe);
    z << k << (k.gleich() ? "" : ": ungleich");
}

void zeige(anzahlen n) {
    zeile z(stufe);
    z << n << (n.stimmt() ? "" : ": passt nicht");
}

// Passes its argument through, so a return can report the verdict in the same expression.
int urteil(int ergebnis) {
    if (rt::schritte::an) zeile(stufe) << (ergebnis ? "angenommen" : "abgelehnt");
    return ergebnis;
}

}  // namespace

template <bool funktionen>
int check_ausdruck(const char* a) {
    if (rt::schritte::an) zeige_erstes(a[0]);
    // Blanks are not skipped here: " (2+3)" is rejected just like "2+3" and the empty text.
    if (a[0] != '(') {
        rt::put(infix_texte::erstes_zeichen);
        return urteil(0);
    }
    klammern k = zaehle_klammern(a);
    if (rt::schritte::an) zeige(k);
    if (!k.gleich()) {
        rt::put(texte::klammern);
        return urteil(0);
    }
    // infrech knows no constants: "pi" and "e" count nothing there.
    anzahlen n = zaehle_zahlen(a, funktionen);
    if (rt::schritte::an) zeige(n);
    if (!n.stimmt()) {
        rt::put(texte::anzahl);
        return urteil(0);
    }
    return urteil(1);
}

template int check_ausdruck<mit_funktionen>(const char*);
template int check_ausdruck<ohne_funktionen>(const char*);
