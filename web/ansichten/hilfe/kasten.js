// Beside the words of a program that refused a line, warned about it or
// read it only in part: for each thing that went wrong, the program's
// words, a plain sentence of what in the line caused it, and the line with
// that place lit (modell/hilfe.js); under them the lines that run clean,
// each to run with one press. The help comes with the run, whole, so that
// nothing moves when it is drawn; it is drawn by the help's own script,
// from what ansichten/angebot.js takes of the state.
import { $, element } from '../elemente.js';
import { wieGetippt } from '../../modell/antworttexte.js';

// A link to another run: its address, and a click runs it in the page.
function verweis({ href, programm, zeile }, text, sende) {
  const a = element('a', { href }, text);
  a.addEventListener('click', (e) => {
    e.preventDefault();
    sende({ art: 'rechne', programme: [programm], zeile });
  });
  return a;
}

// The line as the program read it, the places of a point lit; each piece
// shown as typed where its bytes are UTF-8.
function zeileMit(text, stellen) {
  if (stellen.length === 0) return null;
  const teile = [];
  let bis = 0;
  for (const s of [...stellen].sort((a, b) => a.von - b.von)) {
    if (s.von < bis) continue;
    teile.push(wieGetippt(text.slice(bis, s.von)), element('mark', {}, wieGetippt(text.slice(s.von, s.bis))));
    bis = s.bis;
  }
  return element('code', { class: 'zeile' }, ...teile, wieGetippt(text.slice(bis)));
}

// The corrected lines: a fully bracketed one in the program that refused
// it (or funkrech), and direktrech's run; or why there is none.
function laeufeText(p, sende) {
  const k = p.angebot.korrektur;
  const [erste, ...andere] = p.laeufe;
  const teile = [];
  if (erste && erste.programm !== 'direktrech') {
    teile.push('So läuft sie ohne Meldung: ', element('code', {}, erste.zeile), ' ', verweis(erste, `In ${erste.programm} rechnen`, sende));
  } else if (erste) {
    teile.push(erste.zeile === p.angebot.modell.zeile ? 'direktrech rechnet dieselbe Zeile mit Vorrangregeln: '
      : ['So läuft sie ohne Meldung: ', element('code', {}, erste.zeile), ' '], verweis(erste, 'In direktrech rechnen', sende));
  }
  for (const l of andere) teile.push(' · direktrech rechnet dieselbe Zeile mit Vorrangregeln: ', verweis(l, 'In direktrech rechnen', sende));
  if (k.ohne) teile.unshift(k.ohne + (teile.length ? ' ' : ''));
  return teile.flat();
}

let kasten = null;

export function zeichne(p, sende) {
  const a = p.angebot;
  // Each point: the line with its places lit, the program's first words
  // about it (the rest follow from them), the sentence.
  const punkte = element('ul', { class: 'hilfe-punkte' }, ...a.punkte.map((pk) => element('li', {},
    zeileMit(a.text, pk.stellen), pk.stellen.length ? ' ' : null,
    pk.meldungen.length ? element('q', { class: 'meldung' }, pk.meldungen[0]) : null, pk.meldungen.length ? ' ' : null,
    pk.satz)));
  const laeufe = laeufeText(p, sende);
  const neu = element('div', { class: 'angebot', role: 'note', 'aria-label': 'Hilfe zu dieser Zeile' }, punkte,
    laeufe.length ? element('p', { class: 'geklammert' }, ...laeufe) : null);
  if (kasten) kasten.replaceWith(neu);
  else $('status').after(neu);
  kasten = neu;
}

export function verberge() {
  if (kasten) kasten.remove();
  kasten = null;
}
