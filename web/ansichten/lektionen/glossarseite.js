// The glossary: every term the page shows, in a few plain words, the
// code's names beside the German ones; the entry the address names marked.
// Locked (fest=1), it leads only back to where its term was.
import { $, element } from '../elemente.js';
import { eintraege, eintragsId } from '../../modell/lektionen/glossar.js';
import { texte } from '../../modell/lektionen/glossar_texte.js';

// p: { fest, gesucht }.
export function zeichne(p, sende) {
  let zurueck = null;
  if (p.fest) {
    zurueck = element('button', { type: 'button', class: 'glossar-zurueck' }, '‹ Zurück');
    zurueck.addEventListener('click', () => sende({ art: 'zurueck' }));
  }
  const andere = (e) => e.namen.filter((n) => n !== e.begriff);
  $('glossar-bereich').replaceChildren(
    element('h2', { id: 'glossar-titel' }, 'Glossar'),
    element('p', {}, 'Jeder Begriff, den die Seite zeigt, in kurzen Worten. ', ...zurueck ? [zurueck] : [
      element('a', { href: '?lektion' }, 'Zu den Lektionen'), ' · ', element('a', { href: '?' }, 'Zum Rechner')]),
    element('dl', { class: 'glossar' }, ...eintraege.flatMap((e) => [
      element('dt', { id: eintragsId(e.id), tabindex: '-1', class: e.id === p.gesucht ? 'gesucht' : null }, e.begriff,
        ...andere(e).length ? [' ', element('span', { class: 'namen' },
          '(', ...andere(e).flatMap((n, i) => [i ? ', ' : '', element('code', {}, n)]), ')')] : []),
      element('dd', {}, texte[e.id]),
    ])));
}
