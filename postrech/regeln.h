#pragma once
// The rules of postrech's evaluation, in the order of its algorithm: one
// rule to a line, {"id", "Satz"}, marked schritte::sagt_warum where its rows
// say why (a sentence may be split into adjacent literals where an escape
// meets a hex digit). The page's build reads these lines too.
#include "schritte/regel.h"

namespace postrech::regeln {

namespace calc_ausdruck {
// One rule to a line, as the page reads it.
// clang-format off
inline constexpr schritte::regel liste[] = {
    {"zahl", "Eine Ziffer ist eine Zahl: ihr Wert kommt oben auf den Stapel st."},
    {"rechnen", "Ein Operator nimmt den rechten Operanden (oben) und darunter den linken von st, rechnet und legt das Ergebnis oben ab; ein fehlender Wert z\xE4hlt als 0."},
    {"durch_null", "Ist der Teiler 0, werden zwei Fehlermeldungen geschrieben, und 0 kommt an die Stelle des Quotienten.", schritte::sagt_warum},
    {"uebergehen", "Jedes andere Zeichen wird gemeldet und \xFC" "bergangen: st bleibt, wie er ist."},
    {"ergebnis", "Nach dem letzten Zeichen wird der oberste Wert als Ergebnis von st genommen."},
    {"nicht_verwendet", "Was danach noch auf st liegt, wird ohne Meldung verworfen."},
};
// clang-format on
inline constexpr const schritte::regel& zahl = schritte::finde(liste, "zahl");
inline constexpr const schritte::regel& rechnen = schritte::finde(liste, "rechnen");
inline constexpr const schritte::regel& durch_null = schritte::finde(liste, "durch_null");
inline constexpr const schritte::regel& uebergehen = schritte::finde(liste, "uebergehen");
inline constexpr const schritte::regel& ergebnis = schritte::finde(liste, "ergebnis");
inline constexpr const schritte::regel& nicht_verwendet = schritte::finde(liste, "nicht_verwendet");
}  // namespace calc_ausdruck

inline constexpr schritte::stufe_regeln alle[] = {
    {"calc_ausdruck", calc_ausdruck::liste},
};

}  // namespace postrech::regeln
