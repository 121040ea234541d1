// A text of a stage's algorithm as nodes: each {name} of a stack or a
// counter (ablaeufe.js) put in as the programs call it (fakten.js) and led
// to its glossary entry, as the step view shows these names.
import { element } from '../elemente.js';
import { begriff } from '../begriffe.js';
import { platzhalter } from '../../modell/algorithmus/teile.js';
import { stapelArg, stapelAusdr, stapelOd, stapelOp, stapelOt, stapelS, stapelSt, zaehlerEbene, zaehlerWartend } from '../../fakten.js';

export const namen = Object.freeze({
  st: stapelSt, od: stapelOd, ot: stapelOt, op: stapelOp, ausdr: stapelAusdr, s: stapelS, arg: stapelArg,
  Ebene: zaehlerEbene, wartend: zaehlerWartend,
});

export function mitNamen(text, glossar) {
  const teile = [];
  let bis = 0;
  for (const m of text.matchAll(platzhalter)) {
    teile.push(text.slice(bis, m.index), begriff(namen[m[1]], element('code', {}, namen[m[1]]), glossar));
    bis = m.index + m[0].length;
  }
  teile.push(text.slice(bis));
  return teile.filter((t) => t !== '');
}
