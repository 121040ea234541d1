// "Abspielen": the run plays by itself, a step at a time at the speed
// chosen, and stops at its last step; in "Selbst rechnen" it waits at each
// open question until it is answered. Whether it plays and how fast are in
// the page's state (the speed in the address too, a link never starts
// playing); this module only keeps the one timer that takes the next step.
import { element } from './elemente.js';
import { tempi } from '../zustand.js';

let uhr = null;

// The play button and the choice of speed; aendere(teil) changes the state,
// lage() gives { z, m }.
export function baue(lage, aendere) {
  const knopf = element('button', { type: 'button', id: 'abspielen', 'aria-pressed': 'false', 'aria-keyshortcuts': 'Space' },
    'Abspielen');
  const wahl = element('select', { id: 'tempo' },
    ...tempi.map((t) => element('option', { value: String(t) }, String(t).replace('.', ','))));
  knopf.addEventListener('click', () => umschalten(lage, aendere));
  wahl.addEventListener('change', () => aendere({ tempo: Number(wahl.value) }));
  return element('div', { class: 'abspielen' }, knopf,
    element('label', { for: 'tempo' }, 'Schritte pro Sekunde'), wahl);
}

// Play from the step shown (from the first if it is the last), or pause.
export function umschalten(lage, aendere) {
  const { z, m } = lage();
  if (!m || m.schritte.length < 2) return;
  if (z.spielt) aendere({ spielt: false });
  else aendere({ spielt: true, schritt: z.schritt >= m.schritte.length ? 1 : z.schritt });
}

// The space bar plays and pauses, except where it types or presses.
export function istTaste(e) {
  if (e.key !== ' ' || e.altKey || e.ctrlKey || e.metaKey) return false;
  return !e.target.closest('input, select, textarea, button, summary, a');
}

// After each drawing: the button as the state says, and the next step
// timed. grenze is the last step that may be shown now (an open question
// holds it); weiter(i) shows step index i.
export function plane(z, { index, anzahl, grenze }, weiter) {
  clearTimeout(uhr);
  uhr = null;
  const knopf = document.getElementById('abspielen');
  const spielt = z.spielt && index < anzahl - 1;
  knopf.setAttribute('aria-pressed', String(spielt));
  knopf.textContent = spielt ? 'Anhalten' : 'Abspielen';
  knopf.disabled = anzahl < 2;
  document.getElementById('tempo').value = String(z.tempo);
  if (spielt && index < grenze) uhr = setTimeout(() => weiter(index + 1), 1000 / z.tempo);
}
