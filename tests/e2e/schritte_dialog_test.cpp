// --schritte: the steps of each stage on standard error, as one table for the
// whole run or as one JSON object per step, while standard output and the
// exit status stay as without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "lauf.h"
#include "pruefen/schritte_regeln.h"

namespace {

// Runs the built programs and compares the step reports they write on standard error with literal
// tables, with each other and with a run without steps. A test hands a line to testlauf::starte
// and compares the captured text, or turns it to "\n" line ends with als_lf and lets
// pruefen::json_lesen fill a vector of rows, whose fields and rules are then checked. json_zeilen
// and zeile_nr wrap that second path for the tests that look at rows. The fault report follows the
// steps on the same stream, so it is cut off before the rows are read.
struct zeile {
    // The name serves twice: testlauf::pfad turns it into the path of the binary, and SCOPED_TRACE
    // prints it when a case fails.
    std::string_view programm;
    // The whole of standard input, so a typed line carries its own "\n" here. For postrech it is
    // empty: that program works on its built-in text 598+46**7+*.
    std::string_view eingabe;
    // The expected table with "\n" line ends and without the fault report. The test appends the
    // report and converts the line ends afterwards, so neither belongs in this text.
    std::string_view schritte;
    std::string_view fault;  // the fault that ends the run, or empty
};

// A hex escape in a C++ literal swallows every hex digit after it, so the strings are split
// wherever a digit or a letter from a to f follows: "\xBB" "5" is two characters, while "\xBB5"
// would be one value too large for a char. The codes are Latin-1: \xBB and \xAB enclose the token
// a row is about, \xA6 marks how far the text is read where a row has no single token. A column is
// as wide as its widest entry in the run, so changing an input can move every row of its table.
const zeile faelle[] = {
    {"postrech", "",
     " Nr  Stufe           Regel    Vorgang                         Eingabe       Stapel (unten "
     "... oben)\n"
     "  1  calc_ausdruck   zahl     '5': Zahl abgelegt              \xBB"
     "5\xAB"
     "98+46**7+* st: 5\n"
     "  2  calc_ausdruck   zahl     '9': Zahl abgelegt              5\xBB"
     "9\xAB"
     "8+46**7+* st: 5 9\n"
     "  3  calc_ausdruck   zahl     '8': Zahl abgelegt              59\xBB"
     "8\xAB+46**7+* st: 5 9 8\n"
     "  4  calc_ausdruck   rechnen  '+': 9 + 8 = 17                 598\xBB+\xAB"
     "46**7+* st: 5 17 (2 weg)\n"
     "  5  calc_ausdruck   zahl     '4': Zahl abgelegt              598+\xBB"
     "4\xAB"
     "6**7+* st: 5 17 4\n"
     "  6  calc_ausdruck   zahl     '6': Zahl abgelegt              598+4\xBB"
     "6\xAB**7+* st: 5 17 4 6\n"
     "  7  calc_ausdruck   rechnen  '*': 4 * 6 = 24                 598+46\xBB*\xAB*7+* st: 5 17 "
     "24 (2 weg)\n"
     "  8  calc_ausdruck   rechnen  '*': 17 * 24 = 408              598+46*\xBB*\xAB"
     "7+* st: 5 408 (2 weg)\n"
     "  9  calc_ausdruck   zahl     '7': Zahl abgelegt              598+46**\xBB"
     "7\xAB+* st: 5 408 7\n"
     " 10  calc_ausdruck   rechnen  '+': 408 + 7 = 415              598+46**7\xBB+\xAB* st: 5 415 "
     "(2 weg)\n"
     " 11  calc_ausdruck   rechnen  '*': 5 * 415 = 2075             598+46**7+\xBB*\xAB st: 2075 "
     "(2 weg)\n"
     " 12  calc_ausdruck   ergebnis Ergebnis 2075 vom Stapel                      st: leer (1 "
     "weg)\n",
     ""},
    // The road of one request through funkrech.
    {"funkrech", "((2+3)*4)\n",
     " Nr  Stufe           Regel           Vorgang                         Eingabe       Stapel "
     "(unten ... oben)\n"
     "  1  check_ausdruck  erstes_zeichen  erstes Zeichen '('              \xBB(\xAB(2+3)*4)\n"
     "                                     Grund: vorn steht '('\n"
     "  2  check_ausdruck  klammern        Klammern: 2 '(' und 2 ')'       ((2+3)*4)\xA6\n"
     "                                     Grund: 2 '(' und 2 ')': gleich viele\n"
     "  3  check_ausdruck  anzahlen        3 Zahlen, 2 Operatoren          ((2+3)*4)\xA6\n"
     "                                     Grund: Zahlen 3 = Operatoren 2 + 1\n"
     "  4  check_ausdruck  angenommen      angenommen\n"
     "  5  cnv_ausdruck    klammer_auf     '(' \xFC"
     "bergangen                  \xBB(\xAB(2+3)*4)   op: leer         ausdr: leer\n"
     "                                     Grund: '(' wird \xFC"
     "bergangen\n"
     "  6  cnv_ausdruck    klammer_auf     '(' \xFC"
     "bergangen                  (\xBB(\xAB"
     "2+3)*4)   op: leer         ausdr: leer\n"
     "                                     Grund: '(' wird \xFC"
     "bergangen\n"
     "  7  cnv_ausdruck    zahl            Zahl [2] geschrieben            ((\xBB"
     "2\xAB+3)*4)   op: leer         ausdr: 2\n"
     "  8  cnv_ausdruck    operator_wartet '+' wartet                      ((2\xBB+\xAB"
     "3)*4)   op: +            ausdr: 2\n"
     "  9  cnv_ausdruck    zahl            Zahl [3] geschrieben            ((2+\xBB"
     "3\xAB)*4)   op: +            ausdr: 2 3\n"
     " 10  cnv_ausdruck    klammer_zu      ')' gibt '+' frei               ((2+3\xBB)\xAB*4)   op: "
     "leer (1 weg) ausdr: 2 3 +\n"
     "                                     Grund: ')' gibt das zuletzt zur\xFC"
     "ckgestellte '+' frei\n"
     " 11  cnv_ausdruck    operator_wartet '*' wartet                      ((2+3)\xBB*\xAB"
     "4)   op: *            ausdr: 2 3 +\n"
     " 12  cnv_ausdruck    zahl            Zahl [4] geschrieben            ((2+3)*\xBB"
     "4\xAB)   op: *            ausdr: 2 3 + 4\n"
     " 13  cnv_ausdruck    klammer_zu      ')' gibt '*' frei               ((2+3)*4\xBB)\xAB   op: "
     "leer (1 weg) ausdr: 2 3 + 4 *\n"
     "                                     Grund: ')' gibt das zuletzt zur\xFC"
     "ckgestellte '*' frei\n"
     " 14  cnv_ausdruck    umdrehen        Folge umgedreht \xFC"
     "bergeben       ((2+3)*4)\xA6    s: * 4 + 3 2    op: leer         ausdr: leer (5 weg)\n"
     " 15  calc_ausdruck   zahl            Zahl 2 abgelegt                 \xBB[2]\xAB[3]+[4]* st: "
     "2\n"
     " 16  calc_ausdruck   zahl            Zahl 3 abgelegt                 [2]\xBB[3]\xAB+[4]* st: "
     "2 3\n"
     " 17  calc_ausdruck   rechnen         2 + 3 = 5                       [2][3]\xBB+\xAB[4]* st: "
     "5 (2 weg)\n"
     " 18  calc_ausdruck   zahl            Zahl 4 abgelegt                 [2][3]+\xBB[4]\xAB* st: "
     "5 4\n"
     " 19  calc_ausdruck   rechnen         5 * 4 = 20                      [2][3]+[4]\xBB*\xAB st: "
     "20 (2 weg)\n"
     " 20  calc_ausdruck   ergebnis        Ergebnis 20 vom Stapel                        st: leer "
     "(1 weg)\n",
     ""},
    {"direktrech", "2*(3+4)-3!\n",
     " Nr  Stufe           Regel           Vorgang                           Eingabe      Stapel "
     "(unten ... oben)\n"
     "  1  check_ausdruck  klammern        Klammern: 1 '(' und 1 ')'         2*(3+4)-3!\xA6\n"
     "                                     Grund: 1 '(' und 1 ')': gleich viele\n"
     "  2  check_ausdruck  anzahlen        4 Zahlen, 3 Operatoren            2*(3+4)-3!\xA6\n"
     "                                     Grund: Zahlen 4 = Operatoren 3 + 1\n"
     "  3  check_ausdruck  weiter          Text: 2*(3+4)-3!                  2*(3+4)-3!\xA6\n"
     "  4  format_string   leerzeichen     Text: 2*(3+4)-3!                  2*(3+4)-3!\xA6\n"
     "  5  check_brackets  kein_paar       kein Klammerpaar umschlie\xDFt alles 2*(3+4)-3!\xA6\n"
     "                                     Grund: vorn steht kein '('\n"
     "  6  parse           zerlegen        10 Token, das erste oben          2*(3+4)-3!\xA6  arg: "
     "! 3 - ) 4 + 3 ( * 2\n"
     "  7  calc_ausdruck   zahl            Zahl 2 abgelegt                   \xBB"
     "2\xAB*(3+4)-3! od: 2            ot: leer         Ebene: 0        wartend: 0\n"
     "  8  calc_ausdruck   operator_wartet '*' wartet                        2\xBB*\xAB(3+4)-3! "
     "od: 2            ot: *            Ebene: 0        wartend: 1\n"
     "                                     Grund: '*' darf warten: auf Ebene 0 wartet noch kein "
     "Operator\n"
     "  9  calc_ausdruck   klammer_auf     '(' \xF6"
     "ffnet eine Ebene             2*\xBB(\xAB"
     "3+4)-3! od: 2            ot: *            Ebene: 1        wartend: 0\n"
     " 10  calc_ausdruck   zahl            Zahl 3 abgelegt                   2*(\xBB"
     "3\xAB+4)-3! od: 2 3          ot: *            Ebene: 1        wartend: 0\n"
     " 11  calc_ausdruck   operator_wartet '+' wartet                        2*(3\xBB+\xAB"
     "4)-3! od: 2 3          ot: * +          Ebene: 1        wartend: 1\n"
     "                                     Grund: '+' darf warten: auf Ebene 1 wartet noch kein "
     "Operator\n"
     " 12  calc_ausdruck   zahl            Zahl 4 abgelegt                   2*(3+\xBB"
     "4\xAB)-3! od: 2 3 4        ot: * +          Ebene: 1        wartend: 1\n"
     " 13  one_step        rechnen         3 + 4 = 7                         2*(3+4)\xA6-3!  od: 2 "
     "7 (2 weg)  ot: * (1 weg)    Ebene: 1        wartend: 0\n"
     "                                     Grund: ')' schlie\xDFt Ebene 1: jeder Operator, der auf "
     "ihr wartet, wird angewandt\n"
     " 14  calc_ausdruck   klammer_zu      ')' schlie\xDFt die Ebene            2*(3+4\xBB)\xAB-3! "
     "od: 2 7          ot: *            Ebene: 0        wartend: 1\n"
     " 15  calc_ausdruck   erst_anwenden   '-' noch nicht zugelassen         2*(3+4)\xBB-\xAB"
     "3! od: 2 7          ot: *            Ebene: 0        wartend: 1\n"
     "                                     Grund: '-' darf noch nicht warten: oben auf ot liegt "
     "'*' (Rang 2 > 1)\n"
     " 16  one_step        rechnen         2 * 7 = 14                        2*(3+4)-\xA6"
     "3!  od: 14 (2 weg)   ot: leer (1 weg) Ebene: 0        wartend: 0\n"
     "                                     Grund: '-' darf noch nicht warten: erst wird '*' "
     "angewandt\n"
     " 17  calc_ausdruck   operator_wartet '-' wartet                        2*(3+4)\xBB-\xAB"
     "3! od: 14           ot: -            Ebene: 0        wartend: 1\n"
     "                                     Grund: '-' darf warten: auf Ebene 0 wartet noch kein "
     "Operator\n"
     " 18  calc_ausdruck   zahl            Zahl 3 abgelegt                   2*(3+4)-\xBB"
     "3\xAB! od: 14 3         ot: -            Ebene: 0        wartend: 1\n"
     " 19  calc_ausdruck   operator_wartet '!' wartet                        2*(3+4)-3\xBB!\xAB "
     "od: 14 3         ot: - !          Ebene: 0        wartend: 2\n"
     "                                     Grund: '!' darf warten: oben auf ot liegt '-' (Rang 1 < "
     "3)\n"
     " 20  one_step        fakultaet       3! = 6                            2*(3+4)-3!\xA6  od: "
     "14 6 (1 weg) ot: - (1 weg)    Ebene: 0        wartend: 1\n"
     "                                     Grund: der Text ist zu Ende: jeder wartende Operator "
     "wird angewandt, der oberste zuerst\n"
     " 21  one_step        rechnen         14 - 6 = 8                        2*(3+4)-3!\xA6  od: 8 "
     "(2 weg)    ot: leer (1 weg) Ebene: 0        wartend: 0\n"
     "                                     Grund: der Text ist zu Ende: jeder wartende Operator "
     "wird angewandt, der oberste zuerst\n"
     " 22  calc_ausdruck   ergebnis        Ergebnis 8 vom Stapel                          od: leer "
     "(1 weg) Ebene: 0        wartend: 0\n",
     ""},
    // A wide entry widens its column for the whole run: ot stays in line.
    {"direktrech", "2*(3+pi/2)\n",
     " Nr  Stufe           Regel           Vorgang                           Eingabe      Stapel "
     "(unten ... oben)\n"
     "  1  check_ausdruck  klammern        Klammern: 1 '(' und 1 ')'         2*(3+pi/2)\xA6\n"
     "                                     Grund: 1 '(' und 1 ')': gleich viele\n"
     "  2  check_ausdruck  anzahlen        4 Zahlen, 3 Operatoren            2*(3+pi/2)\xA6\n"
     "                                     Grund: Zahlen 4 = Operatoren 3 + 1\n"
     "  3  check_ausdruck  weiter          Text: 2*(3+pi/2)                  2*(3+pi/2)\xA6\n"
     "  4  format_string   leerzeichen     Text: 2*(3+pi/2)                  2*(3+pi/2)\xA6\n"
     "  5  check_brackets  kein_paar       kein Klammerpaar umschlie\xDFt alles 2*(3+pi/2)\xA6\n"
     "                                     Grund: vorn steht kein '('\n"
     "  6  parse           zerlegen        9 Token, das erste oben           2*(3+pi/2)\xA6  arg: "
     ") 2 / 3.141593 + 3 ( * 2\n"
     "  7  calc_ausdruck   zahl            Zahl 2 abgelegt                   \xBB"
     "2\xAB*(3+pi/2) od: 2                    ot: leer         Ebene: 0        wartend: 0\n"
     "  8  calc_ausdruck   operator_wartet '*' wartet                        2\xBB*\xAB(3+pi/2) "
     "od: 2                    ot: *            Ebene: 0        wartend: 1\n"
     "                                     Grund: '*' darf warten: auf Ebene 0 wartet noch kein "
     "Operator\n"
     "  9  calc_ausdruck   klammer_auf     '(' \xF6"
     "ffnet eine Ebene             2*\xBB(\xAB"
     "3+pi/2) od: 2                    ot: *            Ebene: 1        wartend: 0\n"
     " 10  calc_ausdruck   zahl            Zahl 3 abgelegt                   2*(\xBB"
     "3\xAB+pi/2) od: 2 3                  ot: *            Ebene: 1        wartend: 0\n"
     " 11  calc_ausdruck   operator_wartet '+' wartet                        2*(3\xBB+\xABpi/2) "
     "od: 2 3                  ot: * +          Ebene: 1        wartend: 1\n"
     "                                     Grund: '+' darf warten: auf Ebene 1 wartet noch kein "
     "Operator\n"
     " 12  calc_ausdruck   zahl            Zahl 3.141593 abgelegt            2*(3+\xBBpi\xAB/2) "
     "od: 2 3 3.141593         ot: * +          Ebene: 1        wartend: 1\n"
     " 13  calc_ausdruck   operator_wartet '/' wartet                        2*(3+pi\xBB/\xAB"
     "2) od: 2 3 3.141593         ot: * + /        Ebene: 1        wartend: 2\n"
     "                                     Grund: '/' darf warten: oben auf ot liegt '+' (Rang 1 < "
     "2)\n"
     " 14  calc_ausdruck   zahl            Zahl 2 abgelegt                   2*(3+pi/\xBB"
     "2\xAB) od: 2 3 3.141593 2       ot: * + /        Ebene: 1        wartend: 2\n"
     " 15  one_step        rechnen         3.141593 / 2 = 1.570796           2*(3+pi/2)\xA6  od: 2 "
     "3 1.570796 (2 weg) ot: * + (1 weg)  Ebene: 1        wartend: 1\n"
     "                                     Grund: ')' schlie\xDFt Ebene 1: jeder Operator, der auf "
     "ihr wartet, wird angewandt\n"
     " 16  one_step        rechnen         3 + 1.570796 = 4.570796           2*(3+pi/2)\xA6  od: 2 "
     "4.570796 (2 weg)   ot: * (1 weg)    Ebene: 1        wartend: 0\n"
     "                                     Grund: ')' schlie\xDFt Ebene 1: jeder Operator, der auf "
     "ihr wartet, wird angewandt\n"
     " 17  calc_ausdruck   klammer_zu      ')' schlie\xDFt die Ebene            2*(3+pi/2\xBB)\xAB "
     "od: 2 4.570796           ot: *            Ebene: 0        wartend: 1\n"
     " 18  one_step        rechnen         2 * 4.570796 = 9.141593           2*(3+pi/2)\xA6  od: "
     "9.141593 (2 weg)     ot: leer (1 weg) Ebene: 0        wartend: 0\n"
     "                                     Grund: der Text ist zu Ende: jeder wartende Operator "
     "wird angewandt, der oberste zuerst\n"
     " 19  calc_ausdruck   ergebnis        Ergebnis 9.141593 vom Stapel                   od: leer "
     "(1 weg)         Ebene: 0        wartend: 0\n",
     ""},
    {"funkrech", "(1/0)\n",
     " Nr  Stufe           Regel           Vorgang                         Eingabe   Stapel (unten "
     "... oben)\n"
     "  1  check_ausdruck  erstes_zeichen  erstes Zeichen '('              \xBB(\xAB"
     "1/0)\n"
     "                                     Grund: vorn steht '('\n"
     "  2  check_ausdruck  klammern        Klammern: 1 '(' und 1 ')'       (1/0)\xA6\n"
     "                                     Grund: 1 '(' und 1 ')': gleich viele\n"
     "  3  check_ausdruck  anzahlen        2 Zahlen, 1 Operator            (1/0)\xA6\n"
     "                                     Grund: Zahlen 2 = Operatoren 1 + 1\n"
     "  4  check_ausdruck  angenommen      angenommen\n"
     "  5  cnv_ausdruck    klammer_auf     '(' \xFC"
     "bergangen                  \xBB(\xAB"
     "1/0)   op: leer         ausdr: leer\n"
     "                                     Grund: '(' wird \xFC"
     "bergangen\n"
     "  6  cnv_ausdruck    zahl            Zahl [1] geschrieben            (\xBB"
     "1\xAB/0)   op: leer         ausdr: 1\n"
     "  7  cnv_ausdruck    operator_wartet '/' wartet                      (1\xBB/\xAB"
     "0)   op: /            ausdr: 1\n"
     "  8  cnv_ausdruck    zahl            Zahl [0] geschrieben            (1/\xBB"
     "0\xAB)   op: /            ausdr: 1 0\n"
     "  9  cnv_ausdruck    klammer_zu      ')' gibt '/' frei               (1/0\xBB)\xAB   op: "
     "leer (1 weg) ausdr: 1 0 /\n"
     "                                     Grund: ')' gibt das zuletzt zur\xFC"
     "ckgestellte '/' frei\n"
     " 10  cnv_ausdruck    umdrehen        Folge umgedreht \xFC"
     "bergeben       (1/0)\xA6    s: / 0 1        op: leer         ausdr: leer (3 weg)\n"
     " 11  calc_ausdruck   zahl            Zahl 1 abgelegt                 \xBB[1]\xAB[0]/ st: 1\n"
     " 12  calc_ausdruck   zahl            Zahl 0 abgelegt                 [1]\xBB[0]\xAB/ st: 1 "
     "0\n"
     " 13  calc_ausdruck   durch_null      1 / 0: Division durch Null      [1][0]\xBB/\xAB st: "
     "leer (2 weg)\n"
     "                                     Grund: der Teiler ist 0\n",
     ""},
    // The steps end with the operation that faulted, and the report follows.
    {"funkrech", "(2+(35!))\n",
     " Nr  Stufe           Regel           Vorgang                         Eingabe     Stapel "
     "(unten ... oben)\n"
     "  1  check_ausdruck  erstes_zeichen  erstes Zeichen '('              \xBB(\xAB"
     "2+(35!))\n"
     "                                     Grund: vorn steht '('\n"
     "  2  check_ausdruck  klammern        Klammern: 2 '(' und 2 ')'       (2+(35!))\xA6\n"
     "                                     Grund: 2 '(' und 2 ')': gleich viele\n"
     "  3  check_ausdruck  anzahlen        2 Zahlen, 1 Operator            (2+(35!))\xA6\n"
     "                                     Grund: Zahlen 2 = Operatoren 1 + 1\n"
     "  4  check_ausdruck  angenommen      angenommen\n"
     "  5  cnv_ausdruck    klammer_auf     '(' \xFC"
     "bergangen                  \xBB(\xAB"
     "2+(35!)) op: leer         ausdr: leer\n"
     "                                     Grund: '(' wird \xFC"
     "bergangen\n"
     "  6  cnv_ausdruck    zahl            Zahl [2] geschrieben            (\xBB"
     "2\xAB+(35!)) op: leer         ausdr: 2\n"
     "  7  cnv_ausdruck    operator_wartet '+' wartet                      (2\xBB+\xAB(35!)) op: + "
     "           ausdr: 2\n"
     "  8  cnv_ausdruck    klammer_auf     '(' \xFC"
     "bergangen                  (2+\xBB(\xAB"
     "35!)) op: +            ausdr: 2\n"
     "                                     Grund: '(' wird \xFC"
     "bergangen\n"
     "  9  cnv_ausdruck    zahl            Zahl [35] geschrieben           (2+(\xBB"
     "35\xAB!)) op: +            ausdr: 2 35\n"
     " 10  cnv_ausdruck    operator_wartet '!' wartet                      (2+(35\xBB!\xAB)) op: + "
     "!          ausdr: 2 35\n"
     " 11  cnv_ausdruck    klammer_zu      ')' gibt '!' frei               (2+(35!\xBB)\xAB) op: + "
     "(1 weg)    ausdr: 2 35 !\n"
     "                                     Grund: ')' gibt das zuletzt zur\xFC"
     "ckgestellte '!' frei\n"
     " 12  cnv_ausdruck    klammer_zu      ')' gibt '+' frei               (2+(35!)\xBB)\xAB op: "
     "leer (1 weg) ausdr: 2 35 ! +\n"
     "                                     Grund: ')' gibt das zuletzt zur\xFC"
     "ckgestellte '+' frei\n"
     " 13  cnv_ausdruck    umdrehen        Folge umgedreht \xFC"
     "bergeben       (2+(35!))\xA6  s: + ! 35 2     op: leer         ausdr: leer (4 weg)\n"
     " 14  calc_ausdruck   zahl            Zahl 2 abgelegt                 \xBB[2]\xAB[35]!+ st: "
     "2\n"
     " 15  calc_ausdruck   zahl            Zahl 35 abgelegt                [2]\xBB[35]\xAB!+ st: 2 "
     "35\n"
     " 16  calc_ausdruck   fakultaet       35!: Overflow                   [2][35]\xBB!\xAB+ st: 2 "
     "(1 weg)\n"
     "                                     Grund: Gleitkommafehler Overflow: das Ergebnis ist zu "
     "gro\xDF f\xFCr eine float-Zahl; das Programm endet mit Exit-Status 3\n",
     "Overflow"},
    {"direktrech", "1+2*35!\n",
     " Nr  Stufe           Regel           Vorgang                           Eingabe   Stapel "
     "(unten ... oben)\n"
     "  1  check_ausdruck  klammern        Klammern: 0 '(' und 0 ')'         1+2*35!\xA6\n"
     "                                     Grund: 0 '(' und 0 ')': gleich viele\n"
     "  2  check_ausdruck  anzahlen        3 Zahlen, 2 Operatoren            1+2*35!\xA6\n"
     "                                     Grund: Zahlen 3 = Operatoren 2 + 1\n"
     "  3  check_ausdruck  weiter          Text: 1+2*35!                     1+2*35!\xA6\n"
     "  4  format_string   leerzeichen     Text: 1+2*35!                     1+2*35!\xA6\n"
     "  5  check_brackets  kein_paar       kein Klammerpaar umschlie\xDFt alles 1+2*35!\xA6\n"
     "                                     Grund: vorn steht kein '('\n"
     "  6  parse           zerlegen        6 Token, das erste oben           1+2*35!\xA6  arg: ! "
     "35 * 2 + 1\n"
     "  7  calc_ausdruck   zahl            Zahl 1 abgelegt                   \xBB"
     "1\xAB+2*35! od: 1           ot: leer        Ebene: 0        wartend: 0\n"
     "  8  calc_ausdruck   operator_wartet '+' wartet                        1\xBB+\xAB"
     "2*35! od: 1           ot: +           Ebene: 0        wartend: 1\n"
     "                                     Grund: '+' darf warten: auf Ebene 0 wartet noch kein "
     "Operator\n"
     "  9  calc_ausdruck   zahl            Zahl 2 abgelegt                   1+\xBB"
     "2\xAB*35! od: 1 2         ot: +           Ebene: 0        wartend: 1\n"
     " 10  calc_ausdruck   operator_wartet '*' wartet                        1+2\xBB*\xAB"
     "35! od: 1 2         ot: + *         Ebene: 0        wartend: 2\n"
     "                                     Grund: '*' darf warten: oben auf ot liegt '+' (Rang 1 < "
     "2)\n"
     " 11  calc_ausdruck   zahl            Zahl 35 abgelegt                  1+2*\xBB"
     "35\xAB! od: 1 2 35      ot: + *         Ebene: 0        wartend: 2\n"
     " 12  calc_ausdruck   operator_wartet '!' wartet                        1+2*35\xBB!\xAB od: 1 "
     "2 35      ot: + * !       Ebene: 0        wartend: 3\n"
     "                                     Grund: '!' darf warten: oben auf ot liegt '*' (Rang 2 < "
     "3)\n"
     " 13  one_step        fakultaet       35!: Overflow                     1+2*35!\xA6  od: 1 2 "
     "(1 weg) ot: + * (1 weg) Ebene: 0        wartend: 2\n"
     "                                     Grund: Gleitkommafehler Overflow: das Ergebnis ist zu "
     "gro\xDF f\xFCr eine float-Zahl; das Programm endet mit Exit-Status 3\n",
     "Overflow"},
    // 5 * 1 = 5: od loses two entries and gains one, though it looks the same.
    {"direktrech", "5*1+0\n",
     " Nr  Stufe           Regel           Vorgang                           Eingabe Stapel (unten "
     "... oben)\n"
     "  1  check_ausdruck  klammern        Klammern: 0 '(' und 0 ')'         5*1+0\xA6\n"
     "                                     Grund: 0 '(' und 0 ')': gleich viele\n"
     "  2  check_ausdruck  anzahlen        3 Zahlen, 2 Operatoren            5*1+0\xA6\n"
     "                                     Grund: Zahlen 3 = Operatoren 2 + 1\n"
     "  3  check_ausdruck  weiter          Text: 5*1+0                       5*1+0\xA6\n"
     "  4  format_string   leerzeichen     Text: 5*1+0                       5*1+0\xA6\n"
     "  5  check_brackets  kein_paar       kein Klammerpaar umschlie\xDFt alles 5*1+0\xA6\n"
     "                                     Grund: vorn steht kein '('\n"
     "  6  parse           zerlegen        5 Token, das erste oben           5*1+0\xA6  arg: 0 + 1 "
     "* 5\n"
     "  7  calc_ausdruck   zahl            Zahl 5 abgelegt                   \xBB"
     "5\xAB*1+0 od: 5            ot: leer         Ebene: 0        wartend: 0\n"
     "  8  calc_ausdruck   operator_wartet '*' wartet                        5\xBB*\xAB"
     "1+0 od: 5            ot: *            Ebene: 0        wartend: 1\n"
     "                                     Grund: '*' darf warten: auf Ebene 0 wartet noch kein "
     "Operator\n"
     "  9  calc_ausdruck   zahl            Zahl 1 abgelegt                   5*\xBB"
     "1\xAB+0 od: 5 1          ot: *            Ebene: 0        wartend: 1\n"
     " 10  calc_ausdruck   erst_anwenden   '+' noch nicht zugelassen         5*1\xBB+\xAB"
     "0 od: 5 1          ot: *            Ebene: 0        wartend: 1\n"
     "                                     Grund: '+' darf noch nicht warten: oben auf ot liegt "
     "'*' (Rang 2 > 1)\n"
     " 11  one_step        rechnen         5 * 1 = 5                         5*1+\xA6"
     "0  od: 5 (2 weg)    ot: leer (1 weg) Ebene: 0        wartend: 0\n"
     "                                     Grund: '+' darf noch nicht warten: erst wird '*' "
     "angewandt\n"
     " 12  calc_ausdruck   operator_wartet '+' wartet                        5*1\xBB+\xAB"
     "0 od: 5            ot: +            Ebene: 0        wartend: 1\n"
     "                                     Grund: '+' darf warten: auf Ebene 0 wartet noch kein "
     "Operator\n"
     " 13  calc_ausdruck   zahl            Zahl 0 abgelegt                   5*1+\xBB"
     "0\xAB od: 5 0          ot: +            Ebene: 0        wartend: 1\n"
     " 14  one_step        rechnen         5 + 0 = 5                         5*1+0\xA6  od: 5 (2 "
     "weg)    ot: leer (1 weg) Ebene: 0        wartend: 0\n"
     "                                     Grund: der Text ist zu Ende: jeder wartende Operator "
     "wird angewandt, der oberste zuerst\n"
     " 15  calc_ausdruck   ergebnis        Ergebnis 5 vom Stapel                     od: leer (1 "
     "weg) Ebene: 0        wartend: 0\n",
     ""},
    // What the result leaves unused is said last: sin and * never met their ')'.
    {"funkrech", "((sin(pi/6)+cos(0))*3!)\n",
     " Nr  Stufe           Regel           Vorgang                         Eingabe                 "
     "  Stapel (unten ... oben)\n"
     "  1  check_ausdruck  erstes_zeichen  erstes Zeichen '('              "
     "\xBB(\xAB(sin(pi/6)+cos(0))*3!)\n"
     "                                     Grund: vorn steht '('\n"
     "  2  check_ausdruck  klammern        Klammern: 4 '(' und 4 ')'       "
     "((sin(pi/6)+cos(0))*3!)\xA6\n"
     "                                     Grund: 4 '(' und 4 ')': gleich viele\n"
     "  3  check_ausdruck  anzahlen        4 Zahlen, 3 Operatoren          "
     "((sin(pi/6)+cos(0))*3!)\xA6\n"
     "                                     Grund: Zahlen 4 = Operatoren 3 + 1\n"
     "  4  check_ausdruck  angenommen      angenommen\n"
     "  5  cnv_ausdruck    klammer_auf     '(' \xFC"
     "bergangen                  \xBB(\xAB(sin(pi/6)+cos(0))*3!) op: leer          ausdr: leer\n"
     "                                     Grund: '(' wird \xFC"
     "bergangen\n"
     "  6  cnv_ausdruck    klammer_auf     '(' \xFC"
     "bergangen                  (\xBB(\xABsin(pi/6)+cos(0))*3!) op: leer          ausdr: leer\n"
     "                                     Grund: '(' wird \xFC"
     "bergangen\n"
     "  7  cnv_ausdruck    funktion        'sin' wartet                    "
     "((\xBBsin\xAB(pi/6)+cos(0))*3!) op: sin           ausdr: leer\n"
     "  8  cnv_ausdruck    klammer_auf     '(' \xFC"
     "bergangen                  ((sin\xBB(\xABpi/6)+cos(0))*3!) op: sin           ausdr: leer\n"
     "                                     Grund: '(' wird \xFC"
     "bergangen\n"
     "  9  cnv_ausdruck    konstante       Konstante [pi] geschrieben      "
     "((sin(\xBBpi\xAB/6)+cos(0))*3!) op: sin           ausdr: 3.141593\n"
     " 10  cnv_ausdruck    operator_wartet '/' wartet                      ((sin(pi\xBB/\xAB"
     "6)+cos(0))*3!) op: sin /         ausdr: 3.141593\n"
     " 11  cnv_ausdruck    zahl            Zahl [6] geschrieben            ((sin(pi/\xBB"
     "6\xAB)+cos(0))*3!) op: sin /         ausdr: 3.141593 6\n"
     " 12  cnv_ausdruck    klammer_zu      ')' gibt '/' frei               "
     "((sin(pi/6\xBB)\xAB+cos(0))*3!) op: sin (1 weg)   ausdr: 3.141593 6 /\n"
     "                                     Grund: ')' gibt das zuletzt zur\xFC"
     "ckgestellte '/' frei\n"
     " 13  cnv_ausdruck    operator_wartet '+' wartet                      ((sin(pi/6)\xBB+\xAB"
     "cos(0))*3!) op: sin +         ausdr: 3.141593 6 /\n"
     " 14  cnv_ausdruck    funktion        'cos' wartet                    ((sin(pi/6)+\xBB"
     "cos\xAB(0))*3!) op: sin + cos     ausdr: 3.141593 6 /\n"
     " 15  cnv_ausdruck    klammer_auf     '(' \xFC"
     "bergangen                  ((sin(pi/6)+cos\xBB(\xAB"
     "0))*3!) op: sin + cos     ausdr: 3.141593 6 /\n"
     "                                     Grund: '(' wird \xFC"
     "bergangen\n"
     " 16  cnv_ausdruck    zahl            Zahl [0] geschrieben            ((sin(pi/6)+cos(\xBB"
     "0\xAB))*3!) op: sin + cos     ausdr: 3.141593 6 / 0\n"
     " 17  cnv_ausdruck    klammer_zu      ')' gibt 'cos' frei             "
     "((sin(pi/6)+cos(0\xBB)\xAB)*3!) op: sin + (1 weg) ausdr: 3.141593 6 / 0 cos\n"
     "                                     Grund: ')' gibt das zuletzt zur\xFC"
     "ckgestellte 'cos' frei\n"
     " 18  cnv_ausdruck    klammer_zu      ')' gibt '+' frei               "
     "((sin(pi/6)+cos(0)\xBB)\xAB*3!) op: sin (1 weg)   ausdr: 3.141593 6 / 0 cos +\n"
     "                                     Grund: ')' gibt das zuletzt zur\xFC"
     "ckgestellte '+' frei\n"
     " 19  cnv_ausdruck    operator_wartet '*' wartet                      "
     "((sin(pi/6)+cos(0))\xBB*\xAB"
     "3!) op: sin *         ausdr: 3.141593 6 / 0 cos +\n"
     " 20  cnv_ausdruck    zahl            Zahl [3] geschrieben            ((sin(pi/6)+cos(0))*\xBB"
     "3\xAB!) op: sin *         ausdr: 3.141593 6 / 0 cos + 3\n"
     " 21  cnv_ausdruck    operator_wartet '!' wartet                      "
     "((sin(pi/6)+cos(0))*3\xBB!\xAB) op: sin * !       ausdr: 3.141593 6 / 0 cos + 3\n"
     " 22  cnv_ausdruck    klammer_zu      ')' gibt '!' frei               "
     "((sin(pi/6)+cos(0))*3!\xBB)\xAB op: sin * (1 weg) ausdr: 3.141593 6 / 0 cos + 3 !\n"
     "                                     Grund: ')' gibt das zuletzt zur\xFC"
     "ckgestellte '!' frei\n"
     " 23  cnv_ausdruck    umdrehen        Folge umgedreht \xFC"
     "bergeben       ((sin(pi/6)+cos(0))*3!)\xA6  s: ! 3 + cos 0 / 6 3.141593 op: sin *         "
     "ausdr: leer (8 weg)\n"
     "                                     Grund: 'sin' und '*' haben kein eigenes ')': bleiben "
     "auf op und werden verworfen\n"
     " 24  calc_ausdruck   zahl            Zahl 3.141593 abgelegt          "
     "\xBB[pi]\xAB[6]/[0]cos+[3]!     st: 3.141593\n"
     " 25  calc_ausdruck   zahl            Zahl 6 abgelegt                 "
     "[pi]\xBB[6]\xAB/[0]cos+[3]!     st: 3.141593 6\n"
     " 26  calc_ausdruck   rechnen         3.141593 / 6 = 0.523599         "
     "[pi][6]\xBB/\xAB[0]cos+[3]!     st: 0.523599 (2 weg)\n"
     " 27  calc_ausdruck   zahl            Zahl 0 abgelegt                 [pi][6]/\xBB[0]\xAB"
     "cos+[3]!     st: 0.523599 0\n"
     " 28  calc_ausdruck   funktion        cos 0 = 1                       [pi][6]/[0]\xBB"
     "cos\xAB+[3]!     st: 0.523599 1 (1 weg)\n"
     " 29  calc_ausdruck   rechnen         0.523599 + 1 = 1.523599         "
     "[pi][6]/[0]cos\xBB+\xAB[3]!     st: 1.523599 (2 weg)\n"
     " 30  calc_ausdruck   zahl            Zahl 3 abgelegt                 "
     "[pi][6]/[0]cos+\xBB[3]\xAB!     st: 1.523599 3\n"
     " 31  calc_ausdruck   fakultaet       3! = 6                          "
     "[pi][6]/[0]cos+[3]\xBB!\xAB     st: 1.523599 6 (1 weg)\n"
     " 32  calc_ausdruck   ergebnis        Ergebnis 6 vom Stapel                                   "
     "  st: 1.523599 (1 weg)\n"
     " 33  calc_ausdruck   nicht_verwendet nicht verwendet: op: sin *; st: 1.523599\n",
     ""},
};

// Two runs per case, alike but for the option. The table is compared as one string with a literal,
// so a single blank too many fails it; standard output is not spelled out here but taken from the
// run without steps, which keeps this test to the claim that the option changes standard error
// alone.
TEST(Steps, TableOnStandardErrorOutputUnchanged) {
    for (const zeile& z : faelle) {
        SCOPED_TRACE(z.programm);
        // Both runs use the same path, so the option is the one thing that differs between them.
        std::string p = testlauf::pfad(z.programm);
        testlauf::ergebnis ohne = testlauf::starte(p, z.eingabe);
        testlauf::ergebnis mit = testlauf::starte(p, z.eingabe, {"--schritte"});
        // (1/0) has an empty fault although it yields no result: the division by zero is a message
        // of the program on standard output with exit status 0, not a floating-point fault with a
        // report.
        std::string report = z.fault.empty() ? "" : testlauf::fault(z.fault);
        // The report comes directly behind the last row. For (2+(35!)) that is the row "35!:
        // Overflow" with its reason, then the text of testlauf::fault. The whole is converted at
        // once, since the captured bytes have the platform's line ends.
        EXPECT_EQ(mit.err, testlauf::zeilen(std::string(z.schritte) + report));
        // Without the option standard error must hold nothing but the report, and nothing at all
        // where no fault occurs. This catches steps that are written although nobody asked for
        // them.
        EXPECT_EQ(ohne.err, testlauf::zeilen(report));
        EXPECT_EQ(mit.out, ohne.out);
        EXPECT_EQ(mit.status, ohne.status);
        // The comparison above would also pass if both runs ended with the same wrong status, so
        // the number itself is fixed here: 3 after a fault, otherwise 0, which includes the
        // division by zero.
        EXPECT_EQ(mit.status, z.fault.empty() ? 0 : 3);
    }
}

// --schritte=tabelle names the table explicitly.
TEST(Steps, TableByName) {
    // The expression uses brackets, ranks and a factorial, so its table has rows of several
    // stages; the first test in this file already fixes that table byte for byte, and comparing
    // the two spellings of the option is enough here.
    std::string p = testlauf::pfad("direktrech");
    testlauf::ergebnis kurz = testlauf::starte(p, "2*(3+4)-3!\n", {"--schritte"});
    testlauf::ergebnis lang = testlauf::starte(p, "2*(3+4)-3!\n", {"--schritte=tabelle"});
    // Both texts come from the same platform, so they are compared raw, without als_lf.
    EXPECT_EQ(lang.err, kurz.err);
    EXPECT_EQ(lang.out, kurz.out);
    EXPECT_EQ(lang.status, 0);
}

// The platform's line ends as "\n", the form the readers take.
std::string als_lf(std::string_view s) {
    // Whatever testlauf::zeilen makes of a single "\n" is taken as the line end to look for. It
    // must not be empty: starts_with would then match everywhere, i would grow by 0 and the loop
    // would not end.
    std::string ende = testlauf::zeilen("\n");
    std::string r;
    // The header has no increment because the step depends on what was found. With "\r\n" as the
    // line end, "a\r\nb" is read at i = 0, 1 and 3 and gives "a\nb"; with "\n" the text comes out
    // as it went in.
    for (std::size_t i = 0; i < s.size();) {
        // The loop condition keeps i below the size, so substr cannot throw. Where fewer
        // characters are left than a line end has, starts_with is false, and a lone "\r" at the
        // end is copied like any other character.
        if (s.substr(i).starts_with(ende)) {
            r += '\n';
            i += ende.size();
        } else {
            r += s[i++];
        }
    }
    return r;
}

// 50 constants and 49 operators fill the line: the row of parse lists all 99
// tokens, the longest stack column a line can bring.
std::string laengste_zeile() {
    // The constant e is a token of a single character, so tokens and characters come out equal: 1
    // + 49 * 2 = 99, the number of characters a program reads from a line. A longer text would be
    // cut and the number of tokens would stay at 99.
    std::string eingabe = "e";
    for (int i = 0; i < 49; ++i)
        eingabe += "*e";
    // The "\n" is the hundredth character and belongs to no token. Since it is already included
    // here, a caller that adds line ends itself has to check for it first.
    return eingabe + "\n";
}

// Both forms come from the same rows: for each run the JSON lines read back
// as steps, and the table shows exactly those steps, field by field and row
// by row; standard output and the status are those of a run without steps.
TEST(Steps, JsonAndTableShowTheSameRows) {
    // The round brackets matter: they ask for 99 copies of 'e'. With braces the initializer-list
    // constructor would be chosen and give a string of two characters, the one with code 99 and
    // 'e'.
    std::string lauter_e(99, 'e');
    lauter_e += '\n';
    struct lauf {
        std::string_view programm;
        std::string eingabe;
        // The name of the fault or empty. Three expectations hang on it: the report at the end of
        // standard error, the exit status, and whether regeln_passen is told that a fault ended
        // the run.
        std::string_view fault;
    };
    // The lines are chosen for how runs end as well as for what they compute: a result, a refusal
    // by the check, a division by zero, a fault in an operation and a fault while the result is
    // written. The line with the quote, the backslash, the \xE4 and the tab needs escapes in JSON
    // but stands raw in the table, so both forms must lead back to the same characters.
    const lauf faelle[] = {
        {"postrech", "", ""},
        {"infrech", "((1+2)*3!)\n", ""},
        {"funkrech", "((2+3)*(sin(pi/2)))\n", ""},
        {"funkrech", "((2+3)\n", ""},
        {"funkrech", "2+3\n", ""},
        {"funkrech", "(1/0)\n", ""},
        {"funkrech", "(2+(35!))\n", "Overflow"},
        {"direktrech", "2*(3+sin(pi/2))-3!/4\n", ""},
        {"direktrech", "(1+2)\n", ""},
        {"direktrech", ")1+2(\n", ""},
        {"direktrech", "2*\"\\\xE4\t1\n", ""},
        {"direktrech", "cot(0)\n", "Divide by 0"},
        // The NaN of a huge sine faults only where the result is written.
        {"direktrech", "sin(99999999999999999)\n", "Domain"},
        {"direktrech", laengste_zeile(), ""},
        // The longest list of what was left unused: 49 values under the result.
        {"direktrech", lauter_e, ""},
    };
    // Three separate runs per line: one without steps as the measure for output and status, one
    // for each form. The programs keep nothing between runs that this test relies on, so the two
    // forms can be compared although they come from different processes.
    for (const lauf& l : faelle) {
        SCOPED_TRACE(std::string(l.programm) + " " + l.eingabe);
        std::string p = testlauf::pfad(l.programm);
        testlauf::ergebnis ohne = testlauf::starte(p, l.eingabe);
        testlauf::ergebnis tabelle = testlauf::starte(p, l.eingabe, {"--schritte"});
        testlauf::ergebnis json = testlauf::starte(p, l.eingabe, {"--schritte=json"});
        // The table form is compared with the plain run in the first test of this file; this line
        // and the next say the same of the JSON form.
        EXPECT_EQ(json.out, ohne.out);
        EXPECT_EQ(json.status, ohne.status);
        // Fixes the number itself, as agreement between two runs says nothing about its value.
        EXPECT_EQ(json.status, l.fault.empty() ? 0 : 3);
        // The fault report stays the last word, after the steps.
        std::string bericht = l.fault.empty() ? "" : testlauf::zeilen(testlauf::fault(l.fault));
        // This has to be an ASSERT: the code below subtracts the length of the report from the
        // length of the text, and with a text shorter than the report the unsigned difference
        // would wrap to a huge size for resize. For a run without a fault bericht is empty, and
        // ends_with holds for any text.
        ASSERT_TRUE(json.err.ends_with(bericht)) << json.err;
        ASSERT_TRUE(tabelle.err.ends_with(bericht)) << tabelle.err;
        // Cuts off the report so that nothing but rows is left for the readers. It must happen
        // before als_lf, because bericht has the platform's line ends and its length fits the raw
        // text alone.
        json.err.resize(json.err.size() - bericht.size());
        tabelle.err.resize(tabelle.err.size() - bericht.size());

        // Declared inside the loop, so each line starts with no rows and no message from the line
        // before it.
        std::vector<pruefen::ein_schritt> schritte;
        std::string fehler;
        // json_lesen hands back the rows in schritte and the reason for a failure in fehler. What
        // follows works on those rows, so the test stops here if they cannot be read, and the
        // remaining lines are not run.
        ASSERT_TRUE(pruefen::json_lesen(als_lf(json.err), schritte, fehler)) << fehler;
        // Guards against a hollow success: if a program wrote no steps in either form, there would
        // be nothing left for the comparisons below to disagree about.
        EXPECT_FALSE(schritte.empty());
        // The table is measured against the rows read from JSON and not against a literal, so new
        // lines can be added to faelle without writing out their tables.
        EXPECT_TRUE(pruefen::tabelle_passt(als_lf(tabelle.err), schritte, fehler)) << fehler << "\n"
                                                                                   << tabelle.err;
        // Agreement of both forms does not show that the rows are right, as both could carry the
        // same mistake. So the rows are also held against the rule tables of the program, with the
        // flag telling whether a fault ended the run.
        EXPECT_TRUE(pruefen::regeln_passen(pruefen::regeln_von(l.programm), schritte,
                                           !l.fault.empty(), fehler))
            << fehler;
    }
}

// Every row that reads carries its stage's text and how far it has read:
// positions never fall within a stage, a row about one token marks the token
// it names, each number, operator and bracket row has one, and a run that
// reaches its result has read each stage's text to its end. Every row keeps
// the rules of the steps.
TEST(Steps, EachRowStandsWhereItReads) {
    // Ten brackets deep with 11 numbers and 10 operators, so the check's rule "numbers = operators
    // + 1" holds. Each ")" directly follows the second operand of its operator, so the evaluation
    // goes from the innermost pair outwards.
    std::string zehn_tief = "((((((((((1+2)+3)+4)+5)+6)+7)+8)+9)+1)+2)";
    std::string laengste_infix(97, '1');
    laengste_infix[0] = '(';
    for (int i = 1; i < 96; i += 2)
        laengste_infix[static_cast<std::size_t>(i)] = '*';
    // The 97 characters from the constructor and these two make 99, so the closing bracket is the
    // last character that is read.
    laengste_infix += "1)";
    // The lines stand here without "\n", apart from the one from laengste_zeile; the loop evens
    // that out. Blanks at the front, in the middle and at the end are included on purpose, since
    // positions refer to a stage's own text and a stage that drops blanks shifts them.
    const std::pair<std::string_view, std::string> faelle[] = {
        {"postrech", ""},
        {"infrech", "((1+2)*3!)"},
        {"infrech", zehn_tief},
        {"infrech", laengste_infix},
        {"infrech", "(1/0)"},
        {"funkrech", "((2+3)*(sin(pi/2)))"},
        {"funkrech", "((cos 0)+(e*pi)) "},
        {"funkrech", "(2+(35!))"},
        {"funkrech", "2+3"},
        {"funkrech", "'1/3)"},
        {"funkrech", "((2+3)"},
        {"funkrech", ""},
        {"direktrech", "2*(3+4)-3!"},
        {"direktrech", "2*(3+sin(pi/2))-3!/4"},
        {"direktrech", "((((((((((1+2))))))))))"},
        {"direktrech", "3!!+cos(0)*e"},
        {"direktrech", " ( 1 + 2 ) 3x"},
        {"direktrech", "cot(0)"},
        {"direktrech", "1/0"},
        {"direktrech", ")1+2("},
        {"direktrech", laengste_zeile()},
    };
    for (const auto& [programm, zeile] : faelle) {
        SCOPED_TRACE(std::string(programm) + " " + zeile);
        // Adds the line end only where it is missing. postrech gets a lone "\n" this way, which
        // makes no difference, as it reads no line.
        std::string eingabe = zeile.ends_with("\n") ? zeile : zeile + "\n";
        testlauf::ergebnis r =
            testlauf::starte(testlauf::pfad(programm), eingabe, {"--schritte=json"});
        std::string err = als_lf(r.err);
        // Each JSON row ends in "}" and a line end, so the last "}\n" is the end of the last row
        // and a fault report behind it falls away. At least one row is needed: without a match
        // npos + 2 wraps to 1 and a single character stays. The search is for "\n", so als_lf has
        // to come first.
        err.resize(err.rfind("}\n") + 2);
        std::vector<pruefen::ein_schritt> schritte;
        std::string fehler;
        ASSERT_TRUE(pruefen::json_lesen(err, schritte, fehler)) << fehler;
        // stellen_passen looks at positions from row to row, while the loop below looks at single
        // rows and at the last position of each stage.
        EXPECT_TRUE(pruefen::stellen_passen(schritte, fehler)) << fehler;
        // These cases have no column for a fault, so the exit status tells: 3 is the status after
        // a floating-point fault, as in (2+(35!)) and cot(0).
        EXPECT_TRUE(
            pruefen::regeln_passen(pruefen::regeln_von(programm), schritte, r.status == 3, fehler))
            << fehler;

        // Maps a stage to the last of its rows that has a reading position. The pointers lead into
        // schritte, which must not grow or be moved from until the loop at the end is done with
        // them.
        std::map<std::string, const pruefen::ein_schritt*> letzte;
        // Later rows overwrite earlier ones in letzte, so the rows must be visited in the order in
        // which they were made.
        for (const pruefen::ein_schritt& s : schritte) {
            // The rows that end a stage read no single token.
            bool ende =
                s.regel == "ergebnis" || s.regel == "umdrehen" || s.regel == "nicht_verwendet";
            // The condition is confined to the two stages that work token by token. The check
            // reports on a whole line, as in its counts of brackets, and one_step applies an
            // operator that was read earlier; their rows mark no token.
            if ((s.stufe == "cnv_ausdruck" || s.stufe == "calc_ausdruck") && !ende) {
                // von is the offset of the token's first character, counted from 0, so 0 itself is
                // valid: in 2*(3+4)-3! it belongs to the 2.
                EXPECT_GE(s.lesestelle.von, 0) << s.nr << " " << s.vorgang;
            }
            // one_step works within calc_ausdruck and carries the same text, so both share one
            // entry. Rows without a position, such as the one with the result, are left out;
            // otherwise they would replace the row that shows how far the text was read.
            if (s.lesestelle.da) letzte[s.stufe == "one_step" ? "calc_ausdruck" : s.stufe] = &s;
        }
        // Status 0 alone is not enough: a refused line such as 2+3 in funkrech and a division by
        // zero also end with 0, but break off before the label of the result is printed. Their
        // stages may stop in the middle of the text.
        bool ergebnis = r.status == 0 && r.out.find("Ergebnis der Berechnung") != std::string::npos;
        for (const auto& [stufe, s] : letzte) {
            if (ergebnis) {
                // Reading to the end means that the position equals the length, one past the last
                // character: a text of 7 characters ends at 7. The cast avoids comparing a signed
                // with an unsigned number.
                EXPECT_EQ(s->lesestelle.stelle, static_cast<long long>(s->lesestelle.text.size()))
                    << stufe << ", row " << s->nr;
            }
        }
    }
}

// Together these lines reach every rule of every stage's table, each as the
// rule of some row that keeps the rules of the steps. A rule no line reaches
// is named. postrech reads no line: its rules beyond the built-in text are
// reached by its own stage's tests, as are those of an element or token that
// no stage ever makes (only a caller's own stack brings one).
// The rows of a line, read from --schritte=json (a fault's report after
// them left off).
std::vector<pruefen::ein_schritt> json_zeilen(std::string_view programm, const std::string& zeile) {
    // The "\n" is added here, so callers pass the bare line. For postrech they pass an empty one.
    testlauf::ergebnis r =
        testlauf::starte(testlauf::pfad(programm), zeile + "\n", {"--schritte=json"});
    std::string err = als_lf(r.err);
    // Same cut as in the test above: everything after the last row goes, which is the fault report
    // if there is one, and at least one row has to be present.
    err.resize(err.rfind("}\n") + 2);
    std::vector<pruefen::ein_schritt> schritte;
    std::string fehler;
    // EXPECT and not ASSERT, because ASSERT expands to a plain return, which does not compile in a
    // function that returns a value. After a failure the function therefore goes on and hands back
    // whatever was read, possibly nothing; callers that index the rows have to check first.
    EXPECT_TRUE(pruefen::json_lesen(err, schritte, fehler)) << fehler;
    // As the check sits in this helper, every line that a test sends through it is also held
    // against the rule tables, whatever that test itself looks at.
    EXPECT_TRUE(
        pruefen::regeln_passen(pruefen::regeln_von(programm), schritte, r.status == 3, fehler))
        << fehler;
    return schritte;
}

// Row nr of the rows of a line (0: the last one).
pruefen::ein_schritt zeile_nr(std::string_view programm, const std::string& zeile, int nr) {
    // Numbers count from 1 through the whole run and across its stages, as in the nr of the rows:
    // for direktrech the check, the blanks, the outer pair and parse take rows 1 to 6, so row 10
    // of -3+4 belongs to the evaluation. A stage that gains a row shifts the numbers after it.
    std::vector<pruefen::ein_schritt> schritte = json_zeilen(programm, zeile);
    // The empty case needs its own test: with nr = 0 the comparison of sizes is never true, and
    // back() on an empty vector is undefined.
    if (schritte.empty() || schritte.size() < static_cast<std::size_t>(nr)) {
        ADD_FAILURE() << "only " << schritte.size() << " rows";
        // ASSERT cannot be used here for the same reason as in json_zeilen. The failure is already
        // recorded, and the caller goes on with a default row instead of reading past the end.
        return {};
    }
    return nr == 0 ? schritte.back() : schritte[static_cast<std::size_t>(nr) - 1];
}

// Single rows that say what the step did: its rule, what happened, why, and
// the one stack that shows it (nr 0: the last row).
TEST(Steps, TheLinesReachEveryRule) {
    // 20 levels: one more than there are; a number beyond the float range.
    std::string tief(2 + 20 + 1 + 20, ')');
    // Starts from 43 closing brackets and overwrites the first 23 characters with 1+, twenty "("
    // and 1, which leaves twenty ")" at the end. The totals of brackets match, so the check lets
    // the line pass, and it is the evaluator, with its levels 0 to 19, that has to refuse it.
    tief.replace(0, 23, "1+((((((((((((((((((((1");
    std::string gross(41, '0');
    // A 1 followed by 40 zeros is 1e40, above the largest float of about 3.4e38, so the fault
    // strikes while the number is being read and not in an operation.
    gross[0] = '1';
    // These lines are a cover and not a list of results: what they compute is not compared here. A
    // line can be dropped only if the others still reach the rules it reached, and the check at
    // the end names a rule that is lost.
    const std::pair<std::string_view, std::string> zeilen[] = {
        {"postrech", ""},
        {"infrech", "2+3"},
        {"infrech", "((2+3)"},
        {"infrech", "(2+)"},
        {"infrech", "((2)+3)"},
        {"infrech", "(1/0)"},
        {"infrech", "((sin(0))*(2+3!))"},
        {"infrech", "((1+)2)"},
        {"funkrech", "((2+3)*(sin(pi/2)))"},
        {"funkrech", "((sin(pi/6)+cos(0))*3!)"},
        {"funkrech", "((1+)2)"},
        {"funkrech", "((2+3)"},
        {"funkrech", "(1/0)"},
        {"funkrech", "(2*sec)"},
        {"funkrech", "(cot(0))"},
        {"funkrech", "(sin 99999999999999999)"},
        {"direktrech", "2-3*4+5"},
        {"direktrech", "-3+4"},
        {"direktrech", " ( 1 + 2 ) "},
        {"direktrech", "2^3"},
        {"direktrech", "2*sin(pi/2)-3!/0"},
        {"direktrech", ")1+2("},
        {"direktrech", tief},
        {"direktrech", gross},
    };
    // (program, stage, rule) that a line reached; infrech and funkrech share
    // their stages' tables, each with rules of its own.
    std::set<std::tuple<std::string, std::string, std::string>> erreicht;
    for (const auto& [programm, zeile] : zeilen) {
        SCOPED_TRACE(std::string(programm) + " " + zeile);
        // A rule reached many times is kept once, as erreicht is a set. The program is part of the
        // key, so a rule that infrech and funkrech share has to be reached by a line of each of
        // them.
        for (const pruefen::ein_schritt& s : json_zeilen(programm, zeile))
            erreicht.emplace(programm, s.stufe, s.regel);
    }
    // Exceptions from the demand that some line reaches a rule. They are excused, not forbidden:
    // if a line does come to reach one of them, the test still passes, and the entry can then be
    // removed.
    const std::tuple<std::string, std::string, std::string> anderswo[] = {
        {"postrech", "calc_ausdruck", "durch_null"},
        {"postrech", "calc_ausdruck", "uebergehen"},
        {"postrech", "calc_ausdruck", "nicht_verwendet"},
        {"infrech", "calc_ausdruck", "unbekannt"},
        {"funkrech", "calc_ausdruck", "unbekannt"},
        {"direktrech", "calc_ausdruck", "unbekannt"},
        {"direktrech", "one_step", "unbekannt"},
    };
    for (std::string programm : {"postrech", "infrech", "funkrech", "direktrech"}) {
        // Walks the rule tables themselves, so a rule added to a stage is demanded here at once,
        // without a change to this test. It fails until a line reaches the new rule or an entry in
        // anderswo excuses it.
        for (const schritte::stufe_regeln& st : pruefen::regeln_von(programm)) {
            for (const schritte::regel& r : st.regeln) {
                // A table can hold rules of several programs, such as wort_uebergangen, with which
                // infrech passes over function names that funkrech evaluates. Demanding such a
                // rule of the other program would fail for no good reason.
                if (!r.gilt_fuer(programm)) continue;
                // Built from owning strings in the order program, stage, rule, the same type and
                // order as the entries of erreicht and anderswo, so that it can be looked up in
                // both.
                std::tuple<std::string, std::string, std::string> regel{
                    programm, std::string(st.stufe), std::string(r.id)};
                bool dort = std::find(std::begin(anderswo), std::end(anderswo), regel) !=
                            std::end(anderswo);
                // EXPECT lets the loops go on, so one run names all the rules that are not reached
                // and not just the first.
                EXPECT_TRUE(dort || erreicht.contains(regel))
                    << programm << " " << st.stufe << " " << r.id << ": no line reaches it";
            }
        }
    }
}

// Picks one row of a line by its number and compares its rule, its wording, its reason and one of
// its stacks. The wording is compared exactly, so a changed message in a stage has to be changed
// here as well as in the tables of the first test.
TEST(Steps, RowsSayWhatHappened) {
    struct fall {
        std::string_view programm;
        std::string zeile;
        // Counted from 1 over all stages, 0 for the last row. In ((1+)2) through infrech the check
        // makes rows 1 to 4 and the conversion 5 to 12; row 13 puts down the 1, and row 14 is the
        // addition that finds one operand missing.
        int nr;
        std::string_view regel;
        std::string_view vorgang;
        std::string_view grund;  // empty: not compared
        // Name of the one stack to look at. Empty means that no stack is compared, as for the rows
        // of the check, which work on counts; eintraege and weg then have no effect.
        std::string_view stapel;
        // From the bottom to the top, the order in which the table prints a stack too.
        std::vector<std::string> eintraege;
        // How many entries the step took off, which the size of the stack does not show. In row 10
        // of -3+4 the 3 is taken and -3 put back: one entry before, one after, weg 1. In row 8 of
        // a lone * nothing was there to take, so weg is 0 although a 0 now lies on the stack.
        int weg;
    };
    // clang-format off
    const fall faelle[] = {
        // a missing operand is supplied as 0 by a rule of its own; weg
        // counts only what was taken
        {"direktrech", "-3+4", 10, "operand_fehlt", "0 - 3 = -3",
         "es fehlt ein Operand: er z\xE4hlt als 0; '+' darf noch nicht warten: erst wird '-' angewandt",
         "od", {"-3"}, 1},
        {"direktrech", "*", 8, "operand_fehlt", "0 * 0 = 0",
         "es fehlen zwei Operanden: sie z\xE4hlen als 0; der Text ist zu Ende: jeder wartende Operator wird angewandt, der oberste zuerst",
         "od", {"0"}, 0},
        {"infrech", "((1+)2)", 14, "operand_fehlt", "0 + 1 = 1", "es fehlt ein Operand: er z\xE4hlt als 0",
         "st", {"1"}, 1},
        // the words that infrech does not read, passed over by a rule
        {"infrech", "(sin(0))", 6, "wort_uebergangen", "'sin' \xFC" "bergangen", "infrech kennt keine Funktionen",
         "op", {}, 0},
        // the operators that no ')' released, named; ausdr emptied, not gone
        {"infrech", "(2*3+4)", 12, "umdrehen", "Folge umgedreht \xFC" "bergeben",
         "'*' hat kein eigenes ')': bleibt auf op und wird verworfen", "op", {"*"}, 0},
        {"funkrech", "((sin(pi/6)+cos(0))*3!)", 23, "umdrehen", "Folge umgedreht \xFC" "bergeben",
         "'sin' und '*' haben kein eigenes ')': bleiben auf op und werden verworfen", "op", {"sin", "*"}, 0},
        {"funkrech", "((2+3)*4)", 14, "umdrehen", "Folge umgedreht \xFC" "bergeben", "", "ausdr", {}, 5},
        // a NaN in a row, the right operand in a fault's row
        {"funkrech", "(sin(99999999999999999999))", 13, "funktion", "sin 1e+20 = NaN", "", "st", {"NaN"}, 1},
        {"funkrech", "(99999999999999999999*999999999999999999999)", 0, "rechnen", "1e+20 * 1e+21: Overflow", "",
         "st", {}, 2},
        // the arithmetic of the check's reason
        {"funkrech", "(1+2+)", 3, "anzahlen", "2 Zahlen, 2 Operatoren: passt nicht",
         "Zahlen 2 statt Operatoren 2 + 1 = 3", "", {}, 0},
        // equal ranks: the one waiting is applied first
        {"direktrech", "1++2", 9, "erst_anwenden", "'+' noch nicht zugelassen",
         "'+' darf noch nicht warten: oben auf ot liegt '+' (Rang 1 = 1)", "ot", {"+"}, 0},
        // a ')' that finds no operator shows the stacks it found
        {"infrech", "(1)", 7, "klammer_zu_leer", "')' findet keinen Operator", "auf op wartet kein Operator",
         "ausdr", {"1"}, 0},
    };
    // clang-format on
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::string(f.programm) + " " + f.zeile);
        pruefen::ein_schritt s = zeile_nr(f.programm, f.zeile, f.nr);
        EXPECT_EQ(s.regel, f.regel);
        EXPECT_EQ(s.vorgang, f.vorgang);
        // An empty grund means "not looked at", not "must be empty". A row that has a reason
        // passes with an empty cell, so a reason that matters has to be written out.
        if (!f.grund.empty()) {
            EXPECT_EQ(s.grund, f.grund);
        }
        if (f.stapel.empty()) continue;
        // Looked up by name because a row can carry several stacks: the row umdrehen has s, op and
        // ausdr side by side. Their order is not part of this test.
        auto st = std::find_if(s.stapel.begin(), s.stapel.end(),
                               [&](const pruefen::ein_stapel& x) { return x.name == f.stapel; });
        // Stops before the iterator is dereferenced, which would be undefined for end(). The
        // message names the stack that was looked for.
        ASSERT_NE(st, s.stapel.end()) << f.stapel;
        EXPECT_EQ(st->eintraege, f.eintraege);
        EXPECT_EQ(st->weg, f.weg);
    }
}

// The rows carry as data what their text says: the token, an operation's
// operands (left first) with how many of them were supplied as 0, a
// warning's message, the fault's name (nr 0: the last row).
TEST(Steps, RowsCarryWhatTheyTook) {
    // Unlike in the test before, an empty string, an empty list or a 0 here is an expectation of
    // its own: all five fields are compared for every case, so a row that carries a token or a
    // warning it should not have fails as well.
    struct fall {
        std::string_view programm;
        std::string zeile;
        int nr;
        // The text as it was read, not its value: for the number beyond the float range it is all
        // 41 digits. Empty where the row is about no single token, such as the counts of the
        // check.
        std::string token;
        std::vector<std::string> operanden;
        // How many of the operands were supplied as 0. They are part of operanden, and the count
        // is what tells them from a 0 that was typed: in /0 both operands are 0, but one of them
        // came from the line, so the count is 1.
        int ergaenzt;
        std::string_view warnung;
        std::string_view fehler;
    };
    // Without the "\n" that follows it on standard output: a row carries the message alone.
    const std::string anzahl = "Anzahl gegebener Ziffern und Operatoren stimmt nicht !";
    // A number beyond the float range.
    std::string gross(41, '0');
    gross[0] = '1';
    // clang-format off
    const fall faelle[] = {
        {"direktrech", "-3+4", 10, "-", {"0", "3"}, 1, "", ""},
        {"direktrech", "*", 8, "*", {"0", "0"}, 2, "", ""},
        // a division by 0 with its left operand missing: the 0 taken is the divisor
        {"direktrech", "/0", 9, "/", {"0", "0"}, 1, "", ""},
        {"infrech", "((1+)2)", 14, "+", {"0", "1"}, 1, "", ""},
        {"funkrech", "((2+3)*(sin(pi/2)))", 28, "sin", {"1.570796"}, 0, "", ""},
        {"postrech", "", 4, "+", {"9", "8"}, 0, "", ""},
        // the rows of a fault: an operation, a number read, a NaN written
        {"funkrech", "(cot(0))", 0, "cot", {"0"}, 0, "", "Divide by 0"},
        {"funkrech", "(" + gross + ")", 0, gross, {}, 0, "", "Overflow"},
        {"direktrech", "sin(99999999999999999)", 0, "", {}, 0, "", "Domain"},
        // a warning, and the line goes on
        {"direktrech", "2^3", 2, "", {}, 0, anzahl, ""},
        {"infrech", "(1)", 7, ")", {}, 0, "Operatoren-Stack leer !", ""},
    };
    // clang-format on
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::string(f.programm) + " " + f.zeile);
        // For the cases with a fault nr is 0: the steps end with the row in which the fault
        // struck, so it is the last one, however many rows come before it.
        pruefen::ein_schritt s = zeile_nr(f.programm, f.zeile, f.nr);
        // The comparisons are EXPECTs, so one run shows every field of a row that differs.
        EXPECT_EQ(s.token, f.token);
        EXPECT_EQ(s.operanden, f.operanden);
        EXPECT_EQ(s.ergaenzt, f.ergaenzt);
        EXPECT_EQ(s.warnung, f.warnung);
        EXPECT_EQ(s.fehler, f.fehler);
    }
}

// The last row carries what the run left unused: each stack with its
// entries, and each group of neighbouring characters passed over, where it
// starts in its stage's text; infrech passes a word over once, its letters
// with the rest.
TEST(Steps, TheLastRowCarriesWhatWasLeft) {
    using stapel = std::vector<std::pair<std::string, std::vector<std::string>>>;
    using zeichen = std::vector<std::pair<std::string, long long>>;
    struct fall {
        std::string_view programm;
        std::string_view zeile;
        // The stacks in the order in which the row lists them, each with its entries from the
        // bottom up. The result itself is not among them: 2^3 gives 3, and the 2 below it is what
        // stays on od.
        stapel reste;
        // Offsets count from 0 in the stage's text. In 2&&3#4 the two & are neighbours and form
        // one group at 1, while the # behind the 3 starts another at 4.
        zeichen uebergangen;
        std::vector<std::string> woerter;  // the tokens of wort_uebergangen
    };
    // The last case shows how groups and tokens differ: infrech passes over sine in two steps, sin
    // and then e, so two rows are made, but the characters lie side by side and the last row lists
    // them as one group from 5.
    const fall faelle[] = {
        {"funkrech",
         "((sin(pi/6)+cos(0))*3!)",
         {{"op", {"sin", "*"}}, {"st", {"1.523599"}}},
         {},
         {}},
        {"direktrech", "2^3", {{"od", {"2"}}}, {{"^", 1}}, {}},
        {"direktrech", "2&&3#4", {{"od", {"2", "3"}}}, {{"&&", 1}, {"#", 4}}, {}},
        {"infrech", "(1+2)sine", {}, {{"sine", 5}}, {"sin", "e"}},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::string(f.programm) + " " + std::string(f.zeile));
        std::vector<pruefen::ein_schritt> schritte = json_zeilen(f.programm, std::string(f.zeile));
        // Needed before back() below, which is undefined for an empty vector; json_zeilen reports
        // a failure to read but still returns.
        ASSERT_FALSE(schritte.empty());
        // A reference into schritte, valid as long as that vector lives unchanged, which is until
        // the end of this pass of the loop.
        const pruefen::unbenutztes& u = schritte.back().nicht_verwendet;
        // Tells a last row that names leftovers from one that has no such part at all. Without it
        // a missing part would show as empty lists further down, which is a less clear message.
        ASSERT_TRUE(u.da);
        // The rows' own types are turned into pairs of standard types, which compare with == and
        // which GoogleTest can print. The weg of these stacks is left out, so it is not compared.
        stapel reste;
        for (const pruefen::ein_stapel& st : u.stapel)
            reste.emplace_back(st.name, st.eintraege);
        zeichen uebergangen;
        for (const pruefen::uebergangene_zeichen& z : u.uebergangen)
            uebergangen.emplace_back(z.zeichen, z.von);
        // Collected over all rows in their order, since passing over a word happens during the
        // conversion, long before the last row. For the other programs the list stays empty, and
        // that is compared too.
        std::vector<std::string> woerter;
        for (const pruefen::ein_schritt& s : schritte) {
            if (s.regel == "wort_uebergangen") woerter.push_back(s.token);
        }
        EXPECT_EQ(reste, f.reste);
        EXPECT_EQ(uebergangen, f.uebergangen);
        EXPECT_EQ(woerter, f.woerter);
    }
}

// Every row of direktrech's evaluation carries the bracket level and the
// operators waiting on it as they stand after the row: an operator applied
// leaves one fewer waiting on the same level than the row before.
TEST(Steps, DirektrechCountersAfterEachRow) {
    for (std::string zeile : {"2-3*4+5", "2*(3+4)-3!", "-3+4", "((1+2)*3)", "2*sin(pi/2)-3!/4"}) {
        SCOPED_TRACE(zeile);
        // The last row of the evaluation seen so far, null before the first. It points into the
        // vector returned by json_zeilen, which lives as long as the inner loop, and it is made
        // anew for each line, so it does not outlive those rows.
        const pruefen::ein_schritt* vorher = nullptr;
        for (const pruefen::ein_schritt& s : json_zeilen("direktrech", zeile)) {
            // The earlier stages have no counters; skipping them also keeps vorher within the
            // evaluation, so a difference is formed between two rows that both carry the counters.
            if (s.stufe != "calc_ausdruck" && s.stufe != "one_step") continue;
            // This closing row belongs to calc_ausdruck by name but carries no counters, so the
            // demand for two of them would fail on it.
            if (s.regel == "nicht_verwendet") continue;
            // An ASSERT, since the lines below index both counters. Their order is fixed as well:
            // the level first, then the waiting operators.
            ASSERT_EQ(s.zaehler.size(), 2u) << s.nr;
            EXPECT_EQ(s.zaehler[0].name, "Ebene");
            EXPECT_EQ(s.zaehler[1].name, "wartend");
            // Other rows may change both numbers in any way, so the difference is demanded of
            // one_step alone. In 2*(3+4)-3! the row for the 4 stands at level 1 with 1 waiting,
            // and 3 + 4 = 7 leaves level 1 with 0. The level itself falls only in the next row,
            // that of ")", where the count is 1 again: the "*" that waits on level 0.
            if (s.stufe == "one_step" && vorher) {
                EXPECT_EQ(s.zaehler[0].wert, vorher->zaehler[0].wert) << s.nr;
                EXPECT_EQ(s.zaehler[1].wert, vorher->zaehler[1].wert - 1) << s.nr;
            }
            vorher = &s;
        }
    }
}

// Escapes, counters and an empty stack, byte for byte: a quote, a backslash,
// an ä and a tab in the line, which yields 2*1; rules, reasons, weg,
// each row's token and the operands applied, and the last row with the
// characters that parse passed over.
TEST(Steps, JsonVerbatim) {
    // The line has seven characters: 2, *, a quote, a backslash, \xE4, a tab and 1. Positions
    // count these and not the longer escapes in the JSON text, so the 1 runs from 6 to 7 and the
    // end is at 7.
    testlauf::ergebnis r =
        testlauf::starte(testlauf::pfad("direktrech"), "2*\"\\\xE4\t1\n", {"--schritte=json"});
    // A raw string, so each backslash in it is one that the program writes. Its line breaks count
    // too: every row ends in one, and the closing bracket stands on a line of its own so that the
    // last row has its line end. Here the bytes are compared as captured, without als_lf and
    // without the JSON reader, which could hide a difference in form.
    EXPECT_EQ(
        r.err,
        testlauf::zeilen(
            R"({"nr":1,"stufe":"check_ausdruck","vorgang":"Klammern: 0 '(' und 0 ')'","regel":"klammern","grund":"0 '(' und 0 ')': gleich viele","eingabe":{"text":"2*\"\\\u00e4\u00091","stelle":7},"stapel":[],"zaehler":[]}
{"nr":2,"stufe":"check_ausdruck","vorgang":"2 Zahlen, 1 Operator","regel":"anzahlen","grund":"Zahlen 2 = Operatoren 1 + 1","eingabe":{"text":"2*\"\\\u00e4\u00091","stelle":7},"stapel":[],"zaehler":[]}
{"nr":3,"stufe":"check_ausdruck","vorgang":"Text: 2*\"\\\u00e4\u00091","regel":"weiter","eingabe":{"text":"2*\"\\\u00e4\u00091","stelle":7},"stapel":[],"zaehler":[]}
{"nr":4,"stufe":"format_string","vorgang":"Text: 2*\"\\\u00e4\u00091","regel":"leerzeichen","eingabe":{"text":"2*\"\\\u00e4\u00091","stelle":7},"stapel":[],"zaehler":[]}
{"nr":5,"stufe":"check_brackets","vorgang":"kein Klammerpaar umschlie\u00dft alles","regel":"kein_paar","grund":"vorn steht kein '('","eingabe":{"text":"2*\"\\\u00e4\u00091","stelle":7},"stapel":[],"zaehler":[]}
{"nr":6,"stufe":"parse","vorgang":"3 Token, das erste oben","regel":"zerlegen","eingabe":{"text":"2*\"\\\u00e4\u00091","stelle":7},"stapel":[{"name":"arg","eintraege":["1","*","2"],"weg":0}],"zaehler":[]}
{"nr":7,"stufe":"calc_ausdruck","vorgang":"Zahl 2 abgelegt","regel":"zahl","eingabe":{"text":"2*\"\\\u00e4\u00091","stelle":1,"von":0,"bis":1},"stapel":[{"name":"od","eintraege":["2"],"weg":0},{"name":"ot","eintraege":[],"weg":0}],"zaehler":[{"name":"Ebene","wert":0},{"name":"wartend","wert":0}],"token":"2"}
{"nr":8,"stufe":"calc_ausdruck","vorgang":"'*' wartet","regel":"operator_wartet","grund":"'*' darf warten: auf Ebene 0 wartet noch kein Operator","eingabe":{"text":"2*\"\\\u00e4\u00091","stelle":2,"von":1,"bis":2},"stapel":[{"name":"od","eintraege":["2"],"weg":0},{"name":"ot","eintraege":["*"],"weg":0}],"zaehler":[{"name":"Ebene","wert":0},{"name":"wartend","wert":1}],"token":"*"}
{"nr":9,"stufe":"calc_ausdruck","vorgang":"Zahl 1 abgelegt","regel":"zahl","eingabe":{"text":"2*\"\\\u00e4\u00091","stelle":7,"von":6,"bis":7},"stapel":[{"name":"od","eintraege":["2","1"],"weg":0},{"name":"ot","eintraege":["*"],"weg":0}],"zaehler":[{"name":"Ebene","wert":0},{"name":"wartend","wert":1}],"token":"1"}
{"nr":10,"stufe":"one_step","vorgang":"2 * 1 = 2","regel":"rechnen","grund":"der Text ist zu Ende: jeder wartende Operator wird angewandt, der oberste zuerst","eingabe":{"text":"2*\"\\\u00e4\u00091","stelle":7},"stapel":[{"name":"od","eintraege":["2"],"weg":2},{"name":"ot","eintraege":[],"weg":1}],"zaehler":[{"name":"Ebene","wert":0},{"name":"wartend","wert":0}],"token":"*","operanden":["2","1"],"ergaenzt":0}
{"nr":11,"stufe":"calc_ausdruck","vorgang":"Ergebnis 2 vom Stapel","regel":"ergebnis","stapel":[{"name":"od","eintraege":[],"weg":1}],"zaehler":[{"name":"Ebene","wert":0},{"name":"wartend","wert":0}]}
{"nr":12,"stufe":"calc_ausdruck","vorgang":"nicht verwendet: '\"\\\u00e4\u0009' \u00fcbergangen","regel":"nicht_verwendet","stapel":[],"zaehler":[],"nicht_verwendet":{"stapel":[],"uebergangen":[{"zeichen":"\"\\\u00e4\u0009","von":2}]}}
)"));
    // Characters passed over are no error: the line still gives 2 and ends normally.
    EXPECT_EQ(r.status, 0);
}

// The longest row arrives whole in both forms.
TEST(Steps, LongestRowArrivesWhole) {
    // The row of parse prints values, so each e appears as 2.718282: the first one here and 49
    // more, each with its operator, 50 + 49 = 99 entries. The list reads the same from both ends,
    // so it does not matter that parse puts the first token on top.
    std::string tokens = "arg: 2.718282";
    for (int i = 0; i < 49; ++i)
        tokens += " * 2.718282";
    std::string p = testlauf::pfad("direktrech");
    testlauf::ergebnis r = testlauf::starte(p, laengste_zeile(), {"--schritte"});
    // The "\n" is part of what is searched for, so the row must end right after the last entry. A
    // list cut short, or one with something behind it, is not found.
    EXPECT_NE(r.err.find(testlauf::zeilen(tokens + "\n")), std::string::npos) << r.err;
    EXPECT_EQ(r.status, 0);

    r = testlauf::starte(p, laengste_zeile(), {"--schritte=json"});
    std::vector<pruefen::ein_schritt> schritte;
    std::string fehler;
    ASSERT_TRUE(pruefen::json_lesen(als_lf(r.err), schritte, fehler)) << fehler;
    // parse makes the sixth row of direktrech, after three of check_ausdruck and one each of
    // format_string and check_brackets. The test stops here if there are fewer, as index 5 would
    // lie outside the vector.
    ASSERT_GE(schritte.size(), 6u);
    // The row of parse carries a single stack, arg, and index 0 below relies on it.
    ASSERT_EQ(schritte[5].stapel.size(), 1u);
    EXPECT_EQ(schritte[5].stapel[0].eintraege.size(), 99u);
}

// A failed write ends with status 1, and the line that names the cause stays
// the last one: the steps made before it come first, whole. Where standard
// output fails at its final flush (Linux), that is all of them; where the C
// library writes to the full device at once (Windows), none.
TEST(Steps, WrittenBeforeAFailedWrite) {
    // The end of this line is the system's text for an error when a device has no room left.
    // testlauf::umleitung::ausgabe_voll is what brings that error about.
    std::string meldung =
        testlauf::zeilen("postrech: Fehler beim Schreiben der Ausgabe: No space left on device\n");
    for (std::string form : {"--schritte", "--schritte=json"}) {
        SCOPED_TRACE(form);
        std::string p = testlauf::pfad("postrech");
        // A run that succeeds serves as the measure, so the expected steps need not be repeated
        // here and the test works alike for both forms.
        testlauf::ergebnis normal = testlauf::starte(p, "", {form});
        testlauf::ergebnis voll =
            testlauf::starte(p, "", {form}, testlauf::umleitung::ausgabe_voll);
        // Checked first because the next line cuts off as many characters as the message has; the
        // subtraction makes sense only if the message is really at the end.
        ASSERT_TRUE(voll.err.ends_with(meldung)) << voll.err;
        std::string davor = voll.err.substr(0, voll.err.size() - meldung.size());
        // The part before the message must be a beginning of the normal steps, which also holds if
        // it is empty. So steps that are missing at the end are accepted here, but none that are
        // altered or out of order.
        EXPECT_TRUE(normal.err.starts_with(davor)) << davor;
        // Outside an emulator more is demanded: all the steps of the normal run must have come out
        // before the message, not just a beginning of them.
        if (!testlauf::unter_emulator()) {
            EXPECT_EQ(davor, normal.err);
        }
        // A failed write has a status of its own, 1, and so differs from a normal end with 0, a
        // refused argument with 2 and a floating-point fault with 3.
        EXPECT_EQ(voll.status, 1);
    }
}

}  // namespace
