// The programs the page offers, in its order, how much of a line they read,
// and what their stages do: the page's choice, its hints, the field's limit,
// the address and the names of the stages and of the texts they read all
// come from here. web/CMakeLists.txt gathers the programs it finds here, so
// each entry stays on one line that starts with "{ name: '".
'use strict';

const Programme = (() => {
  // umgeformt: the text that the stages after the checks and the conversion
  // read, which the program made itself (postrech: its built-in one).
  const liste = [
    // postrech reads no line: it evaluates the expression built into it.
    { name: 'postrech', text: 'der eingebaute Postfix-Ausdruck', eingebaut: '598+46**7+*', umgeformt: 'Postfix-Folge' },
    { name: 'infrech', text: 'voll geklammert: Zahlen, + - * /, !', umgeformt: 'Postfix-Folge' },
    { name: 'funkrech', text: 'wie infrech, dazu sin, cos, tan, cot, pi, e', umgeformt: 'Postfix-Folge' },
    { name: 'direktrech', text: 'mit Vorrangregeln, direkt ausgewertet', umgeformt: 'normalisierte Form' },
  ].map(Object.freeze);

  // What each stage of the programs does, in a learner's words.
  const stufen = Object.freeze({
    check_ausdruck: 'Prüfung des Ausdrucks',
    format_string: 'Aufbereitung des Textes',
    check_brackets: 'Prüfung der äußeren Klammern',
    entferne_klammer: 'Entfernen der äußeren Klammern',
    parse: 'Zerlegung in Zeichen',
    cnv_ausdruck: 'Umwandlung in Postfix-Form',
    calc_ausdruck: 'Auswertung',
    one_step: 'ein Rechenschritt',
  });

  // The stages that read the line as it was typed.
  const lesenDieZeile = ['check_ausdruck', 'cnv_ausdruck'];

  // The three parts every program's work falls into, in order, so that two
  // runs can be set side by side: the checks, the conversion (infrech and
  // funkrech into postfix; direktrech prepares its text and cuts it into
  // tokens) and the evaluation.
  const phasen = Object.freeze([
    { name: 'Prüfung', stufen: ['check_ausdruck'] },
    { name: 'Umformung', stufen: ['format_string', 'check_brackets', 'entferne_klammer', 'parse', 'cnv_ausdruck'] },
    { name: 'Auswertung', stufen: ['calc_ausdruck', 'one_step'] },
  ].map(Object.freeze));

  const von = (name) => liste.find((p) => p.name === name);

  return Object.freeze({
    liste: Object.freeze(liste),
    // What the console reads of a line.
    laenge: 99,
    stufen,
    phasen,
    // The part of the work a stage belongs to (an index of phasen), or -1.
    phase: (stufe) => phasen.findIndex((p) => p.stufen.includes(stufe)),
    // The counter of direktrech that holds the bracket level.
    ebene: 'Ebene',
    // The program of that name, or undefined for any other text.
    von,
    // The name of the text that a stage of the program reads.
    textName: (programm, stufe) => {
      if (lesenDieZeile.includes(stufe)) return 'Eingabe';
      const p = von(programm);
      return p ? p.umgeformt : 'Text';
    },
  });
})();
