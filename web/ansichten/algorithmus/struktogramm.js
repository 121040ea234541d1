// The Struktogramm of a stage (Nassi–Shneiderman, DIN 66261), drawn with
// HTML and CSS from the same tree as the pseudocode: a Sequenz of blocks,
// each an Anweisung, a Verzweigung (its condition in the head, ja left,
// nein right), a Schleife (its head above, its body inset) or a
// Fallauswahl (its cases side by side). For a screen reader it is the
// nested structure it shows: each block a group named by its kind and
// head, each Sequenz a list. The parts a step applies are lit
// (aria-current), the blocks on their way marked.
import { element } from '../elemente.js';
import { fuellen } from '../../modell/algorithmus/teile.js';
import { mitNamen, namen } from './woerter.js';

const kopfWort = { schleife: 'solange', zaehlschleife: 'für jedes' };

// a: the stage (algorithmen.js), l: what the step lights (licht), gezeigt:
// the part a lesson points at.
export function zeichneStruktogramm(a, l, gezeigt, glossar) {
  const text = fuellen(namen);
  const marke = (t, klasse) => {
    const an = l.an.has(t.nr);
    const liste = [klasse, an && 'an', !an && l.weg.has(t.nr) && 'weglicht', gezeigt !== null && t.nr === gezeigt && 'gezeigt'];
    return { class: liste.filter(Boolean).join(' '), 'aria-current': an && 'true', 'data-teil': t.nr };
  };
  const zeiger = (t) => (gezeigt !== null && t.nr === gezeigt ? element('span', { class: 'zeiger' }, ' ← Lektion') : null);
  const folge = (liste, leer) => (liste.length === 0 ? element('p', { class: 'ohne-anweisung', 'aria-label': leer }, '–') :
    element('ol', { class: 'sequenz' }, ...liste.map((t) => element('li', {}, block(t)))));
  function block(t) {
    const worte = mitNamen(t.text, glossar);
    if (t.art === 'anweisung') return element('div', marke(t, 'anweisung'), ...worte, zeiger(t));
    if (t.art === 'verzweigung') {
      return element('div', { class: 'verzweigung', role: 'group', 'aria-label': `Verzweigung: wenn ${text(t.text)}` },
        element('div', marke(t, 'bedingung'), element('span', { class: 'bedingungstext' }, ...worte, zeiger(t)),
          element('span', { class: 'ja', 'aria-hidden': 'true' }, 'ja'), element('span', { class: 'nein', 'aria-hidden': 'true' }, 'nein')),
        element('div', { class: 'seiten' },
          element('div', { class: 'seite', role: 'group', 'aria-label': 'ja' }, folge(t.ja, 'nichts')),
          element('div', { class: 'seite', role: 'group', 'aria-label': 'nein' }, folge(t.nein, 'nichts'))));
    }
    if (t.art === 'fallauswahl') {
      const faelle = [...t.faelle, ...(t.sonst.length > 0 ? [{ text: 'sonst', rumpf: t.sonst }] : [])];
      return element('div', { class: 'fallauswahl', role: 'group', 'aria-label': `Fallauswahl: falls ${text(t.text)}` },
        element('div', marke(t, 'blockkopf'), ...worte, zeiger(t)),
        element('div', { class: 'faelle' }, ...faelle.map((f, k) => element('div',
          { class: l.faelle.has(`${t.nr}:${k}`) ? 'fall weglicht' : 'fall', role: 'group', 'aria-label': `Fall: ${text(f.text)}` },
          element('div', { class: 'fallmarke' }, ...mitNamen(f.text, glossar)), folge(f.rumpf, 'nichts')))));
    }
    const wort = kopfWort[t.art];
    return element('div', { class: 'schleife', role: 'group', 'aria-label': `Schleife: ${wort} ${text(t.text)}` },
      element('div', marke(t, 'blockkopf'), element('b', { class: 'schluessel' }, wort), ' ', ...worte, zeiger(t)),
      element('div', { class: 'rumpf' }, folge(t.rumpf, 'nichts')));
  }
  return element('div', { class: 'struktogramm' }, folge(a.baum, 'nichts'));
}
