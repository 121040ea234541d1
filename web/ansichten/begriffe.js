// A term on the page leads to its entry in the glossary: a link that says
// where it goes, for the keyboard and for a screen reader alike. Any view
// that shows a term (a stack's name, a counter, a stage, a heading) draws
// it with begriff; the lessons' own words get their terms linked by
// mitBegriffen. A word the glossary does not know stays as it is.
import { element } from './elemente.js';
import { eintraege } from '../modell/lektionen/glossar.js';

// The words the page writes for a term, longest first, so that
// "Postfix-Folge" is found before "Postfix"; a word stands alone, never as
// part of a longer one.
const woerter = eintraege.flatMap((e) => e.namen.map((n) => [n, e.id])).sort((a, b) => b[0].length - a[0].length);
const zuId = new Map([...woerter].reverse());
const maskiert = (t) => t.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const muster = new RegExp(`(?<![\\p{L}\\p{N}_-])(${woerter.map(([n]) => maskiert(n)).join('|')})(?![\\p{L}\\p{N}_-])`, 'gu');

export const glossarLink = (id) => '?glossar#' + id;

// An entry's element: its own name, as the page already has elements
// called eingabe, ergebnis and dialog.
export const eintragsId = (id) => 'begriff-' + id;

// The entry of a word the page shows, or undefined. A counter shown with
// its index (anz_ops[kl_cnt]) is the counter's name.
export const begriffId = (wort) => zuId.get(wort) || zuId.get(String(wort).replace(/\[.*\]$/, ''));

// The word (or the node showing it, with the word given) as a link to its
// entry, or as it is where the glossary has none.
export function begriff(wort, knoten = wort) {
  const id = begriffId(wort);
  if (!id) return knoten;
  return element('a', { class: 'begriff', href: glossarLink(id), 'data-begriff': id }, knoten);
}

// A text of the page's own with the first mention of each term linked.
// schon: the entries already linked in the same place.
export function mitBegriffen(text, schon = new Set()) {
  const teile = [];
  let bis = 0;
  for (const m of text.matchAll(muster)) {
    const id = zuId.get(m[1]);
    if (schon.has(id)) continue;
    schon.add(id);
    teile.push(text.slice(bis, m.index), begriff(m[1]));
    bis = m.index + m[0].length;
  }
  teile.push(text.slice(bis));
  return teile.filter((t) => t !== '');
}
