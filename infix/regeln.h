#pragma once
// The rules of the stages of infrech and funkrech, each stage's in the order
// of its algorithm: one rule to a line, {"id", "Satz"}, marked
// schritte::sagt_warum where its rows say why (a sentence may be
// split into adjacent literals where an escape meets a hex digit). The
// page's build reads these lines too. A rule marked nur_funkrech or
// nur_infrech is that program's alone: funkrech reads the words (functions
// and constants), infrech passes them over.
#include "schritte/regel.h"

namespace infix::regeln {

inline constexpr schritte::nur nur_funkrech{"funkrech"};
inline constexpr schritte::nur nur_infrech{"infrech"};

namespace check_ausdruck {
// One rule to a line, as the page reads it.
// clang-format off
inline constexpr schritte::regel liste[] = {
    {"erstes_zeichen", "Das erste Zeichen muss ein '(' sein.", schritte::sagt_warum},
    {"klammern", "Es muss so viele '(' wie ')' geben; ihre Reihenfolge wird nicht gepr\xFC" "ft.", schritte::sagt_warum},
    {"anzahlen", "Es muss genau eine Zahl mehr geben als Operatoren (+ - * /); in funkrech z\xE4hlen pi und e als Zahlen, ! und Funktionen z\xE4hlen nicht.", schritte::sagt_warum},
    {"abgelehnt", "Die erste Pr\xFC" "fung, die scheitert, meldet ihren Fehler: der Ausdruck wird abgelehnt."},
    {"angenommen", "Besteht der Ausdruck alle drei Pr\xFC" "fungen, wird er angenommen."},
};
// clang-format on
inline constexpr const schritte::regel& erstes_zeichen = schritte::finde(liste, "erstes_zeichen");
inline constexpr const schritte::regel& klammern = schritte::finde(liste, "klammern");
inline constexpr const schritte::regel& anzahlen = schritte::finde(liste, "anzahlen");
inline constexpr const schritte::regel& abgelehnt = schritte::finde(liste, "abgelehnt");
inline constexpr const schritte::regel& angenommen = schritte::finde(liste, "angenommen");
}  // namespace check_ausdruck

namespace cnv_ausdruck {
// One rule to a line, as the page reads it.
// clang-format off
inline constexpr schritte::regel liste[] = {
    {"funktion", "sin, cos, tan oder cot wird zur\xFC" "ckgestellt: die Funktion wartet oben auf op.", nur_funkrech},
    {"konstante", "pi und e sind Zahlen: sie kommen sofort in die Ausgabe.", nur_funkrech},
    {"wort_uebergangen", "Ein Wort (sin, cos, tan, cot, pi, e) kennt infrech nicht: seine Buchstaben werden \xFC" "bergangen wie jedes Zeichen, das kein Token ist.", schritte::sagt_warum, nur_infrech},
    {"zahl", "Eine Zahl kommt sofort in die Ausgabe (auf ausdr und in den Postfix-Text)."},
    {"operator_wartet", "Ein Operator (+ - * / !) wird zur\xFC" "ckgestellt: er wartet oben auf op."},
    {"klammer_zu", "Ein ')' gibt den zuletzt zur\xFC" "ckgestellten Operator frei: er kommt in die Ausgabe.", schritte::sagt_warum},
    {"klammer_zu_leer", "Wartet kein Operator, meldet ein ')' den leeren Operatoren-Stack und bewirkt sonst nichts.", schritte::sagt_warum},
    {"klammer_auf", "Ein '(' bewirkt nichts: es wird \xFC" "bergangen wie jedes Zeichen, das keine Zahl, kein Operator und kein ')' ist.", schritte::sagt_warum},
    {"umdrehen", "Am Ende wird ausdr umgedreht auf s gelegt, das erste Element der Folge oben; was noch auf op wartet, wird verworfen."},
};
// clang-format on
inline constexpr const schritte::regel& funktion = schritte::finde(liste, "funktion");
inline constexpr const schritte::regel& konstante = schritte::finde(liste, "konstante");
inline constexpr const schritte::regel& wort_uebergangen =
    schritte::finde(liste, "wort_uebergangen");
inline constexpr const schritte::regel& zahl = schritte::finde(liste, "zahl");
inline constexpr const schritte::regel& operator_wartet = schritte::finde(liste, "operator_wartet");
inline constexpr const schritte::regel& klammer_zu = schritte::finde(liste, "klammer_zu");
inline constexpr const schritte::regel& klammer_zu_leer = schritte::finde(liste, "klammer_zu_leer");
inline constexpr const schritte::regel& klammer_auf = schritte::finde(liste, "klammer_auf");
inline constexpr const schritte::regel& umdrehen = schritte::finde(liste, "umdrehen");
}  // namespace cnv_ausdruck

namespace calc_ausdruck {
// One rule to a line, as the page reads it.
// clang-format off
inline constexpr schritte::regel liste[] = {
    {"zahl", "Eine Zahl kommt oben auf den Stapel st."},
    {"rechnen", "Ein Operator (+ - * /) nimmt zwei Werte von st, der obere ist der rechte Operand, der untere der linke; das Ergebnis kommt oben auf st."},
    {"durch_null", "Ist der Teiler 0, werden beide Fehlermeldungen geschrieben, und die Auswertung endet ohne Ergebnis.", schritte::sagt_warum},
    {"funktion", "sin, cos, tan und cot nehmen den obersten Wert von st und legen ihren Wert ab (im Bogenma\xDF).", nur_funkrech},
    {"fakultaet", "! nimmt den obersten Wert von st und legt die Fakult\xE4t seines ganzzahligen Teils ab."},
    {"operand_fehlt", "Liegen auf st weniger Werte, als der Operator nimmt, z\xE4hlt jeder fehlende Operand als 0 (zuerst fehlt der linke).", schritte::sagt_warum},
    {"unbekannt", "Ein unbekanntes Element wird gemeldet und verworfen."},
    {"ergebnis", "Ist die Folge abgearbeitet, ist der oberste Wert von st das Ergebnis."},
    {"nicht_verwendet", "Was dann noch unter dem Ergebnis liegt oder vorher liegen blieb, z\xE4hlt nicht: es wird verworfen."},
};
// clang-format on
inline constexpr const schritte::regel& zahl = schritte::finde(liste, "zahl");
inline constexpr const schritte::regel& rechnen = schritte::finde(liste, "rechnen");
inline constexpr const schritte::regel& durch_null = schritte::finde(liste, "durch_null");
inline constexpr const schritte::regel& funktion = schritte::finde(liste, "funktion");
inline constexpr const schritte::regel& fakultaet = schritte::finde(liste, "fakultaet");
inline constexpr const schritte::regel& operand_fehlt = schritte::finde(liste, "operand_fehlt");
inline constexpr const schritte::regel& unbekannt = schritte::finde(liste, "unbekannt");
inline constexpr const schritte::regel& ergebnis = schritte::finde(liste, "ergebnis");
inline constexpr const schritte::regel& nicht_verwendet = schritte::finde(liste, "nicht_verwendet");
}  // namespace calc_ausdruck

inline constexpr schritte::stufe_regeln alle[] = {
    {"check_ausdruck", check_ausdruck::liste},
    {"cnv_ausdruck", cnv_ausdruck::liste},
    {"calc_ausdruck", calc_ausdruck::liste},
};

}  // namespace infix::regeln
