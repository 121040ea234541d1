// The panel "Algorithmus" beside a step's stacks, in its own script: the
// step's stage as pseudocode, as a Struktogramm or as the program's own
// C++, in a box of its own, the part the step carries out lit in each and
// the sentence of its rule beside it; the choice of the three forms; and
// what a screen reader hears of the lit part. What a step lights comes from
// its row's rule alone (modell/algorithmus/algorithmen.js). A handout
// prints the Struktogramm, and "Selbst rechnen" asks for a part.
import { element } from '../elemente.js';
import { begriff } from '../begriffe.js';
import { algorithmusVon, gezeigt, licht, teileZurWahl } from '../../modell/algorithmus/algorithmen.js';
import { fuellen, zeilenText } from '../../modell/algorithmus/teile.js';
import { zeichnePseudocode } from './pseudocode.js';
import { zeichneStruktogramm } from './struktogramm.js';
import { zeichneQuelltext } from './quelltext.js';
import { namen } from './woerter.js';
import { formen } from '../../modell/algorithmus/formen.js';

const formName = (form) => form[0].toUpperCase() + form.slice(1);
const begriffe = ['Pseudocode', 'Struktogramm', 'Sequenz', 'Verzweigung', 'Schleife', 'Fallauswahl'];

// p: { programm, stufe, form, regel (null: nothing lit, as before a
// question), nummer and satz (the rule's number and sentence), zeiger (the
// name of the part a lesson points at), glossar }.
export function zeichne(p, sende) {
  const a = algorithmusVon(p.programm, p.stufe);
  if (!a) return element('p', {}, 'Zu dieser Stufe gibt es keinen Algorithmus.');
  const l = licht(a, p.regel);
  const g = gezeigt(a, p.zeiger);
  const wahl = element('div', { class: 'formen', role: 'group', 'aria-label': 'Form des Algorithmus' },
    ...formen.map((form) => {
      const b = element('button', { type: 'button', 'aria-pressed': String(form === p.form) }, formName(form));
      b.addEventListener('click', () => sende({ art: 'algorithmus', form }));
      return b;
    }));
  const inhalt = p.form === 'struktogramm' ? zeichneStruktogramm(a, l, g, p.glossar) :
    p.form === 'quelltext' ? zeichneQuelltext(a, l) : zeichnePseudocode(a, l, g, p.glossar);
  const regel = p.regel && p.satz ? element('p', { class: 'algorithmus-regel' }, element('b', {}, `Regel ${p.nummer}: `), p.satz) : null;
  const woerter = begriffe.flatMap((w, i) => [i > 0 ? ' · ' : null, begriff(w, w, p.glossar)]).filter(Boolean);
  return element('div', { class: 'algorithmus-inhalt' }, wahl, regel,
    element('div', { class: `algorithmus-kasten form-${p.form}`, role: 'region', tabindex: '0',
      'aria-label': `${formName(p.form)} von ${p.stufe}` }, inhalt),
    element('p', { class: 'algorithmus-begriffe' }, 'Begriffe: ', ...woerter));
}

// "Zeilen 25 bis 28 und 38 bis 41": line numbers in order, in words.
function zeilenInWorten(nummern) {
  const stuecke = [];
  for (const n of nummern) {
    const letztes = stuecke[stuecke.length - 1];
    if (letztes && n === letztes[1] + 1) letztes[1] = n;
    else stuecke.push([n, n]);
  }
  const teile = stuecke.map(([von, bis]) => (von === bis ? `${von}` : `${von} bis ${bis}`));
  return (nummern.length === 1 ? 'Zeile ' : 'Zeilen ') + teile.join(', ');
}

// What a screen reader hears of the lit part with the step (p as for
// zeichne), or ''.
export function ansage(p) {
  const a = algorithmusVon(p.programm, p.stufe);
  if (!a || !p.regel) return '';
  const l = licht(a, p.regel);
  if (p.form === 'quelltext') return l.zeilen.size ? `Im Quelltext ${a.quelle.datei}: ${zeilenInWorten([...l.zeilen])}.` : '';
  const fuelle = fuellen(namen);
  const texte = a.zeilen.filter((z) => z.nr !== null && l.an.has(z.nr)).map((z) => `»${zeilenText(z, fuelle)}«`);
  return texte.length ? `Im ${formName(p.form)}: ${texte.join(', ')}.` : '';
}

// The Struktogramm of a program's stage with nothing lit, for paper, or
// null.
export function struktogramm(programm, stufe, glossar) {
  const a = algorithmusVon(programm, stufe);
  return a ? zeichneStruktogramm(a, licht(a, null), null, glossar) : null;
}

// The text of the part with the name a lesson points at in a program's
// stage, its names filled in, or null.
export function zeiger(programm, stufe, name) {
  const a = algorithmusVon(programm, stufe);
  const nr = a && gezeigt(a, name);
  const zeile = nr && a.zeilen.find((z) => z.nr === nr);
  return zeile ? zeilenText(zeile, fuellen(namen)) : null;
}

// The parts of a stage to choose among, for "Selbst rechnen".
export const teile = (programm, stufe) => teileZurWahl(programm, stufe, namen);
