// The buttons and the slider that move through a run, alike for one
// program and for two side by side: built by one function, each set in a
// part of the page of its own, keeping its own nodes. Each move goes to the
// page as a message; what they show comes from its state. "Link kopieren"
// is built here for both too.
import { element, setzeText } from './elemente.js';

const knoepfe = [
  ['erster', '« Anfang', 'Home'],
  ['zurueck', '← Zurück', 'ArrowLeft'],
  ['weiter', 'Weiter →', 'ArrowRight'],
  ['letzter', 'Ende »', 'End'],
];

// The row of buttons with the place between them, and the slider, whose
// moves go as { art: 'gehe', wo, wohin } (wo: 'einzeln' or 'paar'); mitIds
// gives them ids of their own names (the view of one program, which the
// address and the tests reach). Gives { knoten, zeige }: the nodes to put
// in the page, and zeige({ index, anzahl, bis, text }), which shows step
// index of anzahl, of which none after bis may be yet; text says where we
// are, also to the slider's listener. data-gehe names each button's move
// for the keyboard's place when a move turns its own off.
export function baue({ reglerName, mitIds = false, wo, sende }) {
  const id = (name) => (mitIds ? name : null);
  const knopf = {};
  for (const [was, text, taste] of knoepfe) {
    knopf[was] = element('button', { type: 'button', id: id(was), 'data-gehe': was, 'aria-keyshortcuts': taste }, text);
    knopf[was].addEventListener('click', () => sende({ art: 'gehe', wo, wohin: was }));
  }
  const nummer = element('p', { id: id('nummer'), class: 'nummer' });
  const regler = element('input', { id: id('regler'), class: 'regler', type: 'range', min: '1', max: '1', value: '1', 'aria-label': reglerName });
  regler.addEventListener('input', () => sende({ art: 'gehe', wo, wohin: Number(regler.value) - 1 }));
  const knoten = [element('div', { class: 'steuerung' }, knopf.erster, knopf.zurueck, nummer, knopf.weiter, knopf.letzter), regler];
  function zeige({ index, anzahl, bis = anzahl - 1, text }) {
    setzeText(nummer, text);
    knopf.erster.disabled = knopf.zurueck.disabled = index <= 0;
    knopf.weiter.disabled = knopf.letzter.disabled = index >= Math.min(anzahl - 1, bis);
    regler.max = String(Math.max(anzahl, 1));
    regler.value = String(index + 1);
    regler.disabled = anzahl <= 1;
    regler.setAttribute('aria-valuetext', text);
  }
  return { knoten, zeige };
}

// "Link kopieren": the button, what it said for a screen reader to hear,
// and where the browser refuses the clipboard, the address in a field,
// marked to be copied by hand. Gives { knoten, zeige(kopie) }: kopie from
// the state, null or { adresse, text, kopiert } (kopiert null while the
// browser is asked).
export function baueTeilen(sende) {
  const knopf = element('button', { type: 'button', class: 'kopieren' }, 'Link kopieren');
  knopf.addEventListener('click', () => sende({ art: 'kopiere' }));
  const meldung = element('span', { class: 'kopie-meldung', role: 'status' });
  const feld = element('input', { type: 'text', class: 'kopie-feld', readonly: true, 'aria-label': 'Link zum Kopieren', hidden: true });
  function zeige(kopie) {
    const abgelehnt = Boolean(kopie && kopie.kopiert === false);
    const text = !kopie || kopie.kopiert === null ? '' :
      kopie.kopiert ? 'Link kopiert.' : 'Kopieren ist hier nicht erlaubt: der Link steht markiert im Feld, kopiere ihn mit Strg+C.';
    setzeText(meldung, text);
    feld.hidden = !abgelehnt;
    if (abgelehnt && feld.value !== kopie.text) feld.value = kopie.text;
  }
  return { knoten: element('div', { class: 'teilen' }, knopf, meldung, feld), zeige };
}
