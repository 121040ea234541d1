// One step of the stack work as a picture: each stack a column of boxes from
// the bottom up, what came on top since the step before marked "neu", what
// was taken off drawn faded above it as "weg"; the counters as counters; and
// beside the stacks od and ot the text that direktrech has still to read.
// What changed comes from the run model.
import { element } from './elemente.js';
import { begriff } from './begriffe.js';
import { istWert } from '../modell/laufmodell.js';
import {
  stapelArg, stapelAusdr, stapelOd, stapelOp, stapelOt, stapelS, stapelSt, zaehlerEbene, zaehlerWartend,
} from '../fakten.js';
import { wertStapel } from '../modell/stapelnamen.js';

// What the programs call their stacks and counters, for learners.
const rollen = {
  [stapelSt]: 'Werte',
  [stapelOd]: 'Operanden',
  [stapelOt]: 'Operatoren',
  [stapelOp]: 'Operatoren',
  [stapelAusdr]: 'Postfix-Folge',
  [stapelS]: 'Folge für die Auswertung',
  [stapelArg]: 'Zeichen des Ausdrucks',
};
const zaehlerRollen = {
  [zaehlerEbene]: 'Klammerebene',
  [zaehlerWartend]: 'wartende Operatoren',
};

const marken = { neu: 'neu', entnommen: 'weg', fehlt: 'fehlt' };

// An entry; nr: the number of the partial tree whose root's value it is.
function kasten(text, art, oben, nr = null) {
  const klasse = ['kasten', istWert(text) ? 'wert' : 'zeichen', art, oben && 'oben'];
  return element('li', { class: klasse.filter(Boolean).join(' ') },
    element('span', { class: 'inhalt' }, text),
    art ? element('span', { class: 'marke' }, marken[art]) : null,
    nr === null ? null : element('span', { class: 'teilbaum' }, element('span', { class: 'nur-vorlesen' }, 'Teilbaum '), String(nr)));
}

function eintraege(n) {
  return n === 1 ? '1 Eintrag' : n + ' Einträge';
}

// What a screen reader hears of the operands a stack could not give.
export function fehlendText(n) {
  return n === 1 ? 'ein Operand fehlt, er zählt als 0' : `${n} Operanden fehlen, sie zählen als 0`;
}

// The partial trees' numbers of a value stack's entries (nummern: those of
// the value stack after the step, bottom to top), or null for any other
// stack, or where the stack does not hold them all.
const nummernVon = (name, liste, nummern) =>
  (nummern && wertStapel.includes(name) && liste.length === nummern.length ? nummern : null);

// Whether a picture of these stacks carries the partial trees' numbers.
export const zeigtNummern = (stapel, nummern) => stapel.some((s) => (nummernVon(s.name, s.eintraege, nummern) || []).length > 0);

// A stack with its change: { name, eintraege, gleich, weg, fehlt }. What
// was taken off is drawn above the top, in the order it lay there, but is a
// list of its own: a screen reader must not count it among the stack's
// entries. An operand the stack could not give is no entry taken: it is
// drawn apart, above what was taken, as the 0 it counts as.
function zeichneStapel({ name, eintraege: liste, gleich, weg, fehlt = 0 }, { glossar, nummern }) {
  const n = liste.length;
  const nr = nummernVon(name, liste, nummern);
  const saeule = element('ol', { class: 'saeule', 'aria-label': name + ', von unten nach oben' },
    ...liste.map((text, i) => kasten(text, i >= gleich ? 'neu' : '', i === n - 1, nr ? nr[i] : null)),
    n === 0 ? element('li', { class: 'leer' }, 'leer') : null);
  const entnommen = weg.length === 0 ? null :
    element('ol', { class: 'weg', 'aria-label': name + ', oben entnommen' },
      ...weg.map((text) => kasten(text, 'entnommen')));
  const ergaenzt = fehlt === 0 ? null :
    element('ol', { class: 'fehlend', 'aria-label': name + ': ' + fehlendText(fehlt) },
      ...Array.from({ length: fehlt }, () => kasten('0', 'fehlt')));
  const titel = element('figcaption', {},
    begriff(name, element('code', { class: 'name' }, name), glossar),
    rollen[name] ? ' ' : null,
    rollen[name] ? element('span', { class: 'rolle' }, rollen[name]) : null,
    element('span', { class: 'anzahl' }, eintraege(n)));
  return element('figure', { class: 'stapel' }, saeule, entnommen, ergaenzt, titel);
}

// direktrech reads its text while it works on od and ot: what is still to
// come stands beside them, as the third column of the classic picture.
function zeichneRest(rest) {
  return element('figure', { class: 'stapel noch' },
    element('p', { class: 'band' },
      rest ? element('code', {}, rest) : element('span', { class: 'leer' }, 'nichts mehr')),
    element('figcaption', {},
      element('span', { class: 'name' }, 'noch zu lesen'),
      element('span', { class: 'anzahl' }, rest.length === 1 ? '1 Zeichen' : rest.length + ' Zeichen')));
}

// Counters { name, wert, alt }: one that changed shows what it was.
function zeichneZaehler(zaehler, glossar) {
  return element('dl', { class: 'zaehler' }, ...zaehler.map((z) => {
    const geaendert = z.alt !== undefined && z.alt !== z.wert;
    const rolle = zaehlerRollen[z.name];
    return element('div', { class: geaendert ? 'zaehlerfeld geaendert' : 'zaehlerfeld' },
      element('dt', { title: rolle }, begriff(z.name, z.name, glossar)),
      element('dd', {}, String(z.wert)),
      geaendert ? element('dd', { class: 'vorher' }, 'vorher ' + z.alt) : null,
      rolle ? element('dd', { class: 'rolle' }, rolle) : null);
  }));
}

// The stacks and counters of a step of the run model; rest is the text
// still to read (null if the step reads none). wie: { glossar: where the
// terms' entries are, nummern: the partial trees' numbers of the value
// stack's entries (teilbaumNummern), or null }.
export function zeichne(schritt, rest, wie) {
  const namen = schritt.stapel.map((s) => s.name);
  const mitRest = rest !== null && namen.includes(stapelOd) && namen.includes(stapelOt);
  const reihe = element('div', { class: 'stapelreihe' },
    mitRest ? zeichneRest(rest) : null,
    ...schritt.stapel.map((s) => zeichneStapel(s, wie)),
    schritt.stapel.length === 0 ?
      element('p', { class: 'ohne' }, 'In diesem Schritt liegt nichts auf einem Stapel.') : null);
  return element('div', { class: 'bild' }, reihe,
    schritt.zaehler.length > 0 ? zeichneZaehler(schritt.zaehler, wie.glossar) : null);
}

// The stacks and counters as they stand before step i, without marks:
// those step i will show, and within a stage those the step before
// showed, so that a question about step i has in sight what the step
// works on (the conversion's last step turns ausdr round into s). A new
// stage starts on stacks of its own.
export function vorherStapel(modell, i) {
  const schritt = modell.schritte[i];
  const davor = modell.schritte[i - 1];
  const quellen = davor && davor.stufe === schritt.stufe ? [davor, schritt] : [schritt];
  const namen = (art) => [...new Set(quellen.flatMap((s) => s[art].map((x) => x.name)))];
  const { stapel, zaehler } = schritt.vorher;
  const liste = namen('stapel').map((name) => {
    const e = stapel.get(name) || [];
    return { name, eintraege: e, gleich: e.length, weg: [] };
  });
  const werte = namen('zaehler').filter((name) => zaehler.has(name))
    .map((name) => ({ name, wert: zaehler.get(name), alt: zaehler.get(name) }));
  return { stapel: liste, zaehler: werte };
}

// That picture, as vorherStapel gives it.
export function zeichneVorher({ stapel, zaehler }, wie) {
  return element('div', { class: 'bild' },
    element('div', { class: 'stapelreihe' }, ...stapel.map((s) => zeichneStapel(s, wie))),
    zaehler.length > 0 ? zeichneZaehler(zaehler, wie.glossar) : null);
}
