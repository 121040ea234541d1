// Two programs on one line, side by side, each with its own dialogue and
// its own steps. One set of controls moves both, section by section of the
// work: the checks next to the checks, infrech's or funkrech's conversion
// into postfix next to direktrech's preparation and parse, each evaluation
// next to the other. A run with fewer steps in a section waits at its last
// one until the other has caught up, so that both always stand in the same
// section. Under them what the two cost: the steps of each section, the
// deepest each stack got, and each one's result, all read from the run
// models. The tick shown is the page state's position; "Abspielen" plays the
// ticks as it plays one program's steps.
import { karte, kurz, status, statusKlasse, titel, dialog } from './antwort.js';
import { $, element } from './elemente.js';
import { abschnitte, abschnittVon } from '../modell/programme.js';
import { takte } from '../modell/takte.js';
import { bild } from './schritte.js';
import { vorDemBaum } from '../modell/zustand.js';
import { baue as baueSteuerung, baueTeilen, verbinde, zeige as zeigeSteuerung, zeigeTeilen } from './steuerung.js';
import { baue as baueAbspielen, zeige as zeigeAbspielen } from './abspielen.js';

// What is drawn, kept so as not to draw it again: the run models whose
// panes are in the page, and their panes' parts; whether the controls are
// built (when two runs are first shown: most links show one).
let gezeigt = null;
let haelften = [];
let steuerungDa = false;

// Counts per section and in all, the deepest stacks, the results: one row
// each, a column for each run.
function zusammenfassung(modelle, kompakt) {
  const zahl = (n) => (n === 1 ? '1 Schritt' : n + ' Schritte');
  const zeile = (kopf, zelle) => element('tr', {}, element('th', { scope: 'row' }, kopf), ...modelle.map(zelle));
  const tiefe = (m) => {
    if (m.tiefen.length === 0) return ['kein Stapel benutzt'];
    return m.tiefen.flatMap(([name, n], i) => [i > 0 ? ', ' : null, element('code', {}, name), ' ' + n]);
  };
  const tafel = element('table', { class: 'summe' },
    element('thead', {}, element('tr', {}, element('td', {}),
      ...modelle.map((m) => element('th', { scope: 'col' }, element('code', {}, m.programm))))),
    element('tbody', {},
      ...abschnitte.map((a, k) => zeile(a.name, (m) => element('td', {}, zahl(m.abschnitte[k].length)))),
      zeile('zusammen', (m) => element('td', {}, zahl(m.schritte.length))),
      zeile('höchster Stand je Stapel (Einträge)', (m) => element('td', {}, ...tiefe(m))),
      zeile('Ergebnis', (m) => element('td', { class: m.wert !== null && 'wert' }, kurz(m)))));
  // Open, except in the compact view, which keeps to the two runs.
  return element('details', { class: 'vergleich-summe', open: !kompakt },
    element('summary', {}, 'Im Vergleich'), tafel);
}

// A pane: the program and its line, its dialogue and exit status, then
// what changes with each tick: where it stands, its step, its result.
function baueHaelfte(m, j) {
  const id = `paar-${j}-titel`;
  const haelfte = {
    schrittzeile: element('p', { class: 'schrittzeile' }),
    schritt: element('div', { class: 'schritt' }),
    ergebnis: element('div', { class: 'ergebnis' }, karte(m)),
  };
  haelfte.wurzel = element('article', { class: 'haelfte', 'aria-labelledby': id },
    element('h3', { id }, titel(m)),
    element('pre', { class: 'terminal', tabindex: '0', role: 'region', 'aria-label': 'Ausgabe von ' + m.programm },
      ...dialog(m)),
    element('p', { class: 'status ' + statusKlasse(m) }, status(m)),
    haelfte.schrittzeile, haelfte.schritt, haelfte.ergebnis);
  return haelfte;
}

// One pane at the tick t: its step (its tree folded where baumZu), or why
// it shows none or waits.
function zeigeHaelfte(modelle, t, j, baumZu) {
  const m = modelle[j];
  const i = t.stellen[j];
  const n = m.schritte.length;
  const name = abschnitte[t.abschnitt].name;
  const s = haelften[j];
  let schrittzeile = i < 0 ? 'Noch kein Schritt' : `Schritt ${i + 1} von ${n}`;
  if (!t.eigen[j]) {
    if (i >= 0 && i === n - 1) schrittzeile += ` · ${m.programm} ist fertig`;
    else if (i >= 0 && abschnittVon(m.schritte[i].stufe) === t.abschnitt) schrittzeile += ` · wartet auf ${modelle[1 - j].programm}`;
    else schrittzeile += ` · in der ${name} nichts zu tun`;
  }
  s.schrittzeile.textContent = schrittzeile;
  s.schritt.classList.toggle('wartet', i >= 0 && !t.eigen[j]);
  s.schritt.replaceChildren(...(i < 0 ? [] : bild(m, i, false, baumZu)));
  s.ergebnis.hidden = i !== n - 1;
  return `${m.programm}: ` + (i < 0 || !t.eigen[j] ? schrittzeile : m.schritte[i].roh.vorgang);
}

// The buttons that jump to the first tick of each section of the work.
function abschnittKnoepfe(plan, sende) {
  return abschnitte.map((a, k) => {
    const erster = plan.findIndex((t) => t.abschnitt === k);
    const b = element('button', { type: 'button', disabled: erster < 0 }, a.name);
    b.addEventListener('click', () => sende({ art: 'gehe', wo: 'paar', wohin: erster }));
    return b;
  });
}

// Two runs in the panes, drawn once per run.
function neuerLauf(modelle, kompakt, sende) {
  gezeigt = modelle;
  haelften = modelle.map(baueHaelfte);
  $('paar').replaceChildren(...haelften.map((s) => s.wurzel));
  $('paar-teile').replaceChildren(...abschnittKnoepfe(takte(modelle), sende));
  $('paar-summe').replaceChildren(zusammenfassung(modelle, kompakt));
}

// The view as the state z says, of its two run models; sende(nachricht)
// takes what the reader does.
export function zeichne(z, sende) {
  const modelle = z.modelle;
  baueSteuerungEinmal(sende);
  if (modelle !== gezeigt) neuerLauf(modelle, z.ansicht.kompakt, sende);
  const wurzel = $('vergleich-bereich');
  const plan = takte(modelle);
  const n = plan.length;
  const takt = z.position - 1;
  const name = n > 0 ? abschnitte[plan[takt].abschnitt].name : '';
  const text = n === 0 ? 'Keine Schritte' : `Takt ${takt + 1} von ${n} · ${name}`;
  zeigeSteuerung(wurzel, { index: takt, anzahl: n, text });
  zeigeAbspielen(wurzel, z, { index: takt, anzahl: n });
  zeigeTeilen(wurzel, z.kopie);
  for (const b of wurzel.querySelectorAll('.teile button')) {
    b.setAttribute('aria-pressed', String(b.textContent === name));
  }
  if (n === 0) return;
  const gesagt = modelle.map((_, j) => zeigeHaelfte(modelle, plan[takt], j, vorDemBaum(z)));
  $('paar-ansage').textContent = `${text}. ${gesagt.join('. ')}`;
}

function baueSteuerungEinmal(sende) {
  if (steuerungDa) return;
  steuerungDa = true;
  const reihe = baueAbspielen(sende, 'paar-');
  reihe.append(baueTeilen(sende));
  $('vergleich-steuerung').replaceWith(...baueSteuerung({ reglerName: 'Takt wählen' }), reihe);
  verbinde($('vergleich-bereich'), 'paar', sende);
}
