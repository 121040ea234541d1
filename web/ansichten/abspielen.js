// "Abspielen": the run plays by itself, a step at a time at the speed
// chosen, and stops at its last step; in "Selbst rechnen" it waits at each
// open question until it is answered. Whether it plays and how fast are in
// the page's state (the speed in the address too, a link never starts
// playing); the page takes each next step (its timer is a subscription of
// the state), this view only draws the button and the choice of speed. One
// for one program and one for two side by side, each in its part of the
// page.
import { element } from './elemente.js';
import { tempi } from '../modell/zustand.js';

// The play button and the choice of speed; vorsatz goes before their ids,
// which the one-program view has bare. Gives { knoten, zeige }:
// zeige({ spielt, tempo, index, anzahl }) shows whether it plays (while it
// has a step to go) and how fast.
export function baue(sende, vorsatz = '') {
  const knopf = element('button', {
    type: 'button', id: vorsatz + 'abspielen', class: 'spielen', 'aria-pressed': 'false', 'aria-keyshortcuts': 'Space',
  }, 'Abspielen');
  const wahl = element('select', { id: vorsatz + 'tempo', class: 'tempo' },
    ...tempi.map((t) => element('option', { value: String(t) }, String(t).replace('.', ','))));
  knopf.addEventListener('click', () => sende({ art: 'spiele' }));
  wahl.addEventListener('change', () => sende({ art: 'tempo', tempo: Number(wahl.value) }));
  function zeige({ spielt: an, tempo, index, anzahl }) {
    const spielt = an && index < anzahl - 1;
    knopf.setAttribute('aria-pressed', String(spielt));
    knopf.textContent = spielt ? 'Anhalten' : 'Abspielen';
    knopf.disabled = anzahl < 2;
    wahl.value = String(tempo);
  }
  const knoten = element('div', { class: 'abspielen' }, knopf, element('label', { for: vorsatz + 'tempo' }, 'Schritte pro Sekunde'), wahl);
  return { knoten, zeige };
}
