// The buttons, the slider and the keys that move through a run, alike for
// one program and for two side by side: built by one function, each set in
// a part of the page of its own, where it finds its buttons by data-gehe;
// the keys move the set whose part is in use.
import { element } from './elemente.js';

const knoepfe = [
  ['erster', '« Anfang', 'Home'],
  ['zurueck', '← Zurück', 'ArrowLeft'],
  ['weiter', 'Weiter →', 'ArrowRight'],
  ['letzter', 'Ende »', 'End'],
];

// The row of buttons with the place between them, and the slider, for a
// part of the page; mitIds gives them ids of their own names (the view of
// one program, which the address and the tests reach).
export function baue({ reglerName, mitIds = false }) {
  const id = (name) => (mitIds ? name : null);
  const knopf = ([was, text, taste]) =>
    element('button', { type: 'button', id: id(was), 'data-gehe': was, 'aria-keyshortcuts': taste }, text);
  return [
    element('div', { class: 'steuerung' }, ...knoepfe.slice(0, 2).map(knopf),
      element('p', { id: id('nummer'), class: 'nummer' }), ...knoepfe.slice(2).map(knopf)),
    element('input', { id: id('regler'), class: 'regler', type: 'range', min: '1', max: '1', value: '1', 'aria-label': reglerName }),
  ];
}

const knopf = (wurzel, was) => wurzel.querySelector(`[data-gehe="${was}"]`);

// The keys move the steps, except in a field that needs them itself (the
// line's cursor, the choice of program, the slider).
function taste(e, ziel) {
  if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || !ziel.aktiv()) return;
  if (e.target instanceof HTMLInputElement || e.target instanceof HTMLSelectElement) return;
  const i = ziel.index();
  const wohin = { ArrowLeft: i - 1, ArrowRight: i + 1, Home: 0, End: ziel.anzahl() - 1 };
  if (!(e.key in wohin)) return;
  e.preventDefault();
  ziel.gehe(wohin[e.key]);
}

// ziel: { gehe(i), index(), anzahl(), aktiv() }; gehe takes any number
// and keeps it in the run itself.
export function verbinde(wurzel, ziel) {
  knopf(wurzel, 'erster').addEventListener('click', () => ziel.gehe(0));
  knopf(wurzel, 'zurueck').addEventListener('click', () => ziel.gehe(ziel.index() - 1));
  knopf(wurzel, 'weiter').addEventListener('click', () => ziel.gehe(ziel.index() + 1));
  knopf(wurzel, 'letzter').addEventListener('click', () => ziel.gehe(ziel.anzahl() - 1));
  wurzel.querySelector('.regler').addEventListener('input', (e) => ziel.gehe(Number(e.target.value) - 1));
  document.addEventListener('keydown', (e) => taste(e, ziel));
}

// Index of anzahl shown, of which no step after grenze may be yet; text
// says where we are, also to the slider's listener.
export function zeige(wurzel, { index, anzahl, grenze = anzahl - 1, text }) {
  const regler = wurzel.querySelector('.regler');
  wurzel.querySelector('.nummer').textContent = text;
  knopf(wurzel, 'erster').disabled = knopf(wurzel, 'zurueck').disabled = index <= 0;
  knopf(wurzel, 'weiter').disabled = knopf(wurzel, 'letzter').disabled = index >= Math.min(anzahl - 1, grenze);
  regler.max = String(Math.max(anzahl, 1));
  regler.value = String(index + 1);
  regler.disabled = anzahl <= 1;
  regler.setAttribute('aria-valuetext', text);
}
