// What a run answers: its dialogue as a terminal shows it, its exit status,
// its result, and the program with its expression as a title. The view of
// one program and the two side by side show them alike, from the run
// model; the words are the model's (antworttexte.js).
import { element } from './elemente.js';
import { programm as programmVon } from '../modell/programme.js';
import { ausgang, karte as karteVon, status, vorbehaltText } from '../modell/antworttexte.js';
import { statusNormal } from '../fakten.js';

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

// The result card: a result with a caveat is drawn apart from a clean one,
// with the caveat beside the value.
export function karte(m) {
  const k = karteVon(m);
  return element('div', { class: k.klasse },
    element('h3', {}, k.titel),
    k.wert !== null ? element('p', { class: 'wert' }, k.wert) : null,
    k.vorbehalt ? element('p', { class: 'vorbehalt-text' }, k.vorbehalt) : null,
    element('pre', {}, k.ausgang),
    element('p', { class: 'klein' }, k.status));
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
