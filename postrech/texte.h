#pragma once
// Texts of postrech. It shares no code with the other programs, so the
// division and memory messages are its own too.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace postrech::texte {

// The expression that postrech evaluates; it reads no input.
inline constexpr char ausdruck[] = "598+46**7+*";

namespace detail {
// The result's label quotes the expression: joined here, so that the
// expression is written once.
inline constexpr char vor[] = "Ergebnis der Berechnung von ";
inline constexpr char nach[] = " :";
inline constexpr auto ergebnis = [] {
    std::array<char, sizeof vor + sizeof ausdruck + sizeof nach - 3> zeile{};
    std::size_t i = 0;
    for (const char* teil : {vor, ausdruck, nach}) {
        for (; *teil != '\0'; ++teil)
            zeile[i++] = *teil;
    }
    return zeile;
}();
}  // namespace detail

inline constexpr std::string_view kopf =
    "\nAuswertung eines algorithmischen Ausdruckes in Postfix-Notation.\n";
inline constexpr std::string_view ergebnis{detail::ergebnis.data(), detail::ergebnis.size()};
inline constexpr std::string_view division = "Division durch Null !\n";
inline constexpr std::string_view fehlerhaft = "Ergebnis fehlerhaft !\n";
inline constexpr std::string_view speicher = "Speicher reicht nicht.\n";
inline constexpr std::string_view nie = "Fehler, der NIE auftreten sollte ...\n";

}  // namespace postrech::texte
