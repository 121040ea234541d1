/*
 * Holds shared messages as compile-time string views; a text carries its own newline only where
 * the output line ends with it.
 */
#pragma once
// Texts that more than one of the interactive programs writes.
#include <string_view>

namespace common::texte {

inline constexpr std::string_view speicher = "Speicher reicht nicht.\n";

// The 0xAF bytes are macrons in Latin-1 and underline the title.
inline constexpr std::string_view kopf =
    "\nAuswertung eines algorithmischen Ausdruckes.\n"
    "\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF"
    "\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF"
    "\n";
inline constexpr std::string_view aufforderung = "Ausdruck in Infix-Notation eingeben : ";
// Padded so that its colon lines up with the prompt's.
inline constexpr std::string_view ergebnis = "Ergebnis der Berechnung             :";

inline constexpr std::string_view klammern = "Anzahl von '(' ungleich Anzahl von ')' !\n";
// In direktrech this is only a warning, and evaluation goes on.
inline constexpr std::string_view anzahl =
    "Anzahl gegebener Ziffern und Operatoren stimmt nicht !\n";
inline constexpr std::string_view division = "Division durch Null !\n";
inline constexpr std::string_view fehlerhaft = "Ergebnis fehlerhaft !\n";

}  // namespace common::texte
