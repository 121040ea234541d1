// The path of lessons: every lesson with its goal and what the learner has
// seen and scored of it, and the way to clear that.
import { $, element } from '../elemente.js';
import { bildschirmZahl } from '../../modell/lektionen/bildschirme.js';

// What the progress of lesson l says, in a few words.
function fortschrittText(l, f) {
  const e = f[l.nr];
  if (!e || e.gesehen.length === 0) return 'Noch nicht begonnen.';
  const teile = [`${e.gesehen.length} von ${bildschirmZahl(l)} Bildschirmen gesehen`,
    e.raten ? `Jetzt du: ${e.raten.richtig} von ${e.raten.von} richtig` : null,
    e.von === null ? null : `Aufgaben: ${e.richtig} von ${e.von} richtig`];
  return teile.filter(Boolean).join(', ') + '.';
}

// Where the learner stopped last, to go on from.
function weiterLink(p) {
  const z = p.fortschritt.zuletzt;
  const l = z && p.lektionen[z.nr - 1];
  if (!l) return null;
  return element('p', { class: 'weiter-wo' }, element('a', { href: `?lektion=${z.nr}&bildschirm=${z.bildschirm}` },
    `Weiter, wo du aufgehört hast: Lektion ${z.nr} (${l.titel}), Bildschirm ${z.bildschirm}`));
}

// p: { lektionen, fortschritt }.
export function zeichne(p, sende) {
  const leer = Object.keys(p.fortschritt).length === 0;
  const loeschen = element('button', { type: 'button', class: 'loeschen', disabled: leer }, 'Fortschritt löschen');
  loeschen.addEventListener('click', () => sende({ art: 'loeschen' }));
  // replaceChildren would write a part left out (null) as the text "null".
  $('pfad-bereich').replaceChildren(...[
    element('h2', { id: 'pfad-titel' }, 'Von null an: Lektionen'),
    element('p', {}, 'Jede Lektion zeigt in ein paar kurzen Bildschirmen, wie ein Programm rechnet, ' +
      'immer neben seinem echten Lauf. Am Ende rechnest du selbst. Fang bei 1 an.'),
    weiterLink(p),
    element('ol', { class: 'pfad' }, ...p.lektionen.map((l) => element('li', {},
      element('a', { href: `?lektion=${l.nr}` }, l.titel),
      element('p', { class: 'ziel' }, l.ziel),
      element('p', { class: 'fortschritt' }, fortschrittText(l, p.fortschritt))))),
    element('p', { class: 'pfad-fuss' }, loeschen, ' ',
      element('span', { class: 'hinweis' }, 'Der Fortschritt bleibt nur in diesem Browser; nichts wird verschickt.'), ' ',
      element('a', { href: '?glossar' }, 'Glossar: alle Begriffe')),
  ].filter(Boolean));
}
