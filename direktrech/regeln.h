#pragma once
// The rules of direktrech's stages, each stage's in the order of its
// algorithm: one rule to a line, {"id", "Satz"}, marked
// schritte::sagt_warum where its rows say why (a sentence may be split
// into adjacent literals where an escape meets a hex digit). The page's
// build reads these lines too.
#include "schritte/regel.h"

namespace direktrech::regeln {

namespace check_ausdruck {
// One rule to a line, as the page reads it.
// clang-format off
inline constexpr schritte::regel liste[] = {
    {"klammern", "Es muss so viele '(' wie ')' geben, sonst wird der Ausdruck abgelehnt; ihre Reihenfolge wird nicht gepr\xFC" "ft.", schritte::sagt_warum},
    {"anzahlen", "Gibt es nicht genau eine Zahl mehr als Operatoren (+ - * /), wird nur gewarnt.", schritte::sagt_warum},
    {"weiter", "Der Text geht, wie er getippt wurde, an die n\xE4" "chste Stufe."},
};
// clang-format on
inline constexpr const schritte::regel& klammern = schritte::finde(liste, "klammern");
inline constexpr const schritte::regel& anzahlen = schritte::finde(liste, "anzahlen");
inline constexpr const schritte::regel& weiter = schritte::finde(liste, "weiter");
}  // namespace check_ausdruck

namespace format_string {
// One rule to a line, as the page reads it.
// clang-format off
inline constexpr schritte::regel liste[] = {
    {"leerzeichen", "Alle Leerzeichen werden entfernt; jedes andere Zeichen bleibt."},
};
// clang-format on
inline constexpr const schritte::regel& leerzeichen = schritte::finde(liste, "leerzeichen");
}  // namespace format_string

namespace check_brackets {
// One rule to a line, as the page reads it.
// clang-format off
inline constexpr schritte::regel liste[] = {
    {"kein_paar", "Steht vorn kein '(' oder schlie\xDFt sein ')' vor dem Ende, umschlie\xDFt kein Klammerpaar den ganzen Ausdruck.", schritte::sagt_warum},
    {"paar", "Steht vorn ein '(' und sein ')' ganz am Ende, umschlie\xDFt dieses Paar den ganzen Ausdruck.", schritte::sagt_warum},
};
// clang-format on
inline constexpr const schritte::regel& kein_paar = schritte::finde(liste, "kein_paar");
inline constexpr const schritte::regel& paar = schritte::finde(liste, "paar");
}  // namespace check_brackets

namespace entferne_klammer {
// One rule to a line, as the page reads it.
// clang-format off
inline constexpr schritte::regel liste[] = {
    {"aussen_weg", "Das erste und das letzte Zeichen, das umschlie\xDF" "ende Klammerpaar, werden entfernt."},
};
// clang-format on
inline constexpr const schritte::regel& aussen_weg = schritte::finde(liste, "aussen_weg");
}  // namespace entferne_klammer

namespace parse {
// One rule to a line, as the page reads it.
// clang-format off
inline constexpr schritte::regel liste[] = {
    {"zahl", "Eine Zahl wird Ziffer f\xFCr Ziffer gelesen, jeder Schritt in einfacher Genauigkeit."},
    {"zerlegen", "Der Text wird in Token zerlegt (Zahlen, pi, e, Operatoren, Klammern, Funktionen) und so auf arg gelegt, dass das erste oben liegt; Unbekanntes wird \xFC" "bergangen."},
};
// clang-format on
inline constexpr const schritte::regel& zahl = schritte::finde(liste, "zahl");
inline constexpr const schritte::regel& zerlegen = schritte::finde(liste, "zerlegen");
}  // namespace parse

namespace calc_ausdruck {
// One rule to a line, as the page reads it.
// clang-format off
inline constexpr schritte::regel liste[] = {
    {"zahl", "Eine Zahl kommt oben auf od."},
    {"klammer_auf", "Ein '(' \xF6" "ffnet eine neue Ebene: auf ihr wartet noch kein Operator."},
    {"zu_tief", "Mehr als 19 Ebenen gibt es nicht: die Auswertung bricht ab."},
    {"klammer_zu", "Ein ')' wendet alle Operatoren an, die auf seiner Ebene warten, und schlie\xDFt die Ebene."},
    {"klammer_zu_ohne", "Ein ')' ohne offene Ebene bricht die Auswertung ab."},
    {"operator_wartet", "Ein Operator darf auf ot warten, wenn auf seiner Ebene noch keiner wartet oder oben auf ot einer mit kleinerem Rang liegt (+ - Rang 1, * / Rang 2, Funktionen und ! Rang 3).", schritte::sagt_warum},
    {"erst_anwenden", "Sonst darf er noch nicht warten: erst wird der oberste wartende Operator angewandt, dann kommt der neue noch einmal an die Reihe.", schritte::sagt_warum},
    {"unbekannt", "Ein unbekanntes Token wird gemeldet und verworfen."},
    {"ergebnis", "Ist kein Token mehr da, werden alle wartenden Operatoren angewandt; der oberste Wert von od ist das Ergebnis."},
    {"nicht_verwendet", "Was dann noch auf od liegt oder \xFC" "bergangen wurde, z\xE4hlt nicht: es wird verworfen."},
};
// clang-format on
inline constexpr const schritte::regel& zahl = schritte::finde(liste, "zahl");
inline constexpr const schritte::regel& klammer_auf = schritte::finde(liste, "klammer_auf");
inline constexpr const schritte::regel& zu_tief = schritte::finde(liste, "zu_tief");
inline constexpr const schritte::regel& klammer_zu = schritte::finde(liste, "klammer_zu");
inline constexpr const schritte::regel& klammer_zu_ohne = schritte::finde(liste, "klammer_zu_ohne");
inline constexpr const schritte::regel& operator_wartet = schritte::finde(liste, "operator_wartet");
inline constexpr const schritte::regel& erst_anwenden = schritte::finde(liste, "erst_anwenden");
inline constexpr const schritte::regel& unbekannt = schritte::finde(liste, "unbekannt");
inline constexpr const schritte::regel& ergebnis = schritte::finde(liste, "ergebnis");
inline constexpr const schritte::regel& nicht_verwendet = schritte::finde(liste, "nicht_verwendet");
}  // namespace calc_ausdruck

namespace one_step {
// One rule to a line, as the page reads it.
// clang-format off
inline constexpr schritte::regel liste[] = {
    {"rechnen", "Der oberste Operator von ot (+ - * /) nimmt zwei Werte von od, der obere ist der rechte Operand, der untere der linke; das Ergebnis kommt oben auf od.", schritte::sagt_warum},
    {"funktion", "sin, cos, tan oder cot von ot nimmt den obersten Wert von od und legt seinen Wert ab (im Bogenma\xDF).", schritte::sagt_warum},
    {"fakultaet", "! von ot nimmt den obersten Wert von od und legt die Fakult\xE4t seines ganzzahligen Teils ab.", schritte::sagt_warum},
    {"operand_fehlt", "Liegen auf od weniger Werte, als der Operator von ot nimmt, z\xE4hlt jeder fehlende Operand als 0 (zuerst fehlt der linke).", schritte::sagt_warum},
    {"durch_null", "Ist der Teiler 0, werden beide Fehlermeldungen geschrieben, und die Auswertung bricht ab.", schritte::sagt_warum},
    {"unbekannt", "Liegt kein Operator oben auf ot, wird das gemeldet, und nichts wird angewandt."},
};
// clang-format on
inline constexpr const schritte::regel& rechnen = schritte::finde(liste, "rechnen");
inline constexpr const schritte::regel& funktion = schritte::finde(liste, "funktion");
inline constexpr const schritte::regel& fakultaet = schritte::finde(liste, "fakultaet");
inline constexpr const schritte::regel& operand_fehlt = schritte::finde(liste, "operand_fehlt");
inline constexpr const schritte::regel& durch_null = schritte::finde(liste, "durch_null");
inline constexpr const schritte::regel& unbekannt = schritte::finde(liste, "unbekannt");
}  // namespace one_step

inline constexpr schritte::stufe_regeln alle[] = {
    {"check_ausdruck", check_ausdruck::liste},
    {"format_string", format_string::liste},
    {"check_brackets", check_brackets::liste},
    {"entferne_klammer", entferne_klammer::liste},
    {"parse", parse::liste},
    {"calc_ausdruck", calc_ausdruck::liste},
    {"one_step", one_step::liste},
};

}  // namespace direktrech::regeln
