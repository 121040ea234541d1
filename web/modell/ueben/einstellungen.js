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

// What a teacher chooses when saving a set for a course platform, each
// with its values in the order the form offers them, their names (as the
// form, the package's title and the guide give them) and the one taken
// where none is named: how a set is graded (one attempt, or rounds of
// which the best counts), what a learner sees after "Auswerten", and
// whether each learner gets tasks of their own.
export const paketWahlen = Object.freeze({
  ablauf: Object.freeze({ titel: 'Wertung', grund: 'pruefung', namen: Object.freeze({ pruefung: 'Prüfung', uebung: 'Übung' }) }),
  zeigen: Object.freeze({
    titel: 'Nach „Auswerten“ sehen die Lernenden', grund: 'urteile',
    namen: Object.freeze({ loesung: 'Urteil und Lösung', urteile: 'nur Urteile', punkte: 'nur die Punktzahl' }),
  }),
  verteilung: Object.freeze({ titel: 'Aufgaben', grund: 'gleich', namen: Object.freeze({ gleich: 'für alle gleich', eigene: 'für jede Person eigene' }) }),
});
export const grundPaket = Object.freeze(Object.fromEntries(Object.entries(paketWahlen).map(([feld, w]) => [feld, w.grund])));

// A set launched from a package saved as "Prüfung": one attempt, one
// grade; "Auswerten" ends it.
export const einVersuch = (u) => Boolean(u.paket && u.paket.ablauf === 'pruefung');

// A set in words, as its head on the screen, on both sheets and a
// package's title name it: its kind, level, seed and size.
export const satzWorte = (u) => [artNamen[u.aufgabe], `Stufe ${u.niveau}`, `Satz Nr. ${u.saat}`, `${u.anzahl} Aufgaben`];

// The teacher's choices as the address of a package's set names them
// (the page's address and a package's launch alike).
export const paketParameter = (paket) => '&paket=1' + Object.keys(paketWahlen).map((feld) => `&${feld}=${paket[feld]}`).join('');

// Whether the set of state z hints at a first wrong answer and gives a
// second try: not where a course platform grades it or it came from a
// package for one, which grade a round as it is handed in.
export const mitTipps = (z) => z.lernplattform === null && !z.ueben.paket;
