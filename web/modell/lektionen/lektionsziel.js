// Where a lesson's screen stands: the state it shows, and the position its
// words speak of.
import { bildschirmZahl } from './bildschirme.js';
import { bereinigt, grundzustand, positionMit } from '../zustand.js';

// The state of screen k of lesson nr (an unknown lesson: the path; a
// screen past the last: the last): the run its words speak of at their
// step, "Jetzt du" as "Selbst rechnen" from its step (the steps before
// it given), the
// exercises as a set with the lesson's own seed, so that a class sees
// the same tasks. With two programs the step is that of the program the
// screen names (stelle): the tick is found when both runs are there.
export function lektionsZiel(z, nr, k) {
  const l = z.lektionen[nr - 1];
  const ohne = { ...z, lektion: null, glossar: false, modus: 'ansehen', programme: [], zeile: '', position: 1, stelle: null };
  if (!l) return { ...ohne, lektion: { nr: 0, bildschirm: 1 } };
  const b = Math.max(1, Math.min(bildschirmZahl(l), k));
  const lektion = { nr, bildschirm: b };
  const n = l.bildschirme.length;
  if (b === n + 2) {
    return { ...ohne, lektion, modus: 'ueben', ueben: { ...grundzustand().ueben, ...l.aufgaben, saat: 4700 + nr } };
  }
  if (b === n + 1) {
    const j = l.jetztDu;
    return bereinigt({ ...ohne, lektion, modus: 'raten', programme: [j.programm], zeile: j.zeile, position: j.schritt || 1, modelle: [] });
  }
  const s = l.bildschirme[b - 1];
  const p = s.programm || l.programm;
  // A screen that points at a part of the algorithm opens the panel.
  const algorithmus = s.teil ? z.algorithmus || z.fortschritt.algorithmus || 'struktogramm' : z.algorithmus;
  const programme = l.vergleich ? [l.programm, l.vergleich] : [p];
  // A screen's step is kept within the runs it gets (lauf), not within
  // those shown now, which may be another program's or shorter: so is
  // "Jetzt du"'s above (after postrech's 12 steps, infrech's step 19).
  return bereinigt({ ...ohne, lektion, programme, zeile: s.zeile ?? l.zeile, position: l.vergleich ? 1 : s.schritt, algorithmus,
    stelle: l.vergleich ? { haelfte: programme.indexOf(p), schritt: s.schritt } : null, modelle: [] });
}

// The position that the lesson's screen shown speaks of, once its runs are
// there; null for the path, "Jetzt du" and the exercises.
export function lektionsPosition(z) {
  if (!z.lektion || z.lektion.nr === 0 || !z.lektionen || z.modelle.length === 0) return null;
  const s = z.lektionen[z.lektion.nr - 1].bildschirme[z.lektion.bildschirm - 1];
  return s ? positionMit({ position: s.schritt, stelle: z.stelle }, z.modelle) : null;
}

// In a lesson before the one that teaches the tree: its words would come
// before their time, so the tree is folded.
export const vorDemBaum = (z) => Boolean(z.lektion && z.lektion.nr > 0 && z.lektionen && !z.lektionen[z.lektion.nr - 1].baum);

// Whether the state shows a lesson's "Jetzt du", which is "Selbst rechnen".
export function jetztDu(z) {
  if (!z.lektion || z.lektion.nr === 0 || !z.lektionen) return false;
  const l = z.lektionen[z.lektion.nr - 1];
  return Boolean(l) && z.lektion.bildschirm === l.bildschirme.length + 1;
}

// The picture the words of the screen shown speak of ('stapel', 'baum'),
// which the lesson's layout brings beside them; null for none.
export function bildDesBildschirms(z) {
  if (!z.lektion || z.lektion.nr === 0 || !z.lektionen) return null;
  const l = z.lektionen[z.lektion.nr - 1];
  const s = l && l.bildschirme[z.lektion.bildschirm - 1];
  return (s && s.bild) || null;
}

// The runs a lesson's screens and its "Jetzt du" speak of, each once:
// [[programm, zeile], ...].
export function lektionsLaeufe(l) {
  const alle = [...l.bildschirme.map((s) => [s.programm || l.programm, s.zeile ?? l.zeile]),
    ...(l.vergleich ? [[l.vergleich, l.zeile]] : []), [l.jetztDu.programm, l.jetztDu.zeile]];
  return alle.filter(([p, z], i) => alle.findIndex(([q, y]) => q === p && y === z) === i);
}

// The part of the algorithm that the lesson's screen shown points at (its
// teil), while the run stands where the screen speaks of; else null.
export function lektionsZeiger(z) {
  const p = lektionsPosition(z);
  if (p === null || p !== z.position) return null;
  return z.lektionen[z.lektion.nr - 1].bildschirme[z.lektion.bildschirm - 1].teil || null;
}
