// The pseudocode of a stage: one line for each part, indented as the
// algorithm nests, the key words as German school informatics writes
// them in bold. The lines of the parts a step applies are lit
// (aria-current), those of the blocks that hold them marked as their way.
import { element } from '../elemente.js';
import { mitNamen } from './woerter.js';

// a: the stage (algorithmen.js), l: what the step lights (licht), gezeigt:
// the part a lesson points at.
export function zeichnePseudocode(a, l, gezeigt, glossar) {
  return element('ol', { class: 'pseudocode' }, ...a.zeilen.map((z) => {
    const an = z.nr !== null && l.an.has(z.nr);
    const weg = (z.nr !== null && l.weg.has(z.nr)) || (z.fall && l.faelle.has(z.fall));
    const klasse = [`tiefe-${Math.min(z.tiefe, 9)}`, an && 'an', !an && weg && 'weglicht', gezeigt !== null && z.nr === gezeigt && 'gezeigt'];
    return element('li', { class: klasse.filter(Boolean).join(' '), 'aria-current': an && 'true', 'data-teil': z.nr },
      ...z.worte.flatMap((w) => (typeof w === 'string' ? mitNamen(w, glossar) : [element('b', { class: 'schluessel' }, w.schluessel)])),
      z.nr !== null && z.nr === gezeigt ? element('span', { class: 'zeiger' }, ' ← Lektion') : null);
  }));
}
