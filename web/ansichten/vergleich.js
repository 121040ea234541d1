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
import { karte, kurz, titel, dialog } from './antwort.js';
import { $, element, setzeText } from './elemente.js';
import { algorithmusText, bild } from './schritte.js';
import { baue as baueSteuerung, baueTeilen } from './steuerung.js';
import { baue as baueAbspielen } from './abspielen.js';
import { abschnitte, abschnittVon } from '../modell/programme.js';
import { takte } from '../modell/takte.js';
import { status, statusKlasse } from '../modell/antworttexte.js';
import { zeigt } from '../modell/zustand.js';
import { glossarAdresse } from '../modell/adresse.js';
import { vorDemBaum } from '../modell/lektionen/lektionsziel.js';

// What the view shows of the state z, or null where it shows another part.
export function auswahl(z) {
  if (zeigt(z) !== 'paar') return null;
  return {
    modelle: z.modelle, position: z.position, kompakt: z.ansicht.kompakt, spielt: z.spielt, tempo: z.tempo, kopie: z.kopie,
    baumZu: vorDemBaum(z), baumStand: z.baumStand, glossar: glossarAdresse(z),
    algorithmus: z.algorithmus, algorithmen: z.algorithmen,
  };
}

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

// Where pane j stands at the tick t, in words: its step, or why it shows
// none or waits.
function schrittzeile(modelle, t, j) {
  const m = modelle[j];
  const i = t.stellen[j];
  const n = m.schritte.length;
  let zeile = i < 0 ? 'Noch kein Schritt' : `Schritt ${i + 1} von ${n}`;
  if (!t.eigen[j]) {
    if (i >= 0 && i === n - 1) zeile += ` · ${m.programm} ist fertig`;
    else if (i >= 0 && abschnittVon(m.schritte[i].stufe) === t.abschnitt) zeile += ` · wartet auf ${modelle[1 - j].programm}`;
    else zeile += ` · in der ${abschnitte[t.abschnitt].name} nichts zu tun`;
  }
  return zeile;
}

// One pane at the tick t: its step (its tree folded where baumZu), and
// what a screen reader hears of it.
function zeigeHaelfte(haelfte, p, t, j, sende) {
  const m = p.modelle[j];
  const i = t.stellen[j];
  const zeile = schrittzeile(p.modelle, t, j);
  setzeText(haelfte.schrittzeile, zeile);
  haelfte.schritt.classList.toggle('wartet', i >= 0 && !t.eigen[j]);
  haelfte.schritt.replaceChildren(...(i < 0 ? [] : bild(m, i, { baumZu: p.baumZu, ohneTeilbaeume: p.baumZu, glossar: p.glossar, wo: `paar-${j}`,
    baumStand: p.baumStand, algorithmus: p.algorithmus, algorithmen: p.algorithmen, sende })));
  haelfte.ergebnis.hidden = i !== m.schritte.length - 1;
  if (i < 0 || !t.eigen[j]) return `${m.programm}: ${zeile}`;
  return [`${m.programm}: ${m.schritte[i].roh.vorgang}`, algorithmusText(p, m, i).replace(/\.$/, '')].filter(Boolean).join('. ');
}

// The nodes the view keeps: its controls, built when two runs are first
// shown (most links show one), the panes of the runs shown and the buttons
// of the sections; and what it drew last.
let teile = null;
let haelften = [];
let sprungKnoepfe = [];
let vorher = null;

function baueEinmal(sende) {
  if (teile) return;
  const steuerung = baueSteuerung({ reglerName: 'Takt wählen', wo: 'paar', sende });
  const abspielen = baueAbspielen(sende, 'paar-');
  const teilen = baueTeilen(sende);
  abspielen.knoten.append(teilen.knoten);
  $('vergleich-steuerung').replaceWith(...steuerung.knoten, abspielen.knoten);
  teile = { steuerung, abspielen, teilen };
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
function neuerLauf(p, sende) {
  haelften = p.modelle.map(baueHaelfte);
  $('paar').replaceChildren(...haelften.map((s) => s.wurzel));
  sprungKnoepfe = abschnittKnoepfe(takte(p.modelle), sende);
  $('paar-teile').replaceChildren(...sprungKnoepfe);
  $('paar-summe').replaceChildren(zusammenfassung(p.modelle, p.kompakt));
}

// The view as auswahl gave it; sende(nachricht) takes what the reader does.
export function zeichne(p, sende) {
  baueEinmal(sende);
  if (!vorher || p.modelle !== vorher.modelle) neuerLauf(p, sende);
  const plan = takte(p.modelle);
  const n = plan.length;
  const takt = p.position - 1;
  const abschnitt = n > 0 ? plan[takt].abschnitt : -1;
  const text = n === 0 ? 'Keine Schritte' : `Takt ${takt + 1} von ${n} · ${abschnitte[abschnitt].name}`;
  teile.steuerung.zeige({ index: takt, anzahl: n, text });
  teile.abspielen.zeige({ spielt: p.spielt, tempo: p.tempo, index: takt, anzahl: n });
  teile.teilen.zeige(p.kopie);
  sprungKnoepfe.forEach((b, k) => b.setAttribute('aria-pressed', String(k === abschnitt)));
  vorher = p;
  if (n === 0) return;
  const gesagt = haelften.map((h, j) => zeigeHaelfte(h, p, plan[takt], j, sende));
  setzeText($('paar-ansage'), `${text}. ${gesagt.join('. ')}`);
}

export function verberge() {
  vorher = null;
}
