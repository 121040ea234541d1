// The buttons, the slider and the keys that move through a run, alike for
// one program and for two side by side: built by one function, each set in
// a part of the page of its own, where it finds its buttons by data-gehe;
// the keys move the set whose part is in use. Each move goes to the page
// as a message; what they show comes from its state. "Link kopieren" is
// built here for both too.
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

// Where a key moves the steps (a button's name), or null: not in a field
// that needs the key itself (the line's cursor, the choice of program, the
// slider).
export function tasteZiel(e) {
  if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return null;
  if (e.target instanceof HTMLInputElement || e.target instanceof HTMLSelectElement) return null;
  return { ArrowLeft: 'zurueck', ArrowRight: 'weiter', Home: 'erster', End: 'letzter' }[e.key] || null;
}

// The buttons and the slider of the part wurzel move the steps of the set
// wo ('einzeln' or 'paar'); the page keeps each move within the run.
export function verbinde(wurzel, wo, sende) {
  for (const [was] of knoepfe) knopf(wurzel, was).addEventListener('click', () => sende({ art: 'gehe', wo, wohin: was }));
  wurzel.querySelector('.regler').addEventListener('input', (e) => sende({ art: 'gehe', wo, wohin: Number(e.target.value) - 1 }));
}

// A button that a move has just turned off (Enter on "Weiter →" onto the
// last step) would leave the keyboard nowhere: it goes to the button that
// leads back the other way, or to the slider.
const gegenueber = { erster: 'letzter', zurueck: 'weiter', weiter: 'zurueck', letzter: 'erster' };
export function fokusRetten(knopfVorher) {
  const was = knopfVorher && knopfVorher.dataset && knopfVorher.dataset.gehe;
  if (!was || !knopfVorher.disabled) return;
  // Unless the move itself sent the keyboard on (to a question).
  if (document.activeElement !== knopfVorher && document.activeElement !== document.body) return;
  const wurzel = knopfVorher.closest('.steuerung').parentElement;
  const ersatz = [knopf(wurzel, gegenueber[was]), wurzel.querySelector('.regler')].find((e) => e && !e.disabled);
  if (ersatz) ersatz.focus();
}

// "Link kopieren": the button, what it said for a screen reader to hear,
// and where the browser refuses the clipboard, the address in a field,
// marked to be copied by hand; sende({ art: 'kopiere' }) asks for it.
export function baueTeilen(sende) {
  const knopf = element('button', { type: 'button', class: 'kopieren' }, 'Link kopieren');
  knopf.addEventListener('click', () => sende({ art: 'kopiere' }));
  return element('div', { class: 'teilen' }, knopf,
    element('span', { class: 'kopie-meldung', role: 'status' }),
    element('input', { type: 'text', class: 'kopie-feld', readonly: true, 'aria-label': 'Link zum Kopieren', hidden: true }));
}

// kopie from the state: null, or { adresse, text, kopiert } (kopiert null
// while the browser is asked).
export function zeigeTeilen(wurzel, kopie) {
  const meldung = wurzel.querySelector('.teilen .kopie-meldung');
  const feld = wurzel.querySelector('.teilen .kopie-feld');
  const abgelehnt = Boolean(kopie && kopie.kopiert === false);
  const text = !kopie || kopie.kopiert === null ? '' :
    kopie.kopiert ? 'Link kopiert.' : 'Kopieren ist hier nicht erlaubt: der Link steht markiert im Feld, kopiere ihn mit Strg+C.';
  if (meldung.textContent !== text) meldung.textContent = text;
  feld.hidden = !abgelehnt;
  if (abgelehnt && feld.value !== kopie.text) feld.value = kopie.text;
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
