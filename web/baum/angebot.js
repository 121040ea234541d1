// A line that infrech or funkrech refuse for want of brackets (it does not
// begin with one) is often one direktrech takes as it is, with its rules of
// precedence. Beside the program's own words the page offers that run, and,
// read from direktrech's tree, the same line fully bracketed, which funkrech
// takes: the brackets a learner would have had to write.
import { element } from '../ansichten/elemente.js';
import { starte } from '../lauf/lauf.js';
import { laufModell } from '../lauf/laufmodell.js';
import { adresse } from '../zustand.js';
import { geklammert } from './baum.js';

// The run refused the line at its first character: the check that says
// so is the row before the refusal.
export function ohneKlammer(m) {
  if (m.programm !== 'infrech' && m.programm !== 'funkrech') return false;
  const r = m.schritte.map((s) => s.roh);
  const i = r.findIndex((s) => s.regel === 'abgelehnt');
  return i > 0 && r[i - 1].regel === 'erstes_zeichen';
}

// A link to another run, followed within the page: its address, in the
// history as a run of its own (in a frame only in place of this one).
function verweis(z, programm, zeile, text) {
  const ziel = adresse({ ...z, programme: [programm], zeile, schritt: 1, modus: 'ansehen' });
  const a = element('a', { href: ziel }, text);
  a.addEventListener('click', (e) => {
    e.preventDefault();
    try {
      history[z.ansicht.kompakt ? 'replaceState' : 'pushState'](null, '', ziel);
      dispatchEvent(new PopStateEvent('popstate'));
    } catch (fehler) {
      // A page from disk whose address cannot change: opened as a link.
      location.search = ziel;
    }
  });
  return a;
}

// The offer for run model m in the page's state z, or null where the
// line was not refused so. The bracketed form needs a run of direktrech:
// its place is kept from the start, so that nothing moves when it comes.
export function angebot(m, z) {
  if (!ohneKlammer(m)) return null;
  const form = element('p', { class: 'geklammert' }, 'Vollständig geklammert wird sie gerade berechnet …');
  const kasten = element('div', { class: 'angebot', role: 'note' },
    element('p', {}, `${m.programm} verlangt vorn ein '(' und jede Rechnung in Klammern. `,
      'direktrech rechnet dieselbe Zeile mit Vorrangregeln: ',
      verweis(z, 'direktrech', m.zeile, 'In direktrech rechnen')),
    form);
  starte('direktrech', m.zeile).catch(() => ({ fehlt: true })).then((r) => {
    const text = r.fehlt || r.status === null ? null : geklammert(laufModell('direktrech', m.zeile, r));
    form.replaceChildren(...(text === null ?
      ['Einen vollständig geklammerten Ausdruck gibt direktrechs Termbaum hier nicht her.'] :
      ['Aus direktrechs Termbaum, vollständig geklammert: ', element('code', {}, text), ' ',
        verweis(z, 'funkrech', text, 'In funkrech rechnen')]));
  });
  return kasten;
}
