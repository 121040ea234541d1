// "Selbst rechnen": before a step is shown, the learner answers a question
// about it (fragen.js) with a choice or a typed number; the verdict comes
// at once, then the step, and a tally is kept for the run. Steps before the
// one the mode began at are given, and none after an open question can be
// shown: the tally counts predictions, not look-ups. The answers are in the
// page's state ({ modus, antworten, ratenAb }, or anything with those
// members); the questions are made once per run model, when first asked:
// most runs are only looked at. Where the panel "Algorithmus" shows a
// step's stage (the state's algorithmus and the part its script brought),
// a step that asks what it does asks for the part of the algorithm that
// comes now.
import { benenne, entscheidungen, fuerLauf, pruefe } from './fragen.js';
import { regelnVon } from '../../regeln.js';

const fragen = new WeakMap();  // run model -> its questions, { ohne, mit } the panel's parts

// The parts of a stage to choose among, where the state z shows the
// panel with its script there; else null.
const teileIn = (z) => (z && z.algorithmus && z.algorithmen && z.algorithmen.teile) || null;

// The question of step i of run model m in the state z, or null where it
// asks none.
export function frageVon(m, i, z = null) {
  const teile = teileIn(z);
  const art = teile ? 'mit' : 'ohne';
  if (!fragen.has(m)) fragen.set(m, {});
  const je = fragen.get(m);
  if (!je[art]) {
    const beginn = performance.now();
    je[art] = fuerLauf(m, regelnVon, teile);
    performance.measure('rechner:fragen', { start: beginn });
  }
  return je[art][i] || null;
}

export const istAn = (z) => z.modus === 'raten';

// A question is open until it is answered for good: a first wrong answer
// (nochmal) leaves it open for a second try.
const beantwortet = (z, i) => z.antworten.has(i) && !z.antworten.get(i).nochmal;

export const offen = (z, m, i) => istAn(z) && i >= z.ratenAb && Boolean(frageVon(m, i, z)) && !beantwortet(z, i);

// The first step still to be asked, or Infinity.
export function ersteOffene(z, m) {
  if (!istAn(z)) return Infinity;
  for (let i = z.ratenAb; i < m.schritte.length; i++) if (offen(z, m, i)) return i;
  return Infinity;
}

export const fertig = (z, m) => ersteOffene(z, m) === Infinity;

// The tally in words: "Weiß nicht" is no answer, and is counted apart as
// not answered.
export function treffer(z) {
  const alle = [...z.antworten.values()].filter((a) => !a.nochmal);
  const gegeben = alle.filter((a) => a.antwort !== null);
  const richtig = gegeben.filter((a) => a.richtig).length;
  const nicht = alle.length - gegeben.length;
  const teile = [
    gegeben.length > 0 ? `${richtig} von ${gegeben.length} richtig` : '',
    nicht > 0 ? `${nicht} nicht beantwortet` : '',
    // A first wrong try is an answer given: the tally says that it waits.
    z.antworten.size > alle.length ? 'ein zweiter Versuch offen' : '',
  ].filter(Boolean);
  return teile.length > 0 ? teile.join(', ') : 'noch keine Antwort';
}

// The tally as numbers, for the progress of a lesson: right of answered.
export function zaehlung(z) {
  const gegeben = [...z.antworten.values()].filter((a) => !a.nochmal && a.antwort !== null);
  return { richtig: gegeben.filter((a) => a.richtig).length, von: gegeben.length };
}

// The answer tried first, where a wrong one waits for its second try.
export function versucht(z, i) {
  const erster = z.antworten.get(i);
  return erster?.nochmal ? erster.antwort : undefined;
}

// The answers with step i's answer added (null: "Weiß nicht"), or null
// where it cannot be given: the choice already tried is off. A first
// wrong answer may be tried once more where a second choice still leaves
// something to think about (not between two); the second answer counts as
// wrong, right or not, and is kept with the first.
export function mitAntwort(z, m, i, antwort) {
  const f = frageVon(m, i, z);
  const erster = z.antworten.get(i);
  if (erster?.nochmal && f.art !== 'zahl' && antwort === erster.antwort) return null;
  const richtig = antwort !== null && pruefe(f, antwort);
  const zweiterVersuch = f.art === 'zahl' || f.optionen.length > 2;
  let eintrag = { antwort, richtig };
  if (erster?.nochmal) eintrag = { antwort, richtig: false, erst: erster.antwort, dannRichtig: richtig };
  else if (!richtig && antwort !== null && zweiterVersuch) eintrag = { antwort, richtig: false, nochmal: true };
  return new Map(z.antworten).set(i, eintrag);
}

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

// The word on a first wrong try, which stays for the second: { kopf,
// text, tipp }, the hint made from the step's rule and values.
export function versuchWort(f, wert) {
  return { kopf: '✗ Noch nicht', text: ` (deine Antwort: ${lesbar(f, wert, true)}). ` +
    'Versuch es noch einmal; der zweite Versuch zählt nicht mehr als richtig, zeigt dir aber den Weg.', tipp: f.tipp ? 'Tipp: ' + f.tipp : '' };
}

// What a typed number that is none gets said, at no cost of a try.
export const keineZahlWort = (text) => `„${text.trim()}“ ist keine Zahl. Tippe eine Zahl, etwa 2.5 oder 0,67; das kostet keinen Versuch.`;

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
