// A lesson's screen beside its run: its words, filled from the run model
// shown (aussagen.js), each term that its own words use leading to its
// glossary entry; "Zurück" and "Weiter" through the screens; the word when
// the run has moved away from the step the screen speaks of; the part of
// the algorithm a screen points at; the link to the next lesson after the
// last screen; and for paper, the lesson as a handout with the
// Struktogramm of its stage. The view keeps its nodes, the buttons above all, so that the
// keyboard stays on the one that moved.
import { $, element } from '../elemente.js';
import { mitBegriffen } from '../begriffe.js';
import { fuelle } from '../../modell/lektionen/aussagen.js';
import { bildschirmZahl } from '../../modell/lektionen/bildschirme.js';
import { gleich } from '../../modell/gleich.js';
import { stufen } from '../../modell/programme.js';

// The model of a run of programm on zeile: among the runs shown (with two
// side by side, the one a screen names), else among the lesson's runs made
// for its handout; null while there is none.
function modellVon(p, programm, zeile) {
  const passt = (m) => m.programm === programm && m.zeile === zeile;
  return p.modelle.find(passt) || (p.handzettel || []).find(passt) || null;
}

// The model a screen's words speak of.
const laufZu = (p, l, s) => modellVon(p, s.programm || l.programm, s.zeile ?? l.zeile);

// The words of screen k (1-based) of lesson l, as nodes; aufPapier: for
// the handout, where nothing is typed.
function worte(p, l, k, aufPapier = false) {
  const n = l.bildschirme.length;
  const schon = new Set();
  const mit = (text) => mitBegriffen(text, schon, p.glossar);
  if (k === n + 1) return jetztDuWorte(p, l.jetztDu, mit);
  if (k === n + 2) {
    const wie = aufPapier ? 'auf der Seite rechnen die Programme selbst deine Antworten nach.'
      : 'Die Programme selbst rechnen sie nach: tippe deine Antworten und lass sie bewerten.';
    return [element('p', {}, ...mit(`Zum Schluss ${l.aufgaben.anzahl} Aufgaben${aufPapier ? ':' : '.'} ${wie}` +
      (l.zuDenAufgaben ? ' ' + l.zuDenAufgaben : '')))];
  }
  const s = l.bildschirme[k - 1];
  const m = laufZu(p, l, s);
  const teile = m && fuelle(s.text, m, s.schritt, p.regelSatz);
  if (!teile) return [element('p', {}, 'Dieser Bildschirm wartet auf seinen Lauf.')];
  return [element('p', {}, ...teile.flatMap((t) => (typeof t === 'string' ? mit(t) : [element('q', { class: 'aus-lauf' }, t.text)])))];
}

// The words of "Jetzt du": its own, filled from its run at its step, or
// the words every lesson's has.
function jetztDuWorte(p, j, mit) {
  const schluss = 'Das ist „Selbst rechnen“: die Seite fragt, du wählst eine Antwort, und das Programm zeigt, was es wirklich tut.';
  const m = modellVon(p, j.programm, j.zeile);
  const teile = j.text && m ? fuelle(j.text, m, j.schritt, p.regelSatz) : null;
  if (teile) {
    return [element('p', {}, ...teile.flatMap((t) => (typeof t === 'string' ? mit(t) : [element('q', { class: 'aus-lauf' }, t.text)])), ' ', ...mit(schluss))];
  }
  return [element('p', {}, ...mit(`Jetzt du. ${j.programm} rechnet ${j.zeile}: ` +
    `Wo die Seite fragt, sag den Schritt voraus, bevor du ihn siehst. ${schluss}`))];
}

// Under the words of screen s, the part of its step's algorithm it points
// at, as the panel beside the run marks it; null where it points at none
// or the panel's script is not there.
function zeigerZeile(p, l, s) {
  const m = laufZu(p, l, s);
  const schritt = s.schritt;
  const roh = s.teil && m && p.algorithmen && p.algorithmen.zeiger && m.schritte[schritt - 1] && m.schritte[schritt - 1].roh;
  const text = roh && p.algorithmen.zeiger(m.programm, roh.stufe, s.teil);
  return text ? element('p', {}, 'Im Algorithmus neben den Stapeln ist das der markierte Teil: ',
    element('q', { class: 'aus-lauf' }, text)) : null;
}

// The heading of screen k: its place in the lesson.
function ueberschrift(l, k) {
  const n = l.bildschirme.length;
  const von = `${k} von ${bildschirmZahl(l)}`;
  if (k === n + 1) return `Jetzt du (${von})`;
  if (k === n + 2) return `Aufgaben (${von})`;
  return `Bildschirm ${von}`;
}

// The lesson as a handout: every screen in order, the one shown among
// them, each in the words of its own run (the table of the run shown
// prints below it), and the Struktogramm of the lesson's stage.
function handzettel(p, l) {
  const bildschirme = Array.from({ length: bildschirmZahl(l) }, (_, i) => [element('h3', {}, ueberschrift(l, i + 1)), ...worte(p, l, i + 1, true)]).flat();
  const bild = l.struktogramm && p.algorithmen && p.algorithmen.struktogramm && p.algorithmen.struktogramm(l.programm, l.struktogramm, p.glossar);
  if (!bild) return bildschirme;
  return [...bildschirme, element('section', { class: 'handzettel-struktogramm', 'aria-label': 'Struktogramm' },
    element('h3', {}, `Struktogramm: ${stufen[l.struktogramm] || l.struktogramm} `, element('code', {}, l.struktogramm), ` (${l.programm})`),
    element('div', { class: 'algorithmus' }, bild))];
}

// The parts of the screen, built when it is first shown, and what each
// was drawn from last.
let teile = null;
const gezeigt = { bildschirm: null, zeiger: null, zettel: null, abseits: null };

function baueEinmal(sende) {
  if (teile) return;
  const zurueck = element('button', { type: 'button', class: 'lektion-zurueck' }, '‹ Zurück');
  const weiter = element('button', { type: 'button', class: 'lektion-weiter' }, 'Weiter ›');
  zurueck.addEventListener('click', () => sende({ art: 'blaettere', um: -1 }));
  weiter.addEventListener('click', () => sende({ art: 'blaettere', um: 1 }));
  teile = {
    zurueck, weiter,
    kopf: element('p', { class: 'lektion-kopf' }),
    titel: element('h2', { id: 'lektion-titel' }),
    bildschirm: element('h3', { class: 'bildschirm-titel' }),
    text: element('div', { class: 'lektion-text', 'aria-live': 'polite' }),
    zeiger: element('div', { class: 'lektion-zeiger' }),
    abseits: element('p', { class: 'lektion-abseits', hidden: true }),
    ende: element('p', { class: 'lektion-ende nicht-fest' }),
    zettel: element('div', { class: 'nur-drucken handzettel' }),
  };
  $('lektion-bereich').replaceChildren(teile.kopf, teile.titel, teile.bildschirm,
    // Above the words, whose length differs from screen to screen, the
    // buttons stay where the last click found them.
    element('nav', { class: 'lektion-steuerung', 'aria-label': 'Bildschirme der Lektion' }, zurueck, weiter),
    teile.text, teile.zeiger, teile.abseits, teile.ende, teile.zettel);
}

// The screen's words, heading and buttons.
function zeigeBildschirm(p) {
  const l = p.lektionen[p.nr - 1];
  const k = p.bildschirm;
  const m = bildschirmZahl(l);
  teile.kopf.replaceChildren(element('span', { class: 'zum-pfad nicht-fest' }, element('a', { href: '?lektion' }, 'Lektionen'), ' · '),
    `Lektion ${l.nr} von ${p.lektionen.length}`);
  teile.titel.textContent = l.titel;
  teile.bildschirm.textContent = ueberschrift(l, k);
  teile.zurueck.disabled = k === 1;
  teile.weiter.disabled = k === m;
  teile.text.replaceChildren(...worte(p, l, k));
  const naechste = p.lektionen[l.nr];
  teile.ende.hidden = k !== m;
  teile.ende.replaceChildren(...(k !== m ? [] : [
    naechste ? element('a', { href: `?lektion=${naechste.nr}` }, `Weiter mit Lektion ${naechste.nr}: ${naechste.titel}`) : 'Das war die letzte Lektion.',
    ' · ', element('a', { href: '?lektion' }, 'Alle Lektionen')]));
}

// Under the words, the part of the algorithm the screen points at.
function zeigeZeiger(p) {
  const l = p.lektionen[p.nr - 1];
  const s = l.bildschirme[p.bildschirm - 1];
  const zeiger = s ? zeigerZeile(p, l, s) : null;
  teile.zeiger.replaceChildren(...(zeiger ? [zeiger] : []));
}

// The run a screen's words speak of, or null.
function laufDes(p, l, k) {
  if (k === l.bildschirme.length + 1) return modellVon(p, l.jetztDu.programm, l.jetztDu.zeile);
  return l.bildschirme[k - 1] ? laufZu(p, l, l.bildschirme[k - 1]) : null;
}

// Moved away from the position a screen speaks of (ziel: a step, or with
// two runs a tick; null where the screen speaks of none), its words no
// longer fit the run: the page says so and leads back.
function zeigeAbseits(p, sende) {
  const a = teile.abseits;
  a.hidden = p.ziel === null || p.position === p.ziel;
  if (a.hidden) {
    a.replaceChildren();
    return;
  }
  const paar = p.modelle.length === 2;
  const wort = paar ? 'Takt' : 'Schritt';
  const zurueck = element('button', { type: 'button' }, `Zu ${wort} ${p.ziel}`);
  zurueck.addEventListener('click', () => sende({ art: 'zurStelle' }));
  a.replaceChildren(`Der Text spricht von ${wort} ${p.ziel}; ${paar ? 'die Läufe stehen' : 'der Lauf steht'} jetzt bei ${wort} ${p.position}. `, zurueck);
}

// What the screen's words, heading and buttons are drawn from (the run its
// words speak of, not all runs there are), the part of the algorithm they
// point at, the handout, and the word when the run has moved away. What
// comes after the first frame (the handout's runs, the panel's script)
// draws the handout again and the pointer, never the words on the screen,
// which stay the first picture.
const bildschirmVon = (p) => ({
  lektionen: p.lektionen, nr: p.nr, bildschirm: p.bildschirm, glossar: p.glossar, regelSatz: p.regelSatz,
  lauf: laufDes(p, p.lektionen[p.nr - 1], p.bildschirm),
});
const zeigerVon = (p) => ({ ...bildschirmVon(p), algorithmen: p.algorithmen });
const zettelVon = (p) => ({
  lektionen: p.lektionen, nr: p.nr, modelle: p.modelle, handzettel: p.handzettel, glossar: p.glossar, regelSatz: p.regelSatz,
  algorithmen: p.algorithmen,
});
const abseitsVon = (p) => ({ modelle: p.modelle, position: p.position, ziel: p.ziel });

// p: { lektionen, nr, bildschirm, modelle, handzettel (the lesson's runs
// for its handout), position, ziel, glossar, regelSatz: the sentence of a
// step's rule, from the page's own rules, algorithmen: what the panel's
// script brought, or null }.
export function zeichne(p, sende) {
  baueEinmal(sende);
  const bildschirm = bildschirmVon(p);
  if (!gleich(bildschirm, gezeigt.bildschirm)) zeigeBildschirm(p);
  const zeiger = zeigerVon(p);
  if (!gleich(zeiger, gezeigt.zeiger)) zeigeZeiger(p);
  const zettel = zettelVon(p);
  if (!gleich(zettel, gezeigt.zettel)) teile.zettel.replaceChildren(...handzettel(p, p.lektionen[p.nr - 1]));
  const abseits = abseitsVon(p);
  if (!gleich(abseits, gezeigt.abseits)) zeigeAbseits(abseits, sende);
  Object.assign(gezeigt, { bildschirm, zeiger, zettel, abseits });
}

export function verberge() {
  Object.assign(gezeigt, { bildschirm: null, zeiger: null, zettel: null, abseits: null });
}
