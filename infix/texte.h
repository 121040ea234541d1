/*
 * Holds the fixed messages and shared help passages as single-byte text, with umlauts given as hex
 * escapes such as \xFC.
 */
#pragma once
// Texts of funkrech and infrech alone.
#include <string_view>

namespace infix::texte {

inline constexpr std::string_view erstes_zeichen = "Erstes Zeichen muss ein '(' sein !\n";
// Reports a ")" with no pending operator; the conversion then carries on.
inline constexpr std::string_view operatoren_leer = "Operatoren-Stack leer !\n";
inline constexpr std::string_view pf_a_stack = "PF-A-Stack fehlerhaft !\n";
inline constexpr std::string_view kein_ausdruck = "Kein g\xFCltiger Ausdruck !\n";
inline constexpr std::string_view konvertieren = "Fehler beim Konvertieren aufgetreten !\n";
inline constexpr std::string_view abbruch = "Abbruch.\n";
// Has no line break, since the dialogue appends the postfix text to the same line.
inline constexpr std::string_view postfix = "Ausdruck in Postfix-Notation        : ";

// The parts of --help that funkrech and infrech share.
inline constexpr std::string_view hilfe_anfang =
    "Liest einen vollst\xE4ndig geklammerten Ausdruck in Infix-Notation von der\n"
    "Standardeingabe (eine Zeile, h\xF6"
    "chstens 99 Zeichen), zeigt ihn in\n"
    "Postfix-Notation und schreibt seinen Wert in einfacher Genauigkeit.\n"
    "\n";
// The literal is split after \xDF because the "e" that follows is a hex digit and would be read
// into the escape.
inline constexpr std::string_view hilfe_klammern =
    "Jede Operation braucht ihr eigenes Klammerpaar: jede schlie\xDF"
    "ende Klammer\n"
    "wendet den zuletzt gelesenen Operator an.\n"
    "\n"
    "Beispiel:\n";

}  // namespace infix::texte
