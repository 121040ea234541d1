// The stage's own C++, as the build read it from its file: each function
// with its line numbers, the file named above them. The lines where the
// stage applies the step's rule are lit (aria-current), the call of its
// trace by the rule's name among them in bold.
import { element } from '../elemente.js';

export function zeichneQuelltext(a, l) {
  const q = a.quelle;
  const stuecke = q.stuecke.map((s) => element('ol', { class: 'zeilen', start: String(s.von) },
    ...s.zeilen.map((text, k) => {
      const nr = s.von + k;
      const an = l.zeilen.has(nr);
      const klasse = [an && 'an', l.genannt.has(nr) && 'genannt'].filter(Boolean).join(' ');
      return element('li', { class: klasse || null, 'aria-current': an && 'true' }, element('code', {}, text || ' '));
    })));
  const bereiche = q.stuecke.map((s) => `${s.von}–${s.von + s.zeilen.length - 1}`).join(', ');
  return element('figure', { class: 'quelltext' },
    element('figcaption', {}, element('code', {}, q.datei), `, Zeilen ${bereiche}`),
    ...stuecke.flatMap((o, i) => (i === 0 ? [o] : [element('p', { class: 'luecke', 'aria-hidden': 'true' }, '…'), o])));
}
