// What a set of exercises can be: its kinds and levels with their names, as
// the settings, the set's head and a course platform's package title name
// them, the most tasks it holds, its largest seed, and the share that
// passes it.
export const arten = Object.freeze(['postfix', 'ergebnis', 'entscheidung', 'baum', 'stapel', 'folge']);
export const niveaus = Object.freeze([1, 2, 3]);
export const hoechstens = 30;
export const groessteSaat = 999999999;
// The share of a set, in percent, that passes it in a course platform
// where no other is named.
export const grundBestehen = 50;

// '' is a mix of the kinds.
export const artNamen = Object.freeze({
  '': 'gemischt', postfix: 'Postfix-Form', ergebnis: 'Ergebnis', entscheidung: 'Wartet der Operator?', baum: 'Termbaum lesen',
  stapel: 'Was liegt auf st?', folge: 'Postfix-Folge auswerten',
});
export const niveauNamen = Object.freeze({
  1: 'Stufe 1: zwei oder drei Operatoren, Zahlen 0–9', 2: 'Stufe 2: Klammern, !, Dezimalzahlen', 3: 'Stufe 3: Fallen, Funktionen, Ablehnungen',
});
