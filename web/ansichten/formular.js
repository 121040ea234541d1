// The form: the program chosen, the one beside it (the second choice
// offers every program but the first), the line, and the examples below
// it; where no program chosen reads a line, the field shows the built-in
// expression instead. Built when first drawn; each choice and each change
// of the line is a message, and Enter or an example runs a line.
import { $, element, setzeText } from './elemente.js';
import { programm, programme, zeilenLaenge } from '../modell/programme.js';
import { beispiele } from '../modell/beispiele.js';
import { liestEine } from '../modell/zustand.js';

// The form's choices in the state: { programme, zeile }.
export const auswahl = (z) => z.formular;

function hinweis(liste, zeile) {
  const eingebaut = liste.map(programm).find((p) => p.eingebaut);
  // A line pasted longer is not cut in the field unseen: the console
  // reads its first characters, and the rest is named.
  const ueber = zeile.length - zeilenLaenge;
  const liest = ueber > 0 ? `Die Konsole liest nur die ersten ${zeilenLaenge} Zeichen: ${ueber === 1 ? 'das letzte liest' : `die letzten ${ueber} liest`} das Programm nicht. Eingabe startet.`
    : `Höchstens ${zeilenLaenge} Zeichen, wie die Konsole sie liest. Eingabe startet.`;
  if (!eingebaut) return liest;
  const selbst = `${eingebaut.name} liest keine Eingabe: es wertet den eingebauten Ausdruck ${eingebaut.eingebaut} aus.`;
  return liestEine(liste) ? `${liest} ${selbst}` : selbst;
}

let wahl = null;  // the radio buttons by program, once built

function baue(sende) {
  wahl = new Map(programme.map((p) => [p.name, element('input', { type: 'radio', name: 'programm', value: p.name })]));
  document.querySelector('#eingabe .programme').append(...programme.map((p) =>
    element('label', {}, wahl.get(p.name), ' ', element('b', {}, p.name), ' ',
      element('span', {}, p.eingebaut ? `${p.text} ${p.eingebaut}` : p.text))));
  $('zweites').append(...programme.map((p) => element('option', { value: p.name }, p.name)));
  document.querySelector('#eingabe .beispiele').append(...beispiele.map((b) => {
    const knopf = element('button', { type: 'button' }, [b.programme.join(' + '), b.zeile].filter(Boolean).join(' '));
    knopf.addEventListener('click', () => sende({ art: 'rechne', programme: b.programme, zeile: b.zeile }));
    return knopf;
  }));
  for (const r of wahl.values()) r.addEventListener('change', () => sende({ art: 'erstes', programm: r.value }));
  $('zweites').addEventListener('change', (e) => sende({ art: 'zweites', programm: e.target.value }));
  $('zeile').addEventListener('input', (e) => sende({ art: 'tippe', zeile: e.target.value }));
  $('eingabe').addEventListener('submit', (e) => {
    e.preventDefault();
    sende({ art: 'rechne' });
  });
}

export function zeichne(f, sende) {
  if (!wahl) baue(sende);
  const [erstes, zweites = ''] = f.programme;
  wahl.get(erstes).checked = true;
  for (const o of $('zweites').options) o.disabled = o.value === erstes;
  $('zweites').value = zweites;
  const liest = liestEine(f.programme);
  const feld = $('zeile');
  const wert = liest ? f.zeile : programm(erstes).eingebaut;
  if (feld.value !== wert) feld.value = wert;
  feld.disabled = !liest;
  setzeText($('zeile-hinweis'), hinweis(f.programme, liest ? f.zeile : ''));
}
