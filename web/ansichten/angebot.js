// Beside the words of infrech or funkrech refusing a line for want of a
// leading bracket: the same line in direktrech, and, read from direktrech's
// tree (modell/angebot.js), the line fully bracketed for the program that
// refused it. Its place is kept from the start, so that nothing moves when
// the bracketed form comes.
import { $, element } from './elemente.js';
import { adresse } from '../modell/adresse.js';
import { ausFormular, zeigt } from '../modell/zustand.js';

// The address of a run of programm on zeile in the mode and view the page
// is in, as the form would make it.
const adresseVon = (z, programm, zeile) => adresse(ausFormular(z, [programm], zeile));

// What the view shows of the state z, or null where there is no offer.
export function auswahl(z) {
  const a = z.angebot;
  if (zeigt(z) !== 'einzeln' || !a || a.modell !== z.modelle[0]) return null;
  return {
    angebot: a,
    direkt: adresseVon(z, 'direktrech', a.modell.zeile),
    geklammert: a.text ? adresseVon(z, a.programm, a.text) : null,
  };
}

// A link to another run: its address, and a click runs it in the page.
function verweis(href, programm, zeile, text, sende) {
  const a = element('a', { href }, text);
  a.addEventListener('click', (e) => {
    e.preventDefault();
    sende({ art: 'rechne', programme: [programm], zeile });
  });
  return a;
}

let kasten = null;

export function zeichne(p, sende) {
  const { modell: m, text, programm } = p.angebot;
  const form = text === undefined ? ['Vollständig geklammert wird sie gerade berechnet …'] :
    text === null ? ['Einen vollständig geklammerten Ausdruck dieser Zeile gibt direktrechs Termbaum nicht her.'] :
      ['Aus direktrechs Termbaum, vollständig geklammert: ', element('code', {}, text), ' ',
        verweis(p.geklammert, programm, text, `In ${programm} rechnen`, sende)];
  const neu = element('div', { class: 'angebot', role: 'note' },
    element('p', {}, `${m.programm} verlangt vorn ein '(' und jede Rechnung in Klammern. `,
      'direktrech rechnet dieselbe Zeile mit Vorrangregeln: ',
      verweis(p.direkt, 'direktrech', m.zeile, 'In direktrech rechnen', sende)),
    element('p', { class: 'geklammert' }, ...form));
  if (kasten) kasten.replaceWith(neu);
  else $('status').after(neu);
  kasten = neu;
}

export function verberge() {
  if (kasten) kasten.remove();
  kasten = null;
}
