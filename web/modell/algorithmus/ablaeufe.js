// Each stage's algorithm, written once as a tree that the pseudocode and the
// Struktogramm are both drawn from (teile.js), in the words German school
// informatics uses: a sequence of parts, each an Anweisung, a Verzweigung
// (wenn … dann … sonst), a Schleife (solange … wiederhole, für jedes …
// wiederhole) or a Fallauswahl (falls …). Every Anweisung names the rules
// of its stage (the programs' regeln.h) that it carries out, and a
// condition names those whose rows decide by it; a step lights the parts
// that name its row's rule. The build (bau/algorithmus_lesen.js) stops where
// a part names no rule of its stage or a rule of a stage has no part. A
// part that names a rule one program lacks (nur_funkrech, nur_infrech) is
// the other program's alone, and says so (nur). {st}, {od}, ... stand for
// the names of the stacks and counters, which the page reads from the
// programs (fakten.js); a part a lesson points at has a name.

// mehr: { name, nur }, where a part has them.
const tue = (text, regeln, mehr = {}) => ({ art: 'anweisung', text, regeln, ...mehr });
const wenn = (text, regeln, ja, nein = [], mehr = {}) => ({ art: 'verzweigung', text, regeln, ja, nein, ...mehr });
const solange = (text, rumpf) => ({ art: 'schleife', text, regeln: [], rumpf });
const fuerJedes = (text, rumpf) => ({ art: 'zaehlschleife', text, regeln: [], rumpf });
const falls = (text, faelle, sonst = []) => ({ art: 'fallauswahl', text, regeln: [], faelle, sonst });
const fall = (text, rumpf, mehr = {}) => ({ text, rumpf, ...mehr });

// An operator applied to the values on the stack {stapel}, as both
// evaluations of the tagged stack do it; beiNull: what a division by zero
// ends with.
const anwenden = (stapel, beiNull) => [
  fall('+ - * /', [
    tue(`nimm y, dann x von {${stapel}} (ein fehlender Wert zählt als 0)`, ['rechnen', 'durch_null', 'operand_fehlt']),
    wenn("t = '/' und y = 0", ['durch_null'], [
      tue(`melde die Division durch Null und ${beiNull}`, ['durch_null']),
    ], [
      tue(`lege x t y auf {${stapel}}`, ['rechnen', 'operand_fehlt'], { name: 'rechnen' }),
    ]),
  ]),
  fall('sin, cos, tan, cot', [
    tue(`nimm x von {${stapel}} und lege t(x) auf {${stapel}}`, ['funktion', 'operand_fehlt']),
  ], { nur: 'funkrech' }),
  fall('!', [
    tue(`nimm x von {${stapel}} und lege x! auf {${stapel}}`, ['fakultaet', 'operand_fehlt']),
  ]),
];

const postrech = {
  calc_ausdruck: [
    fuerJedes('Zeichen c von a', [
      falls('c', [
        fall('eine Ziffer', [tue('lege den Wert der Ziffer auf {st}', ['zahl'])]),
        fall('+ - * /', [
          tue('nimm y, dann x von {st} (ein fehlender Wert zählt als 0)', ['rechnen', 'durch_null']),
          wenn("c = '/' und y = 0", ['durch_null'], [
            tue('melde die Division durch Null', ['durch_null']),
            tue('lege 0 auf {st}', ['durch_null']),
          ], [
            tue('lege x c y auf {st}', ['rechnen'], { name: 'rechnen' }),
          ]),
        ]),
      ], [tue('melde den Fehler und übergehe c', ['uebergehen'])]),
    ]),
    tue('nimm das Ergebnis vom Stapel {st}', ['ergebnis']),
    tue('verwirf, was noch auf {st} liegt', ['nicht_verwendet']),
  ],
};

const infix = {
  check_ausdruck: [
    wenn("erstes Zeichen von a ≠ '('", ['erstes_zeichen'], [
      tue('melde den Fehler und gib 0 zurück: abgelehnt', ['abgelehnt']),
    ]),
    tue("zähle die '(' und die ')' in a", ['klammern']),
    wenn("Anzahl '(' ≠ Anzahl ')'", ['klammern'], [
      tue('melde den Fehler und gib 0 zurück: abgelehnt', ['abgelehnt']),
    ]),
    tue('zähle die Zahlen und die Operatoren (+ - * /) in a', ['anzahlen']),
    wenn('Zahlen ≠ Operatoren + 1', ['anzahlen'], [
      tue('melde den Fehler und gib 0 zurück: abgelehnt', ['abgelehnt']),
    ]),
    tue('gib 1 zurück: angenommen', ['angenommen']),
  ],
  cnv_ausdruck: [
    fuerJedes('Zeichen c von i', [
      wenn('bei c ein Wort (sin, cos, tan, cot, pi, e)', [], [
        falls('das Wort', [
          fall('eine Funktion', [tue('lege sie auf {op}: sie wartet', ['funktion'])]),
          fall('eine Konstante', [tue('schreibe sie in die Ausgabe, auf {ausdr} und in den Postfix-Text', ['konstante'])]),
        ]),
      ], [], { nur: 'funkrech' }),
      wenn('bei c eine Ziffer', [], [
        tue('lies die Zahl f; c steht danach hinter ihr', ['zahl']),
        tue('schreibe f in die Ausgabe, auf {ausdr} und als [f] in den Postfix-Text', ['zahl']),
      ]),
      falls('c', [
        fall('+ - * / !', [tue('lege den Operator auf {op}: er wartet', ['operator_wartet'])]),
        fall("')'", [
          wenn('{op} leer', ['klammer_zu_leer'], [
            tue('melde den leeren Operatoren-Stack', ['klammer_zu_leer']),
          ], [
            tue('nimm x von {op} und schreibe x in die Ausgabe', ['klammer_zu'], { name: 'freigeben' }),
          ]),
        ]),
        fall("'('", [tue('übergehe c', ['klammer_auf'])]),
        fall('ein Kleinbuchstabe', [tue('übergehe das Wort: infrech kennt keine', ['wort_uebergangen'])], { nur: 'infrech' }),
      ]),
    ]),
    tue('lege die Elemente von {ausdr} umgedreht auf {s}, das erste oben', ['umdrehen']),
    tue('verwirf, was noch auf {op} wartet', ['umdrehen']),
  ],
  calc_ausdruck: [
    solange('a nicht leer', [
      tue('nimm das oberste Element t von a',
        ['zahl', 'rechnen', 'durch_null', 'funktion', 'fakultaet', 'operand_fehlt', 'unbekannt']),
      falls('t', [
        fall('eine Zahl', [tue('lege sie auf {st}', ['zahl'])]),
        ...anwenden('st', 'gib 0 zurück: kein Ergebnis'),
      ], [tue('melde das unbekannte Element', ['unbekannt'])]),
    ]),
    tue('nimm das Ergebnis vom Stapel {st}', ['ergebnis']),
    tue('verwirf, was sonst noch auf {st} liegt', ['nicht_verwendet']),
  ],
};

const direktrech = {
  check_ausdruck: [
    tue("zähle die '(' und die ')' in a", ['klammern']),
    wenn("Anzahl '(' ≠ Anzahl ')'", ['klammern'], [
      tue('melde den Fehler und gib 0 zurück: abgelehnt', ['klammern']),
    ]),
    tue('zähle die Zahlen und die Operatoren (+ - * /) in a', ['anzahlen']),
    wenn('Zahlen ≠ Operatoren + 1', ['anzahlen'], [
      tue('melde den Fehler, nur als Warnung', ['anzahlen']),
    ]),
    tue('gib 1 zurück: a geht weiter, wie es getippt wurde', ['weiter']),
  ],
  format_string: [
    fuerJedes('Zeichen von s', [
      wenn('Zeichen ≠ Leerzeichen', [], [
        tue('schreibe es an die nächste freie Stelle von s', ['leerzeichen']),
      ]),
    ]),
    tue('beende s hinter dem letzten geschriebenen Zeichen', ['leerzeichen']),
  ],
  check_brackets: [
    wenn("erstes Zeichen von a ≠ '('", ['kein_paar'], [
      tue('gib 0 zurück: kein Paar', ['kein_paar']),
    ]),
    tue("suche das ')', das dieses '(' schließt", ['paar', 'kein_paar']),
    wenn("dieses ')' am Ende von a", ['paar', 'kein_paar'], [
      tue('gib 1 zurück: ein Paar umschließt alles', ['paar']),
    ], [
      tue('gib 0 zurück: kein Paar', ['kein_paar']),
    ]),
  ],
  entferne_klammer: [
    tue('entferne das erste und das letzte Zeichen von s', ['aussen_weg']),
  ],
  parse: [
    fuerJedes('Zeichen c von i', [
      wenn('bei c ein Name (sin, cos, tan, cot, pi, e)', [], [
        tue('lege sein Token auf den Hilfsstapel', ['zerlegen']),
      ]),
      wenn('bei c eine Ziffer', [], [
        tue('lies die Zahl Ziffer für Ziffer, jeden Schritt in einfacher Genauigkeit', ['zahl']),
        tue('lege sie auf den Hilfsstapel', ['zerlegen']),
      ]),
      wenn('c ein Operator oder eine Klammer', [], [
        tue('lege sein Token auf den Hilfsstapel', ['zerlegen']),
      ]),
    ]),
    tue('lege die Token des Hilfsstapels umgedreht auf {arg}, das erste oben', ['zerlegen']),
  ],
  calc_ausdruck: [
    solange('{arg} nicht leer', [
      tue('nimm das oberste Token t von {arg}',
        ['zahl', 'klammer_auf', 'zu_tief', 'klammer_zu', 'klammer_zu_ohne', 'operator_wartet', 'erst_anwenden', 'unbekannt']),
      falls('t', [
        fall('eine Zahl', [tue('lege sie auf {od}', ['zahl'])]),
        fall("'('", [
          wenn('keine Ebene mehr frei', ['zu_tief'], [
            tue('melde den Fehler und gib 0 zurück', ['zu_tief']),
          ], [
            tue('erhöhe {Ebene} um 1; auf ihr ist {wartend} 0', ['klammer_auf']),
          ]),
        ]),
        fall("')'", [
          wenn('{Ebene} = 0', ['klammer_zu_ohne'], [
            tue('melde den Fehler und gib 0 zurück', ['klammer_zu_ohne']),
          ], [
            solange('{wartend} ≠ 0', [
              tue('verringere {wartend} um 1 und wende den obersten Operator von {ot} an (one_step)', ['klammer_zu']),
            ]),
            tue('verringere {Ebene} um 1', ['klammer_zu']),
          ]),
        ]),
        fall('ein Operator (+ - * / ! sin cos tan cot)', [
          wenn('{wartend} = 0 oder Rang(oben auf {ot}) < Rang(t)', ['operator_wartet', 'erst_anwenden'], [
            tue('lege t auf {ot} und erhöhe {wartend} um 1', ['operator_wartet']),
          ], [
            tue('verringere {wartend} um 1 und wende den obersten Operator von {ot} an (one_step)', ['erst_anwenden'], { name: 'zuerst' }),
            tue('lege t zurück auf {arg}: es kommt noch einmal an die Reihe', ['erst_anwenden']),
          ]),
        ]),
      ], [tue('melde das unbekannte Token', ['unbekannt'])]),
    ]),
    solange('{ot} nicht leer', [
      tue('wende den obersten Operator von {ot} an (one_step)', ['ergebnis']),
    ]),
    tue('nimm das Ergebnis vom Stapel {od}', ['ergebnis']),
    tue('verwirf, was noch auf {od} liegt', ['nicht_verwendet']),
  ],
  one_step: [
    tue('nimm den obersten Operator t von {ot}',
      ['rechnen', 'funktion', 'fakultaet', 'operand_fehlt', 'durch_null', 'unbekannt']),
    falls('t', anwenden('od', 'gib 0 zurück: die Auswertung bricht ab'), [
      tue('melde: kein Operator', ['unbekannt']),
    ]),
  ],
};

// The trees of each program's stages; infrech and funkrech share theirs.
export const ablaeufe = Object.freeze({ postrech, infrech: infix, funkrech: infix, direktrech });
