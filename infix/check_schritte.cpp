/*
 * Turns the outcome of each test of a line into a row that states the rule, what was found and the
 * reason, with the wording switched on whether the test held.
 */
#include "infix/check_schritte.h"

#include "infix/regeln.h"
#include "schritte/bausteine.h"

namespace infix::spur {

using schritte::schritt;

namespace {
constexpr std::string_view stufe = "check_ausdruck";
namespace regel = regeln::check_ausdruck;
}  // namespace

void erstes_zeile(const char* a) {
    // Has to happen in the first row of the check, because the later rows show their places in the
    // text set here.
    schritte::setze_text(a);
    char c = a[0];
    schritt z(stufe);
    z.regel(regel::erstes_zeichen);
    if (c == '\0') {
        z.stelle(0) << "leerer Text: kein '('";
        z.grund("die Zeile ist leer");
    } else {
        // Views the local c, so it is valid only within this branch.
        std::string_view zeichen(&c, 1);
        z.stelle(1, 0, 1) << "erstes Zeichen '" << schritte::token(zeichen)
                          << (c == '(' ? "'" : "': kein '('");
        if (c == '(') {
            z.grund("vorn steht '('");
        } else {
            z.grund("vorn steht '", zeichen, "', nicht '('");
        }
    }
}

void klammern_zeile(common::klammern k) {
    schritt z(stufe);
    z.regel(regel::klammern).alles_gelesen() << k << (k.gleich() ? "" : ": ungleich");
    z.grund(k.auf, " '(' und ", k.zu, " ')'", k.gleich() ? ": gleich viele" : ": ungleich viele");
}

void anzahlen_zeile(common::anzahlen n) {
    schritt z(stufe);
    z.regel(regel::anzahlen).alles_gelesen() << n << (n.stimmt() ? "" : ": passt nicht");
    z.grund("Zahlen ", n.zahlen, n.stimmt() ? " = " : " statt ", "Operatoren ", n.operatoren,
            " + 1");
    // Continues the reason begun above with the number required: 2 numbers and no operator give
    // "Zahlen 2 statt Operatoren 0 + 1 = 1".
    if (!n.stimmt()) z.grund(" = ", n.operatoren + 1);
}

void urteil_zeile(int ergebnis) {
    schritt(stufe).regel(ergebnis ? regel::angenommen : regel::abgelehnt)
        << (ergebnis ? "angenommen" : "abgelehnt");
}

}  // namespace infix::spur
