// "Selbst rechnen": before a step is shown, the learner answers a question
// about it (fragen.js) with a choice or a typed number; the verdict comes
// at once, then the step, and a tally is kept for the run. Steps before the
// one the mode began at are given, and none after an open question can be
// shown: the tally counts predictions, not look-ups. The answers are in the
// page's state ({ modus, antworten, ratenAb }, or anything with those
// members); the questions are made once per run model, when first asked:
// most runs are only looked at. They are made with what "Selbst rechnen"'s
// own script brings into the state (z.fragen: fuerLauf and pruefe of
// fragen.js), which a run that asks waits for; without it nothing is
// asked. Where the panel "Algorithmus" shows a
// step's stage (the state's algorithmus and the part its script brought),
// a step that asks what it does asks for the part of the algorithm that
// comes now.
import { regelnVon } from '../../regeln.js';

const fragen = new WeakMap();  // run model -> its questions, { ohne, mit } the panel's parts

// The parts of a stage to choose among, where the state z shows the
// panel with its script there; else null.
const teileIn = (z) => (z && z.algorithmus && z.algorithmen && z.algorithmen.teile) || null;

// The question of step i of run model m in the state z, or null where it
// asks none.
export function frageVon(m, i, z) {
  if (!z.fragen) return null;
  const teile = teileIn(z);
  const art = teile ? 'mit' : 'ohne';
  if (!fragen.has(m)) fragen.set(m, {});
  const je = fragen.get(m);
  if (!je[art]) {
    const beginn = performance.now();
    je[art] = z.fragen.fuerLauf(m, regelnVon, teile);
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

// The answer tried first, where a wrong one waits for its second try.
export function versucht(z, i) {
  const erster = z.antworten.get(i);
  return erster?.nochmal ? erster.antwort : undefined;
}

// What a typed number that is none gets said, at no cost of a try.
export const keineZahlWort = (text) => `„${text.trim()}“ ist keine Zahl. Tippe eine Zahl, etwa 2.5 oder 0,67; das kostet keinen Versuch.`;

