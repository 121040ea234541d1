// What a run answers: its dialogue as a terminal shows it, its exit status,
// its result, and the program with its expression as a title. The view of
// one program and the two side by side show them alike, from the run model.
import { element } from './elemente.js';
import { programm as programmVon } from '../modell/programme.js';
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
// missing or damaged has no dialogue: in its place the page says which
// file it lacks, or which came damaged and what the browser found.
export function dialog(m) {
  if (m.fehlt) {
    return [element('span', { class: 'fehlt' },
      `${m.programm} kann hier nicht laufen: die Datei ${m.fehlt} fehlt im Ordner der Seite. ` +
      'Die anderen Programme gehen weiter; kopiere den Ordner der Seite ganz, um es zu beheben.')];
  }
  if (m.beschaedigt) {
    return [element('span', { class: 'fehlt' },
      `${m.programm} kann hier nicht laufen: die Datei ${m.beschaedigt.datei} im Ordner der Seite ist beschädigt ` +
      `(der Browser meldet: ${m.beschaedigt.grund}). ` +
      'Die anderen Programme gehen weiter; kopiere den Ordner der Seite neu, um es zu beheben.')];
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
  if (m.beschaedigt) return `Nicht gestartet: ${m.beschaedigt.datei} ist beschädigt`;
  if (m.status === null) return 'Abgebrochen: ' + m.abbruch;
  // A normal end after the program's own message (a refused line, a
  // division by zero it found itself) came to no result: said so, as the
  // status alone would read as a success.
  const ohne = m.status === statusNormal && m.wert === null ? ', aber ohne Ergebnis' : '';
  return `Exit-Status ${m.status}` + (bedeutung[m.status] ? ` (${bedeutung[m.status]}${ohne})` : '');
}

// The class of the status line: green only where the run came to a result
// that stands; amber where it stands with a caveat; neither where a normal
// end brought no result.
export function statusKlasse(m) {
  if (m.status !== statusNormal) return 'schlecht';
  if (m.wert === null) return 'ohne';
  return vorbehaltText(m) ? 'vorbehalt' : 'gut';
}

// The lines the program wrote after the line was read (one that reads
// none: its last line).
function ausgang(teile) {
  const echo = teile.findIndex((t) => t.art === 'echo');
  const danach = teile.slice(echo + 1).filter((t) => t.art !== 'echo');
  const zeilen = danach.map((t) => t.text).join('').split('\n').filter((z) => z !== '');
  return echo < 0 ? zeilen.slice(-1) : zeilen;
}

// A list in words: "a", "a und b", "a, b und c".
function aufgezaehlt(liste) {
  return liste.length < 2 ? liste.join('') : liste.slice(0, -1).join(', ') + ' und ' + liste[liste.length - 1];
}

// The programs read bytes, and the rows name a byte from 0x80 on as the
// character of that number: a character typed as UTF-8 ('€') comes back as
// its bytes, and is shown as typed where they decode.
const utf8 = new TextDecoder('utf-8', { fatal: true });
function wieGetippt(text) {
  if (!/[\u0080-\u00ff]/.test(text) || /[^\u0000-\u00ff]/.test(text)) return text;
  try {
    return utf8.decode(Uint8Array.from(text, (c) => c.charCodeAt(0)));
  } catch (e) {
    return text;
  }
}

// What a result stands on besides the line: what the run did not use
// (values first, as they are what the line was to give) and what the
// program did not know or warned about, as one sentence; '' if nothing.
export function vorbehaltText(m) {
  const v = m.vorbehalt;
  if (!v) return '';
  const aussagen = [];
  const unbenutzt = [...v.unbenutzt.filter((e) => e.stapel === 'od' || e.stapel === 'st'),
    ...v.unbenutzt.filter((e) => e.stapel !== 'od' && e.stapel !== 'st')].map((e) => e.text);
  if (unbenutzt.length > 0) {
    aussagen.push(`${aufgezaehlt(unbenutzt)} ${unbenutzt.length === 1 ? 'wurde' : 'wurden'} nicht verwendet`);
  }
  if (v.uebergangen.length > 0) {
    aussagen.push(`${aufgezaehlt(v.uebergangen.map((z) => `'${wieGetippt(z)}'`))} kennt ${m.programm} nicht`);
  }
  if (v.warnung) aussagen.push(`${m.programm} warnt: ${v.warnung}`);
  return aussagen.join('; ');
}

// A result with a caveat is no plain success: it is drawn apart from a
// clean one, with the caveat beside the value.
export function karte(m) {
  const w = m.wert;
  const vorbehalt = vorbehaltText(m);
  let titel = 'Meldung von ' + m.programm;
  if (m.status === statusGleitkomma) titel = 'Gleitkommafehler';
  else if (m.status !== statusNormal) titel = 'Abbruch';
  else if (w !== null) titel = vorbehalt ? 'Ergebnis, aber nicht alles ging auf' : 'Ergebnis';
  let klasse = 'schlecht';
  if (w !== null) klasse = vorbehalt ? 'vorbehalt' : 'gut';
  return element('div', { class: klasse },
    element('h3', {}, titel),
    w !== null ? element('p', { class: 'wert' }, w) : null,
    vorbehalt ? element('p', { class: 'vorbehalt-text' }, vorbehalt + '.') : null,
    element('pre', {}, ausgang(m.dialog).join('\n')),
    element('p', { class: 'klein' }, status(m)));
}

// The answer in a few words: the result (with its caveat beside it), or
// the program's message, or how the run ended.
export function kurz(m) {
  if (m.wert !== null) {
    const vorbehalt = vorbehaltText(m);
    if (!vorbehalt) return m.wert;
    const teile = document.createDocumentFragment();
    teile.append(m.wert, element('span', { class: 'vorbehalt-text' }, vorbehalt));
    return teile;
  }
  if (m.status !== statusNormal) return status(m);
  return ausgang(m.dialog).join(' ') || status(m);
}

// The program and its expression, at the head of a table, of one of two
// runs side by side, and on paper.
export function titel(m) {
  return element('span', {}, element('b', {}, m.programm), ' ',
    element('code', {}, programmVon(m.programm).eingebaut || m.zeile));
}
