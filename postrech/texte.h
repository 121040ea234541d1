#pragma once
// Texts of postrech. It shares no code with the other programs, so the
// division and memory messages are its own too.
#include <string_view>

namespace postrech::texte {

// The expression that postrech evaluates; it reads no input.
inline constexpr char ausdruck[] = "598+46**7+*";

inline constexpr std::string_view kopf =
    "\nAuswertung eines algorithmischen Ausdruckes in Postfix-Notation.\n";
inline constexpr std::string_view ergebnis = "Ergebnis der Berechnung von 598+46**7+* :";
inline constexpr std::string_view division = "Division durch Null !\n";
inline constexpr std::string_view fehlerhaft = "Ergebnis fehlerhaft !\n";
inline constexpr std::string_view speicher = "Speicher reicht nicht.\n";
inline constexpr std::string_view nie = "Fehler, der NIE auftreten sollte ...\n";

}  // namespace postrech::texte
