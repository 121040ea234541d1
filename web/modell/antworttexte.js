// What a run answers, in words: its exit status, whether its result stands
// or on what, and its result card's parts. The views draw them; a screen
// reader hears the same words.
import { statusNormal, statusEinAusgabe, statusUnbekanntesArgument, statusGleitkomma } from '../fakten.js';
import { wertStapel } from './stapelnamen.js';
import { aufgezaehlt } from './worte.js';

const bedeutung = {
  [statusNormal]: 'normales Ende',
  [statusEinAusgabe]: 'Ein- oder Ausgabe gescheitert',
  [statusUnbekanntesArgument]: 'unbekanntes Argument',
  [statusGleitkomma]: 'Gleitkommafehler',
};

export function status(m) {
  if (m.fehlt) return `Nicht gestartet: ${m.fehlt} fehlt`;
  if (m.beschaedigt) return `Nicht gestartet: ${m.beschaedigt.datei} ist beschädigt`;
  if (m.status === null) return 'Abgebrochen: ' + m.abbruch;
  // A normal end after the program's own message (a refused line, a
  // division by zero it found itself) came to no result it computed: said
  // so, as the status alone would read as a success. direktrech on an
  // empty line writes a result all the same, the 0 of its empty stack.
  const ohne = m.status === statusNormal && m.wert === null ? ', aber ohne berechnetes Ergebnis' : '';
  return `Exit-Status ${m.status}` + (bedeutung[m.status] ? ` (${bedeutung[m.status]}${ohne})` : '');
}

// The programs read bytes, and the rows name a byte from 0x80 on as the
// character of that number: a character typed as UTF-8 ('€') comes back as
// its bytes, and is shown as typed where they decode.
const utf8 = new TextDecoder('utf-8', { fatal: true });
export function wieGetippt(text) {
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
  const wert = (e) => wertStapel.includes(e.stapel);
  const unbenutzt = [...v.unbenutzt.filter(wert), ...v.unbenutzt.filter((e) => !wert(e))].map((e) => e.text);
  if (unbenutzt.length > 0) {
    aussagen.push(`${aufgezaehlt(unbenutzt)} ${unbenutzt.length === 1 ? 'wurde' : 'wurden'} nicht verwendet`);
  }
  if (v.uebergangen.length > 0) {
    aussagen.push(`${aufgezaehlt(v.uebergangen.map((z) => `'${wieGetippt(z)}'`))} kennt ${m.programm} nicht`);
  }
  if (v.warnung) aussagen.push(`${m.programm} warnt: ${v.warnung}`);
  return aussagen.join('; ');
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
export function ausgang(teile) {
  const echo = teile.findIndex((t) => t.art === 'echo');
  const danach = teile.slice(echo + 1).filter((t) => t.art !== 'echo');
  const zeilen = danach.map((t) => t.text).join('').split('\n').filter((z) => z !== '');
  return echo < 0 ? zeilen.slice(-1) : zeilen;
}

// The result card: { klasse, titel, wert, vorbehalt, ausgang, status }. A
// result with a caveat is no plain success: it is set apart from a clean
// one, with the caveat beside the value.
export function karte(m) {
  const w = m.wert;
  const vorbehalt = vorbehaltText(m);
  let titel = 'Meldung von ' + m.programm;
  if (m.status === statusGleitkomma) titel = 'Gleitkommafehler';
  else if (m.status !== statusNormal) titel = 'Abbruch';
  else if (w !== null) titel = vorbehalt ? 'Ergebnis, aber nicht alles ging auf' : 'Ergebnis';
  let klasse = 'schlecht';
  if (w !== null) klasse = vorbehalt ? 'vorbehalt' : 'gut';
  return { klasse, titel, wert: w, vorbehalt: vorbehalt ? vorbehalt + '.' : null, ausgang: ausgang(m.dialog).join('\n'), status: status(m) };
}

// The card as a screen reader reads it out: its parts one after another.
export const karteText = (k) => [k.titel, k.wert, k.vorbehalt, k.ausgang, k.status].filter((t) => t !== null).join('');
