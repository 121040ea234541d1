// The programs the page offers, in its order, how much of a line they read,
// and what their stages do: the page's choice, its hints, the field's limit,
// the address and the names of the stages and of the texts they read all
// come from here. The programs are those of programme.txt, which the build
// and the tools read, in its order (the page's tests hold this list against
// it); here each gets its texts. What the programs themselves hold (the built-in expression, the buffer, the names
// of the stages and counters) comes from their sources, read at build time.
import {
  eingebaut, pufferGroesse, zaehlerEbene, stufeCheckAusdruck, stufeFormatString, stufeCheckBrackets,
  stufeEntferneKlammer, stufeParse, stufeCnvAusdruck, stufeCalcAusdruck, stufeOneStep,
} from '../fakten.js';

// umgeformt: the text that the stages after the checks and the conversion
// read, which the program made itself (postrech: its built-in one).
export const programme = Object.freeze([
  // postrech reads no line: it evaluates the expression built into it.
  { name: 'postrech', text: 'der eingebaute Postfix-Ausdruck', eingebaut, umgeformt: 'Postfix-Folge' },
  { name: 'infrech', text: 'voll geklammert: Zahlen, + - * /, !', umgeformt: 'Postfix-Folge' },
  { name: 'funkrech', text: 'wie infrech, dazu sin, cos, tan, cot, pi, e', umgeformt: 'Postfix-Folge' },
  { name: 'direktrech', text: 'mit Vorrangregeln, direkt ausgewertet', umgeformt: 'normalisierte Form' },
].map(Object.freeze));

// What the console reads of a line: its buffer keeps one place for the NUL.
export const zeilenLaenge = pufferGroesse - 1;

// What each stage of the programs does, in a learner's words.
export const stufen = Object.freeze({
  [stufeCheckAusdruck]: 'Prüfung des Ausdrucks',
  [stufeFormatString]: 'Aufbereitung des Textes',
  [stufeCheckBrackets]: 'Prüfung der äußeren Klammern',
  [stufeEntferneKlammer]: 'Entfernen der äußeren Klammern',
  [stufeParse]: 'Zerlegung in Zeichen',
  [stufeCnvAusdruck]: 'Umwandlung in Postfix-Form',
  [stufeCalcAusdruck]: 'Auswertung',
  [stufeOneStep]: 'ein Rechenschritt',
});

// The stages that read the line as it was typed.
const lesenDieZeile = [stufeCheckAusdruck, stufeCnvAusdruck];

// The three sections every program's work falls into, in order, so that
// two runs can be set side by side: the checks, the conversion (infrech and
// funkrech into postfix; direktrech prepares its text and cuts it into
// tokens) and the evaluation.
export const abschnitte = Object.freeze([
  { name: 'Prüfung', stufen: [stufeCheckAusdruck] },
  { name: 'Umformung', stufen: [stufeFormatString, stufeCheckBrackets, stufeEntferneKlammer, stufeParse, stufeCnvAusdruck] },
  { name: 'Auswertung', stufen: [stufeCalcAusdruck, stufeOneStep] },
].map(Object.freeze));

// The section a stage belongs to (an index of abschnitte), or -1.
export const abschnittVon = (stufe) => abschnitte.findIndex((a) => a.stufen.includes(stufe));

// The counter of direktrech that holds the bracket level.
export const ebene = zaehlerEbene;

// The program of that name, or undefined for any other text.
export const programm = (name) => programme.find((p) => p.name === name);

// A program with an expression built in reads no line.
export const liestZeile = (name) => !programm(name).eingebaut;

// The name of the text that a stage of the program reads.
export function textName(name, stufe) {
  if (lesenDieZeile.includes(stufe)) return 'Eingabe';
  const p = programm(name);
  return p ? p.umgeformt : 'Text';
}
