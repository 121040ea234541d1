// Where a step reads: the text its stage reads, by its name, with the part
// already read greyed, the reading head after it, what is still to come in
// full colour, and the token of the step marked. A row that reads nothing
// has no "eingabe", and then nothing is drawn.
import { element } from './elemente.js';
import { begriff } from './begriffe.js';
import { textName } from '../modell/programme.js';

// A whole number taken into 0..laenge, or null.
function position(wert, laenge) {
  return Number.isInteger(wert) ? Math.max(0, Math.min(laenge, wert)) : null;
}

// The row's text in pieces, in order: { art, text } with art 'gelesen'
// (before the reading position), 'token' (the step's token, read or not)
// or 'rest' (still to come); null when the row reads nothing. A position
// outside the text counts as its nearest end, and a token needs both ends
// and one character at least, so that a bad row still draws its text.
export function teile(eingabe) {
  if (!eingabe || typeof eingabe.text !== 'string') return null;
  const text = eingabe.text;
  const n = text.length;
  const stelle = position(eingabe.stelle, n) ?? 0;
  const von = position(eingabe.von, n);
  const bis = position(eingabe.bis, n);
  const stuecke = [];
  const dazu = (a, b, art) => {
    if (b > a) stuecke.push({ art, text: text.slice(a, b) });
  };
  // The stretch a..b split at the reading position.
  const geteilt = (a, b) => {
    const mitte = Math.max(a, Math.min(b, stelle));
    dazu(a, mitte, 'gelesen');
    dazu(mitte, b, 'rest');
  };
  if (von !== null && bis !== null && von < bis) {
    geteilt(0, von);
    dazu(von, bis, 'token');
    geteilt(bis, n);
  } else {
    geteilt(0, n);
  }
  return stuecke;
}

// How far the reading got, in words.
function gelesenInWorten(eingabe) {
  const n = eingabe.text.length;
  const stelle = position(eingabe.stelle, n) ?? 0;
  if (stelle === 0) return `noch nichts gelesen, ${n} Zeichen vor sich`;
  if (stelle === n) return `alles gelesen (${n} Zeichen)`;
  return `${stelle} von ${n} Zeichen gelesen`;
}

// Read out before each piece, since grey and a colour are not heard.
const vorlesen = { gelesen: 'gelesen: ', token: 'dieser Schritt: ', rest: 'noch zu lesen: ' };

// The text with its marks, as one code element. mitKopf draws the reading
// head where the read part ends (not inside a token that straddles it);
// aktuell marks the token as the place of the step shown.
export function markiert(eingabe, { mitKopf = true, aktuell = false } = {}) {
  const stuecke = teile(eingabe);
  const stelle = position(eingabe.stelle, eingabe.text.length) ?? 0;
  const kinder = [];
  let anfang = 0;
  const kopf = () => element('span', { class: 'kopf', 'aria-hidden': 'true' });
  for (const s of stuecke) {
    if (mitKopf && anfang === stelle && s.art !== 'gelesen') kinder.push(kopf());
    const leise = element('span', { class: 'nur-vorlesen' }, vorlesen[s.art]);
    kinder.push(s.art === 'token'
      ? element('mark', { class: 'token', 'aria-current': aktuell && 'true' }, leise, s.text)
      : element('span', { class: s.art }, leise, s.text));
    anfang += s.text.length;
  }
  if (mitKopf && anfang === stelle) kinder.push(kopf());
  return element('code', { class: 'lesetext' }, ...kinder);
}

// Above the stacks: the text by its name, how far the reading got, and
// the text itself; null when the row reads nothing.
export function zeichne(schritt, programm) {
  const e = schritt.eingabe;
  if (!teile(e)) return null;
  return element('figure', { class: 'lesestelle' },
    element('figcaption', {},
      begriff(textName(programm, schritt.stufe), element('span', { class: 'textname' }, textName(programm, schritt.stufe))),
      ' ', element('span', { class: 'in-worten' }, gelesenInWorten(e))),
    element('p', {}, markiert(e, { aktuell: true })));
}

// The text still to come, or null when the row reads nothing.
export function rest(schritt) {
  const e = schritt.eingabe;
  if (!teile(e)) return null;
  return e.text.slice(position(e.stelle, e.text.length) ?? 0);
}

