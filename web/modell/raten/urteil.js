// How a question of "Selbst rechnen" and the verdict on its answer read:
// the question in parts, an answer in words, the word on a first wrong
// try and the verdict, for the step's view and what a screen reader hears.
// They come with the questions' script (raten.js of the page's folder).
import { benenne, entscheidungen } from './fragen.js';
import { frageVon } from './raten.js';
import { vorgelesen } from '../worte.js';

// A rule among its stage's: its number and its sentence.
export function regelDerFrage(f, id) {
  const n = f.regeln.findIndex(([r]) => r === id);
  return { nummer: `Regel ${n + 1}`, wortlaut: f.regeln[n][1] };
}

// How an answer reads: an action in words, a rule by its number and
// sentence (kurz: by its number), a part of the algorithm by its line of
// pseudocode, an entry as it is.
export function lesbar(f, wert, kurz = false) {
  if (f.art === 'handlung') return benenne(wert);
  if (f.art === 'teil') return `»${f.teile.find((t) => String(t.nr) === wert).text}«`;
  if (f.art === 'regel') return kurz ? regelDerFrage(f, wert).nummer : `${regelDerFrage(f, wert).nummer}: ${regelDerFrage(f, wert).wortlaut}`;
  return f.art === 'entscheidung' ? entscheidungen[wert] : wert;
}

// The question in parts ({ code } a stack's name).
export function frageTeile(f) {
  if (f.art === 'handlung') return ['Was tut dieser Schritt?'];
  if (f.art === 'regel') return ['Welche Regel gilt jetzt?'];
  if (f.art === 'teil') return ['Welcher Teil des Algorithmus kommt jetzt?'];
  if (f.art === 'entscheidung') return [`Darf '${f.operator}' jetzt auf ot warten?`];
  const wo = [' oben auf ', { code: f.stapel }, '?'];
  return f.art === 'zahl' ? ['Welche Zahl liegt nach diesem Schritt', ...wo] : ['Was liegt nach diesem Schritt', ...wo];
}

// What a screen reader hears of question f, with the word on a first
// wrong try (versucht, its answer) where it waits for the second.
export function frageGesagt(f, versucht) {
  const wort = versucht === undefined ? null : versuchWort(f, versucht);
  return (wort ? `${wort.kopf}${wort.text} ${wort.tipp} ` : '') + vorgelesen(frageTeile(f));
}

// The word on a first wrong try, which stays for the second: { kopf,
// text, tipp }, the hint made from the step's rule and values.
export function versuchWort(f, wert) {
  return { kopf: '✗ Noch nicht', text: ` (deine Antwort: ${lesbar(f, wert, true)}). ` +
    'Versuch es noch einmal; der zweite Versuch zählt nicht mehr als richtig, zeigt dir aber den Weg.', tipp: f.tipp ? 'Tipp: ' + f.tipp : '' };
}

// The verdict on step i's answer in one line, or null if it was not asked
// or waits for a second try: { art, kopf, mitte, richtig: { text, code },
// warum }; art is the verdict's class.
export function urteil(z, m, i) {
  const a = z.antworten.get(i);
  if (!a || a.nochmal) return null;
  const f = frageVon(m, i, z);
  const inWorten = f.art !== 'zahl' && f.art !== 'oben';
  const richtig = { text: inWorten ? lesbar(f, f.richtig) : f.richtig, code: !inWorten };
  if (a.richtig) return { art: 'richtig', kopf: '✓ Richtig: ', mitte: '', richtig, warum: f.warum };
  if (a.dannRichtig) {
    return { art: 'zweiter', kopf: '✓ Im zweiten Versuch richtig', mitte: ` (zuerst: ${lesbar(f, a.erst, true)}; zählt als nicht richtig): `, richtig, warum: f.warum };
  }
  const deine = a.antwort === null ? 'nicht gewusst' : 'deine Antwort: ' + lesbar(f, a.antwort, true);
  const zuerst = a.erst === undefined ? '' : `zuerst: ${lesbar(f, a.erst, true)}, dann `;
  return { art: 'falsch', kopf: '✗ Nicht ganz', mitte: ` (${zuerst}${deine}). Richtig: `, richtig, warum: f.warum };
}

// The verdict as a screen reader hears it.
export const urteilText = (u) => `${u.kopf}${u.mitte}${u.richtig.text} – ${u.warum}`;
