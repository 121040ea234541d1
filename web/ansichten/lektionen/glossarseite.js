// The glossary: every term the page shows, in a few plain words, the
// code's names beside the German ones; the entry the address names marked.
// Locked (fest=1), it leads only back to where its term was; opened from a
// lesson's screen, back to that screen.
import { $, element } from '../elemente.js';
import { eintraege, eintragsId } from '../../modell/lektionen/glossar.js';
import { texte } from '../../modell/lektionen/glossar_texte.js';

// The way back: locked, only back where the term was; opened from a
// lesson's screen, to that screen; else to the lessons and the page.
function wegeZurueck(p, sende) {
  if (p.fest) {
    const zurueck = element('button', { type: 'button', class: 'glossar-zurueck' }, '‹ Zurück');
    zurueck.addEventListener('click', () => sende({ art: 'zurueck' }));
    return [zurueck];
  }
  const lektionen = element('a', { href: '?lektion' }, 'Zu den Lektionen');
  if (p.von) {
    return [element('a', { href: `?lektion=${p.von.nr}&bildschirm=${p.von.bildschirm}`, class: 'glossar-zurueck' },
      `‹ Zurück zu Lektion ${p.von.nr}, Bildschirm ${p.von.bildschirm}`), ' · ', lektionen];
  }
  return [lektionen, ' · ', element('a', { href: '?' }, 'Zum Rechner')];
}

// p: { fest, gesucht, von: the lesson's screen it was opened from }.
export function zeichne(p, sende) {
  const andere = (e) => e.namen.filter((n) => n !== e.begriff);
  $('glossar-bereich').replaceChildren(
    element('h2', { id: 'glossar-titel' }, 'Glossar'),
    element('p', {}, 'Jeder Begriff, den die Seite zeigt, in kurzen Worten. ', ...wegeZurueck(p, sende)),
    element('dl', { class: 'glossar' }, ...eintraege.flatMap((e) => [
      element('dt', { id: eintragsId(e.id), tabindex: '-1', class: e.id === p.gesucht ? 'gesucht' : null }, e.begriff,
        ...andere(e).length ? [' ', element('span', { class: 'namen' },
          '(', ...andere(e).flatMap((n, i) => [i ? ', ' : '', element('code', {}, n)]), ')')] : []),
      element('dd', {}, texte[e.id]),
    ])));
}
