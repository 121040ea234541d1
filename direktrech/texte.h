/*
 * Fixed message texts, each with its own newline; umlauts are single Latin-1 bytes such as \xFC,
 * not UTF-8.
 */
#pragma once
// Messages that only direktrech writes.
#include <string_view>

namespace direktrech::texte {

inline constexpr std::string_view kein_ausdruck = "Kein g\xFCltiger Ausdruck. Abbruch.\n";
inline constexpr std::string_view abbruch = "Fehler bei Berechnung. Abbruch.\n";
inline constexpr std::string_view arg_stack = "Arg-Stack fehlerhaft !\n";
inline constexpr std::string_view nie = "Dieser Fehler d\xFCrfte nie auftreten !\n";

}  // namespace direktrech::texte
