// All steps of a run as one table, for an overview and for paper: the
// number, the stage, what happened and why, the number of its rule, the
// text with its mark, each stack (bottom to top, left to right, as in the
// programs' own table) and the counters. A row shows only the stacks its
// step shows; what changed comes from the run model. Under the table the
// rules that the numbers stand for, which paper cannot light.
import { element } from './elemente.js';
import { begriff } from './begriffe.js';
import { istWert } from '../modell/laufmodell.js';
import { markiert } from './lesetext.js';
import { teile } from '../modell/lesestelle.js';
import { stufen, textName } from '../modell/programme.js';
import { mitZitaten } from './regelwerk.js';
import { regelNummer } from '../modell/regelsatz.js';
import { fehlendText } from './stapel.js';
import { regelnVon } from '../regeln.js';

// The stacks and counters in the order the run first shows them.
function spalten(schritte) {
  const stapel = [];
  const zaehler = [];
  for (const s of schritte) {
    for (const st of s.stapel) if (!stapel.includes(st.name)) stapel.push(st.name);
    for (const z of s.zaehler) if (!zaehler.includes(z.name)) zaehler.push(z.name);
  }
  return { stapel, zaehler, text: schritte.some((s) => teile(s.roh.eingabe)), regel: schritte.some((s) => s.roh.regel) };
}

// Entries with a blank between them, so that they read and copy as the
// programs' table writes them.
function mitLuecken(knoten) {
  return knoten.flatMap((k, i) => (i === 0 ? [k] : [' ', k]));
}

function eintrag(text, ...arten) {
  const klasse = ['eintrag', istWert(text) ? 'wert' : 'zeichen', ...arten];
  return element('span', { class: klasse.filter(Boolean).join(' ') }, text);
}

// What came on top since the step before is marked new, the top entry as
// in the picture; what was taken off follows, struck through, after "weg";
// an operand the stack could not give last, after "fehlt", as its 0.
function stapelZelle(a) {
  if (!a) return element('td', {});
  const n = a.eintraege.length;
  return element('td', { class: 'stapelzelle' },
    n === 0 ? element('span', { class: 'leer' }, 'leer') : null,
    ...mitLuecken(a.eintraege.map((t, i) => eintrag(t, i >= a.gleich && 'neu', i === n - 1 && 'oben'))),
    a.weg.length === 0 ? null : ' ',
    a.weg.length === 0 ? null :
      element('span', { class: 'weg' }, element('span', { class: 'marke' }, 'weg:'), ' ',
        ...mitLuecken(a.weg.map((t) => eintrag(t, 'entnommen')))),
    a.fehlt ? ' ' : null,
    a.fehlt ? element('span', { class: 'fehlend' }, element('span', { class: 'marke' }, 'fehlt:'), ' ',
      ...mitLuecken(Array.from({ length: a.fehlt }, () => eintrag('0', 'fehlt'))),
      element('span', { class: 'nur-vorlesen' }, ` (${fehlendText(a.fehlt)})`)) : null);
}

function zaehlerZelle(z) {
  if (!z) return element('td', {});
  const geaendert = z.alt !== undefined && z.alt !== z.wert;
  return element('td', { class: geaendert ? 'zahl geaendert' : 'zahl' }, String(z.wert),
    geaendert ? element('span', { class: 'nur-vorlesen' }, `, vorher ${z.alt}`) : null);
}

function textZelle(roh, programm) {
  if (!teile(roh.eingabe)) return element('td', {});
  return element('td', { class: 'textzelle' },
    element('span', { class: 'textname' }, textName(programm, roh.stufe)),
    markiert(roh.eingabe));
}

function kopf(sp, glossar) {
  const th = (...kinder) => element('th', { scope: 'col' }, ...kinder);
  const b = (wort, knoten = wort) => begriff(wort, knoten, glossar);
  return element('thead', {}, element('tr', {},
    th('Nr'), th(b('Stufe')), th('Vorgang'), sp.regel ? th(b('Regel')) : null,
    sp.text ? th('Text') : null,
    ...sp.stapel.map((name) => th(b(name, element('code', {}, name)), ' ',
      element('span', { class: 'klein' }, 'unten … oben'))),
    ...sp.zaehler.map((name) => th(b(name)))));
}

// The row of a step still to be worked out on a worksheet: where it reads,
// and nothing of what it does.
function leereZeile(s, i, sp, programm) {
  const leer = () => element('td', { class: 'auszufuellen' });
  return element('tr', {},
    element('th', { scope: 'row' }, String(i + 1)),
    element('td', { class: 'stufenzelle' }, ...(stufen[s.stufe] ? [stufen[s.stufe], ' '] : []),
      element('code', { class: 'klein' }, s.stufe)),
    leer(), sp.regel ? leer() : null,
    sp.text ? textZelle(s.roh, programm) : null,
    ...sp.stapel.map(leer), ...sp.zaehler.map(leer));
}

// The table of the run model; titel names the program and its expression,
// glossar where the terms' entries are. auszufuellen(i): step i is still to
// be worked out, and the table is a worksheet that shows none of it.
export function zeichne(modell, titel, glossar, auszufuellen = () => false) {
  const { schritte, programm } = modell;
  const sp = spalten(schritte);
  const blatt = schritte.some((_, i) => auszufuellen(i));
  const zeilen = schritte.map((s, i) => auszufuellen(i) ? leereZeile(s, i, sp, programm) : element('tr', {},
    element('th', { scope: 'row' }, String(i + 1)),
    element('td', { class: 'stufenzelle' }, ...(stufen[s.stufe] ? [stufen[s.stufe], ' '] : []),
      element('code', { class: 'klein' }, s.stufe)),
    element('td', { class: 'vorgangzelle' }, ...mitZitaten(s.roh.vorgang),
      s.roh.grund ? element('span', { class: 'grund' }, 'Warum: ', ...mitZitaten(s.roh.grund)) : null),
    sp.regel ? element('td', { class: 'zahl' }, String(regelNummer(programm, s.roh) || '')) : null,
    sp.text ? textZelle(s.roh, programm) : null,
    ...sp.stapel.map((name) => stapelZelle(s.stapel.find((a) => a.name === name))),
    ...sp.zaehler.map((name) => zaehlerZelle(s.zaehler.find((z) => z.name === name)))));
  const tafel = element('table', { class: 'alle-schritte' },
    element('caption', {}, blatt ? 'Arbeitsblatt: ' : null, titel, ' ',
      element('span', { class: 'klein' }, schritte.length === 1 ? '1 Schritt' : schritte.length + ' Schritte')),
    kopf(sp, glossar), element('tbody', {}, ...zeilen));
  // The text column as wide as the longest text (up to a limit), so that a
  // short expression stays on one line; set through the style object,
  // which the page's security policy allows where a style attribute is not.
  const laengste = Math.max(0, ...schritte.map((s) => s.roh.eingabe?.text?.length ?? 0));
  tafel.style.setProperty('--textbreite', `${laengste + 1}ch`);
  return tafel;
}

// The rules of each stage of the run, numbered as the table's column
// numbers them: on paper and on a worksheet, where the rule is to be found.
export function legende(modell) {
  const gesehen = [...new Set(modell.schritte.map((s) => s.stufe))];
  const mitRegeln = gesehen.filter((stufe) => regelnVon(modell.programm, stufe).length > 0);
  if (mitRegeln.length === 0) return null;
  return element('section', { class: 'regel-legende', 'aria-labelledby': 'regel-legende-titel' },
    element('h3', { id: 'regel-legende-titel' }, 'Die Regeln, nach ihrer Nummer'),
    ...mitRegeln.map((stufe) => element('section', {},
      element('h4', {}, ...(stufen[stufe] ? [stufen[stufe], ' '] : []), element('code', { class: 'klein' }, stufe)),
      element('ol', {}, ...regelnVon(modell.programm, stufe).map(([, wortlaut]) => element('li', {}, wortlaut))))));
}
