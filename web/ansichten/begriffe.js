// A term on the page leads to its entry in the glossary: a link that says
// where it goes, for the keyboard and for a screen reader alike. Any view
// that shows a term (a stack's name, a counter, a stage, a heading) draws
// it with begriff; the lessons' own words get their terms linked by
// mitBegriffen. A word the glossary does not know stays as it is. Where
// the glossary is (glossar: its address, locked from a locked page) comes
// from the state, handed down by the view that draws the term.
import { element } from './elemente.js';
import { begriffId, woerterMuster, zuEintrag } from '../modell/lektionen/glossar.js';

// The word (or the node showing it, with the word given) as a link to its
// entry, or as it is where the glossary has none.
export function begriff(wort, knoten = wort, glossar = '?glossar') {
  const id = begriffId(wort);
  if (!id) return knoten;
  return element('a', { class: 'begriff', href: `${glossar}#${id}`, 'data-begriff': id }, knoten);
}

// A text of the page's own with the first mention of each term linked.
// schon: the entries already linked in the same place.
export function mitBegriffen(text, schon = new Set(), glossar = '?glossar') {
  const teile = [];
  let bis = 0;
  for (const m of text.matchAll(woerterMuster)) {
    const id = zuEintrag(m[1]);
    if (schon.has(id)) continue;
    schon.add(id);
    teile.push(text.slice(bis, m.index), begriff(m[1], m[1], glossar));
    bis = m.index + m[0].length;
  }
  teile.push(text.slice(bis));
  return teile.filter((t) => t !== '');
}
