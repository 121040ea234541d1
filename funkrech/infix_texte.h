/*
 * Message texts in single-byte Latin-1, written by the check, conversion, evaluation and dialogue.
 */
#pragma once
// Texts of funkrech and infrech alone.
#include <string_view>

namespace infix_texte {

inline constexpr std::string_view erstes_zeichen = "Erstes Zeichen muss ein '(' sein !\n";
inline constexpr std::string_view operatoren_leer = "Operatoren-Stack leer !\n";
// Written for an unknown tag during the evaluation, which then continues.
inline constexpr std::string_view pf_a_stack = "PF-A-Stack fehlerhaft !\n";
inline constexpr std::string_view kein_ausdruck = "Kein g\xFCltiger Ausdruck !\n";
inline constexpr std::string_view konvertieren = "Fehler beim Konvertieren aufgetreten !\n";
inline constexpr std::string_view abbruch = "Abbruch.\n";
// No newline here: the postfix text follows on the same line.
inline constexpr std::string_view postfix = "Ausdruck in Postfix-Notation        : ";

}  // namespace infix_texte
