// Where a step reads, drawn: the text its stage reads, by its name, with
// the part already read greyed, the reading head after it, what is still to
// come in full colour, and the token of the step marked. A row that reads
// nothing has no "eingabe", and then nothing is drawn.
import { element } from './elemente.js';
import { begriff } from './begriffe.js';
import { textName } from '../modell/programme.js';
import { gelesenBis, teile } from '../modell/lesestelle.js';

// How far the reading got, in words.
function gelesenInWorten(eingabe) {
  const n = eingabe.text.length;
  const stelle = gelesenBis(eingabe);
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
  const stelle = gelesenBis(eingabe);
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
// the text itself; null when the row reads nothing. glossar: where the
// name's entry is.
export function zeichne(roh, programm, glossar) {
  const e = roh.eingabe;
  if (!teile(e)) return null;
  const name = textName(programm, roh.stufe);
  return element('figure', { class: 'lesestelle' },
    element('figcaption', {},
      begriff(name, element('span', { class: 'textname' }, name), glossar),
      ' ', element('span', { class: 'in-worten' }, gelesenInWorten(e))),
    element('p', {}, markiert(e, { aktuell: true })));
}
