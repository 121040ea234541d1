/*
 * Builds the German rows that show what each text stage did to the typed line. The stages call in
 * through the inline wrappers, which test whether the steps are on. A row names its stage, the
 * rule applied and the finding, often with a reason; the functions here only read the text and the
 * counts.
 */
#include "direktrech/normalisieren_schritte.h"

#include <cstring>

#include "common/texte.h"
#include "direktrech/regeln.h"
#include "schritte/bausteine.h"

namespace direktrech::spur {

using schritte::schritt;

namespace {

// The text as the stage leaves it: read to its end. A stage that changed
// it in place hands it on again, so the rows show it as it is now.
void text_zeile(std::string_view stufe, const char* s, const schritte::regel& r) {
    schritte::setze_text(s);
    schritt(stufe).regel(r).alles_gelesen() << "Text: " << std::string_view(s);
}

// What check_brackets found, from the text a.
schritt& paar_befund(schritt& z, const char* a, bool paar) {
    schritte::setze_text(a);
    z.regel(paar ? regeln::check_brackets::paar : regeln::check_brackets::kein_paar);
    return z.alles_gelesen() << (paar ? "ein Klammerpaar umschlie\xDF"
                                        "t alles"
                                      : "kein Klammerpaar umschlie\xDF"
                                        "t alles");
}

}  // namespace

void klammern_zeile(const char* a, common::klammern k) {
    schritte::setze_text(a);
    schritt z("check_ausdruck");
    z.regel(regeln::check_ausdruck::klammern).alles_gelesen()
        << k << (k.gleich() ? "" : ": ungleich, abgelehnt");
    z.grund(k.auf, " '(' und ", k.zu, " ')'", k.gleich() ? ": gleich viele" : ": ungleich viele");
}

// Takes no text of its own: klammern_zeile has already set the one that check_ausdruck is working
// on.
void anzahlen_zeile(common::anzahlen n) {
    schritt z("check_ausdruck");
    z.regel(regeln::check_ausdruck::anzahlen).alles_gelesen()
        << n << (n.stimmt() ? "" : ": passt nicht, nur eine Warnung");
    z.grund("Zahlen ", n.zahlen, n.stimmt() ? " = " : " statt ", "Operatoren ", n.operatoren,
            " + 1");
    // On a mismatch the sum is written out too: one number and one operator give "Zahlen 1 statt
    // Operatoren 1 + 1 = 2".
    if (!n.stimmt()) {
        z.grund(" = ", n.operatoren + 1);
        z.warnung(common::texte::anzahl);
    }
}

void weiter_zeile(const char* a) {
    text_zeile("check_ausdruck", a, regeln::check_ausdruck::weiter);
}

void leerzeichen_zeile(const char* s) {
    text_zeile("format_string", s, regeln::format_string::leerzeichen);
}

void aussen_weg_zeile(const char* s) {
    text_zeile("entferne_klammer", s, regeln::entferne_klammer::aussen_weg);
}

void paar_zeile(const char* a) {
    schritt z("check_brackets");
    paar_befund(z, a, true).grund("'(' vorn und sein ')' am Ende");
}

// zu must be null or point into a. The null test has to come first, since the next one reads *zu;
// a walk that found no closing bracket stopped at the NUL.
void kein_paar_zeile(const char* a, const char* zu) {
    schritt z("check_brackets");
    paar_befund(z, a, false);
    if (zu == nullptr) {
        z.grund("vorn steht kein '('");
    } else if (*zu != ')') {
        z.grund("das '(' vorn wird nicht geschlossen");
    } else {
        // Positions count from 1: for "(1)+(2)" zu - a is 2, so the row says character 3 of 7.
        z.grund("das ')' zum '(' vorn ist Zeichen ", static_cast<int>(zu - a) + 1, " von ",
                static_cast<int>(std::strlen(a)));
    }
}

}  // namespace direktrech::spur
