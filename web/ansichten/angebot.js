// A line that infrech or funkrech refuse for want of brackets (it does not
// begin with one) is often one direktrech takes as it is, with its rules of
// precedence. Beside the program's own words the page offers that run, and,
// read from direktrech's tree, the same line fully bracketed, which the
// refusing program takes (funkrech where it has words infrech does not
// know): the brackets a learner would have had to write.
import { element } from './elemente.js';
import { starte } from '../wirkungen/lauf.js';
import { laufModell } from '../modell/laufmodell.js';
import { adresse, ausFormular } from '../modell/zustand.js';
import { geklammert } from '../modell/baum/baum.js';

// The run refused the line at its first character: the check that says
// so is the row before the refusal.
export function ohneKlammer(m) {
  if (m.programm !== 'infrech' && m.programm !== 'funkrech') return false;
  const r = m.schritte.map((s) => s.roh);
  const i = r.findIndex((s) => s.regel === 'abgelehnt');
  return i > 0 && r[i - 1].regel === 'erstes_zeichen';
}

// A link to another run: its address, and a click runs it in the page as
// the form would, in the mode and view the page is in.
function verweis(z, sende, programm, zeile, text) {
  const ziel = ausFormular(z, [programm], zeile);
  const a = element('a', { href: adresse(ziel) }, text);
  a.addEventListener('click', (e) => {
    e.preventDefault();
    sende({ art: 'lauf', ziel, eintrag: true });
  });
  return a;
}

// The offer for run model m in the page's state z (sende takes a click
// on it as a message), or null where the
// line was not refused so. The bracketed form needs a run of direktrech:
// its place is kept from the start, so that nothing moves when it comes.
export function angebot(m, z, sende) {
  if (!ohneKlammer(m)) return null;
  const form = element('p', { class: 'geklammert' }, 'Vollständig geklammert wird sie gerade berechnet …');
  const kasten = element('div', { class: 'angebot', role: 'note' },
    element('p', {}, `${m.programm} verlangt vorn ein '(' und jede Rechnung in Klammern. `,
      'direktrech rechnet dieselbe Zeile mit Vorrangregeln: ',
      verweis(z, sende, 'direktrech', m.zeile, 'In direktrech rechnen')),
    form);
  starte('direktrech', m.zeile).catch(() => ({ fehlt: true })).then((r) => {
    const d = r.fehlt || r.status === null ? null : laufModell('direktrech', m.zeile, r);
    // A tree of a run that passed over or left aside part of the line is
    // not the line's: its bracketed form would be another expression.
    const text = d && !d.vorbehalt ? geklammert(d) : null;
    // The refusing program runs the form itself where it can read it:
    // infrech knows no words (functions, constants), funkrech does.
    const ziel = text !== null && m.programm === 'infrech' && /[a-z]/.test(text) ? 'funkrech' : m.programm;
    form.replaceChildren(...(text === null ?
      ['Einen vollständig geklammerten Ausdruck dieser Zeile gibt direktrechs Termbaum nicht her.'] :
      ['Aus direktrechs Termbaum, vollständig geklammert: ', element('code', {}, text), ' ',
        verweis(z, sende, ziel, text, `In ${ziel} rechnen`)]));
  });
  return kasten;
}
