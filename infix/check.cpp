/*
 * Decides whether an input line goes on to conversion, by three tests in a fixed order: first
 * character, bracket counts, then numbers against operators. The first failure writes its message
 * and ends the check. Brackets are counted, not matched, so "(2))+(3" passes with two of each, two
 * numbers and one operator. With the steps on, each test shows its row before its verdict is acted
 * on.
 */
#include "common/pruefung.h"
#include "common/texte.h"
#include "infix/infix.h"
#include "infix/regeln.h"
#include "infix/texte.h"
#include "runtime/ausgabe.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace infix {

namespace {

using schritte::schritt;
constexpr std::string_view stufe = "check_ausdruck";
namespace regel = regeln::check_ausdruck;

void zeige_erstes(char c) {
    schritt z(stufe);
    z.regel(regel::erstes_zeichen);
    if (c == '\0') {
        z.stelle(0) << "leerer Text: kein '('";
        z.grund("die Zeile ist leer");
    } else {
        // The view points at the parameter c, which has no NUL after it, hence the explicit length
        // 1; it must not outlive this call.
        std::string_view zeichen(&c, 1);
        z.stelle(1, 0, 1) << "erstes Zeichen '" << zeichen << (c == '(' ? "'" : "': kein '('");
        if (c == '(') {
            z.grund("vorn steht '('");
        } else {
            z.grund("vorn steht '", zeichen, "', nicht '('");
        }
    }
}

// The counts cover the whole text.
void zeige_klammern(common::klammern k) {
    schritt z(stufe);
    z.regel(regel::klammern).alles_gelesen() << k << (k.gleich() ? "" : ": ungleich");
    z.grund(k.auf, " '(' und ", k.zu, " ')'", k.gleich() ? ": gleich viele" : ": ungleich viele");
}

void zeige_anzahlen(common::anzahlen n) {
    schritt z(stufe);
    z.regel(regel::anzahlen).alles_gelesen() << n << (n.stimmt() ? "" : ": passt nicht");
    z.grund("Zahlen ", n.zahlen, n.stimmt() ? " = " : " statt ", "Operatoren ", n.operatoren,
            " + 1");
    // For "(2+)" the reason becomes "Zahlen 1 statt Operatoren 1 + 1 = 2".
    if (!n.stimmt()) z.grund(" = ", n.operatoren + 1);
}

// Hands ergebnis back unchanged, so every return of the check can add its closing row on the way
// out.
int urteil(int ergebnis) {
    if (schritte::an) {
        schritt(stufe).regel(ergebnis ? regel::angenommen : regel::abgelehnt)
            << (ergebnis ? "angenommen" : "abgelehnt");
    }
    return ergebnis;
}

}  // namespace

template <bool funktionen>
int check_ausdruck(const char* a) {
    if (schritte::an) {
        schritte::setze_text(a);
        zeige_erstes(a[0]);
    }
    // An empty line fails here too, as its first character is the NUL.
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

// The template body is visible in this file alone, so both variants must be instantiated here for
// the dialogue to link.
template int check_ausdruck<mit_funktionen>(const char*);
template int check_ausdruck<ohne_funktionen>(const char*);

}  // namespace infix
