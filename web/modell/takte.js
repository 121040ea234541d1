// The ticks of two runs side by side: one tick for each step of the run
// with more steps in a section of the work, the other staying where it
// was, so that both always stand in the same section. Per tick:
// { abschnitt, stellen: the step index of each run (-1: none yet), eigen:
// whether it moved }. Made once per pair of run models.
import { abschnitte } from './programme.js';

const plaene = new WeakMap();  // run models -> their ticks

function zeitplan(modelle) {
  const zuletzt = modelle.map(() => -1);
  const plan = [];
  abschnitte.forEach((_, k) => {
    const n = Math.max(...modelle.map((m) => m.abschnitte[k].length));
    for (let j = 0; j < n; j++) {
      const eigen = modelle.map((m) => j < m.abschnitte[k].length);
      const stellen = modelle.map((m, r) => (eigen[r] ? m.abschnitte[k][j] : zuletzt[r]));
      stellen.forEach((s, r) => { zuletzt[r] = s; });
      plan.push({ abschnitt: k, stellen, eigen });
    }
  });
  return plan;
}

export function takte(modelle) {
  if (!plaene.has(modelle)) plaene.set(modelle, zeitplan(modelle));
  return plaene.get(modelle);
}
