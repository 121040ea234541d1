// What a run answers: its dialogue as a terminal shows it, its exit status,
// its result, and the program with its expression as a title. The view of
// one program and the two side by side show them alike, from the run model.
import { element } from './elemente.js';
import { programm as programmVon } from '../lauf/programme.js';
import { statusNormal, statusEinAusgabe, statusUnbekanntesArgument, statusGleitkomma } from '../fakten.js';

const bedeutung = {
  [statusNormal]: 'normales Ende',
  [statusEinAusgabe]: 'Ein- oder Ausgabe gescheitert',
  [statusUnbekanntesArgument]: 'unbekanntes Argument',
  [statusGleitkomma]: 'Gleitkommafehler',
};

// The pieces of the dialogue, the typed line ('echo') apart, and what
// came after it marked, which "Selbst rechnen" keeps covered until the
// run is answered through: it holds the postfix form and the result. A
// program that reads no line has all of it after. A program whose file is
// missing has no dialogue: in its place the page says which file it lacks.
export function dialog(m) {
  if (m.fehlt) {
    return [element('span', { class: 'fehlt' },
      `${m.programm} kann hier nicht laufen: die Datei ${m.fehlt} fehlt im Ordner der Seite. ` +
      'Die anderen Programme gehen weiter; kopiere den Ordner der Seite ganz, um es zu beheben.')];
  }
  let danach = !m.dialog.some((t) => t.art === 'echo');
  return m.dialog.map((t) => {
    const e = element('span', { class: danach ? t.art + ' danach' : t.art }, t.text);
    if (t.art === 'echo') danach = true;
    return e;
  });
}

export function status(m) {
  if (m.fehlt) return `Nicht gestartet: ${m.fehlt} fehlt`;
  if (m.status === null) return 'Abgebrochen: ' + m.abbruch;
  return `Exit-Status ${m.status}` + (bedeutung[m.status] ? ` (${bedeutung[m.status]})` : '');
}

// The lines the program wrote after the line was read (one that reads
// none: its last line).
function ausgang(teile) {
  const echo = teile.findIndex((t) => t.art === 'echo');
  const danach = teile.slice(echo + 1).filter((t) => t.art !== 'echo');
  const zeilen = danach.map((t) => t.text).join('').split('\n').filter((z) => z !== '');
  return echo < 0 ? zeilen.slice(-1) : zeilen;
}

export function karte(m) {
  const w = m.wert;
  let titel = 'Meldung von ' + m.programm;
  if (m.status === statusGleitkomma) titel = 'Gleitkommafehler';
  else if (m.status !== statusNormal) titel = 'Abbruch';
  else if (w !== null) titel = 'Ergebnis';
  return element('div', { class: w !== null ? 'gut' : 'schlecht' },
    element('h3', {}, titel),
    w !== null ? element('p', { class: 'wert' }, w) : null,
    element('pre', {}, ausgang(m.dialog).join('\n')),
    element('p', { class: 'klein' }, status(m)));
}

// The answer in a few words: the result, or the program's message, or
// how the run ended.
export function kurz(m) {
  if (m.wert !== null) return m.wert;
  if (m.status !== statusNormal) return status(m);
  return ausgang(m.dialog).join(' ') || status(m);
}

// The program and its expression, at the head of a table, of one of two
// runs side by side, and on paper.
export function titel(m) {
  return element('span', {}, element('b', {}, m.programm), ' ',
    element('code', {}, programmVon(m.programm).eingebaut || m.zeile));
}
