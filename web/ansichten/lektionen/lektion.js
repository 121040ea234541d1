// The views of the lessons: the path (every lesson with its goal and what
// the learner has seen and scored of it), a lesson's screen beside its run,
// and the glossary. Each is drawn from the state alone; the words a screen
// says of its run are filled from the run model shown (aussagen.js), and
// each term of the glossary that a screen's own words use leads to its
// entry.
import { $, element } from '../elemente.js';
import { fuelle } from '../../modell/lektionen/aussagen.js';
import { eintraege } from '../../modell/lektionen/glossar.js';
import { texte } from '../../modell/lektionen/glossar_texte.js';
import { eintragsId, mitBegriffen } from '../begriffe.js';
import { lektionen } from '../../modell/lektionen/lektionen.js';
import { bildschirmZahl } from '../../modell/lektionen/bildschirme.js';

// What the progress of lesson l says, in a few words.
export function fortschrittText(l, f) {
  const e = f[l.nr];
  if (!e || e.gesehen.length === 0) return 'Noch nicht begonnen.';
  const gesehen = `${e.gesehen.length} von ${bildschirmZahl(l)} Bildschirmen gesehen`;
  return e.von === null ? gesehen + '.' : `${gesehen}, Aufgaben: ${e.richtig} von ${e.von} richtig.`;
}

export function zeichnePfad(z, sende) {
  const leer = Object.keys(z.fortschritt).length === 0;
  const loeschen = element('button', { type: 'button', class: 'loeschen', disabled: leer }, 'Fortschritt löschen');
  loeschen.addEventListener('click', () => sende({ art: 'loeschen' }));
  $('pfad-bereich').replaceChildren(
    element('h2', { id: 'pfad-titel' }, 'Von null an: Lektionen'),
    element('p', {}, 'Jede Lektion zeigt in ein paar kurzen Bildschirmen, wie ein Programm rechnet, ' +
      'immer neben seinem echten Lauf. Am Ende rechnest du selbst. Fang bei 1 an.'),
    element('ol', { class: 'pfad' }, ...lektionen.map((l) => element('li', {},
      element('a', { href: `?lektion=${l.nr}` }, l.titel),
      element('p', { class: 'ziel' }, l.ziel),
      element('p', { class: 'fortschritt' }, fortschrittText(l, z.fortschritt))))),
    element('p', { class: 'pfad-fuss' }, loeschen, ' ',
      element('span', { class: 'hinweis' }, 'Der Fortschritt bleibt nur in diesem Browser; nichts wird verschickt.'), ' ',
      element('a', { href: '?glossar' }, 'Glossar: alle Begriffe')));
}

// Locked (fest=1), the glossary leads only back to where its term was.
export function zeichneGlossar(z) {
  const zurueck = z.fest && element('button', { type: 'button', class: 'glossar-zurueck' }, '‹ Zurück');
  if (zurueck) zurueck.addEventListener('click', () => history.back());
  $('glossar-bereich').replaceChildren(
    element('h2', { id: 'glossar-titel' }, 'Glossar'),
    element('p', {}, 'Jeder Begriff, den die Seite zeigt, in kurzen Worten. ', ...zurueck ? [zurueck] : [
      element('a', { href: '?lektion' }, 'Zu den Lektionen'), ' · ', element('a', { href: '?' }, 'Zum Rechner')]),
    element('dl', { class: 'glossar' }, ...eintraege.flatMap((e) => [
      element('dt', { id: eintragsId(e.id), tabindex: '-1' }, e.begriff,
        ...e.namen.filter((n) => n !== e.begriff).length ? [' ', element('span', { class: 'namen' },
          '(', ...e.namen.filter((n) => n !== e.begriff).flatMap((n, i) => [i ? ', ' : '', element('code', {}, n)]), ')')] : []),
      element('dd', {}, texte[e.id]),
    ])));
}

// The model and step a screen's words speak of: with two programs side by
// side, the one the screen names.
function laufZu(z, l, s) {
  const p = s.programm || l.programm;
  const m = z.modelle.find((x) => x.programm === p) || z.modelle[0];
  return m ? [m, s.schritt] : [null, 0];
}

// The words of screen k (1-based) of lesson l, as nodes; regelSatz gives
// the sentence of a step's rule, from the page's own rules.
function worte(z, l, k, regelSatz) {
  const n = l.bildschirme.length;
  const schon = new Set();
  if (k === n + 1) {
    const j = l.jetztDu;
    return [element('p', {}, ...mitBegriffen(`Jetzt du. ${j.programm} rechnet ${j.zeile || 'seinen eingebauten Ausdruck'}: ` +
      'Wo die Seite fragt, sag den Schritt voraus, bevor du ihn siehst. Das ist „Selbst rechnen“: die Seite fragt, ' +
      'du wählst eine Antwort, und das Programm zeigt, was es wirklich tut.', schon))];
  }
  if (k === n + 2) {
    return [element('p', {}, ...mitBegriffen(`Zum Schluss ${l.aufgaben.anzahl} Aufgaben. Die Programme selbst ` +
      'rechnen sie nach: tippe deine Antworten und lass sie bewerten.' + (l.zuDenAufgaben ? ' ' + l.zuDenAufgaben : ''), schon))];
  }
  const s = l.bildschirme[k - 1];
  const [m, schritt] = laufZu(z, l, s);
  const teile = m && fuelle(s.text, m, schritt, regelSatz);
  if (!teile) return [element('p', {}, 'Dieser Bildschirm wartet auf seinen Lauf.')];
  return [element('p', {}, ...teile.flatMap((t) => (typeof t === 'string' ? mitBegriffen(t, schon) : [element('q', { class: 'aus-lauf' }, t.text)])))];
}

// The lesson as a handout: every screen whose run is the one shown, its
// words filled from that run (the table of the run prints below it).
function handzettel(z, l, regelSatz) {
  return l.bildschirme.flatMap((s, i) => {
    const [m] = laufZu(z, l, s);
    const zeile = s.zeile ?? l.zeile;
    if (!m || m.programm !== (s.programm || l.programm) || m.zeile !== zeile || i + 1 === z.lektion.bildschirm) return [];
    return [element('h3', {}, ueberschrift(l, i + 1)), ...worte(z, l, i + 1, regelSatz)];
  });
}

// The heading of screen k: its place in the lesson.
function ueberschrift(l, k) {
  const n = l.bildschirme.length;
  const von = `${k} von ${bildschirmZahl(l)}`;
  if (k === n + 1) return `Jetzt du (${von})`;
  if (k === n + 2) return `Aufgaben (${von})`;
  return `Bildschirm ${von}`;
}

export function zeichneLektion(z, sende, regelSatz, ziel) {
  const l = lektionen[z.lektion.nr - 1];
  const k = z.lektion.bildschirm;
  const m = bildschirmZahl(l);
  const gehe = (b) => () => sende({ art: 'lektion', nr: l.nr, bildschirm: b });
  const zurueck = element('button', { type: 'button', class: 'lektion-zurueck', disabled: k === 1 }, '‹ Zurück');
  const weiter = element('button', { type: 'button', class: 'lektion-weiter', disabled: k === m }, 'Weiter ›');
  zurueck.addEventListener('click', gehe(k - 1));
  weiter.addEventListener('click', gehe(k + 1));
  const naechste = lektionen[l.nr];
  const ende = k === m ? element('p', { class: 'lektion-ende nicht-fest' },
    naechste ? element('a', { href: `?lektion=${naechste.nr}` }, `Weiter mit Lektion ${naechste.nr}: ${naechste.titel}`) : 'Das war die letzte Lektion.',
    ' · ', element('a', { href: '?lektion' }, 'Alle Lektionen')) : null;
  const vorige = document.activeElement && document.activeElement.classList;
  $('lektion-bereich').replaceChildren(...[
    element('p', { class: 'lektion-kopf' }, element('span', { class: 'zum-pfad nicht-fest' }, element('a', { href: '?lektion' }, 'Lektionen'), ' · '),
      `Lektion ${l.nr} von ${lektionen.length}`),
    element('h2', { id: 'lektion-titel' }, l.titel),
    element('h3', { class: 'bildschirm-titel' }, ueberschrift(l, k)),
    // Above the words, whose length differs from screen to screen, the
    // buttons stay where the last click found them.
    element('nav', { class: 'lektion-steuerung', 'aria-label': 'Bildschirme der Lektion' }, zurueck, weiter),
    element('div', { class: 'lektion-text', 'aria-live': 'polite' }, ...worte(z, l, k, regelSatz)),
    element('p', { class: 'lektion-abseits', hidden: true }),
    ende,
    element('div', { class: 'nur-drucken handzettel' }, ...handzettel(z, l, regelSatz))].filter(Boolean));
  // The keyboard stays on the button that moved, or on the other one
  // where it is off now.
  if (vorige && (vorige.contains('lektion-weiter') || vorige.contains('lektion-zurueck'))) {
    const b = vorige.contains('lektion-weiter') && !weiter.disabled ? weiter : !zurueck.disabled ? zurueck : weiter;
    b.focus();
  }
  zeichneAbseits(z, sende, ziel);
}

// Moved away from the position a screen speaks of (ziel: a step, or with
// two runs a tick; null where the screen speaks of none), its words no
// longer fit the run: the page says so and leads back, the keyboard then
// on the lesson's own way on.
export function zeichneAbseits(z, sende, ziel) {
  const p = document.querySelector('#lektion-bereich .lektion-abseits');
  if (!p) return;
  p.hidden = ziel === null || z.position === ziel;
  if (p.hidden) {
    p.replaceChildren();
    return;
  }
  const paar = z.modelle.length === 2;
  const wort = paar ? 'Takt' : 'Schritt';
  const zurueck = element('button', { type: 'button' }, `Zu ${wort} ${ziel}`);
  zurueck.addEventListener('click', () => {
    sende({ art: 'gehe', wo: paar ? 'paar' : 'einzeln', wohin: ziel - 1 });
    const weiter = document.querySelector('#lektion-bereich .lektion-weiter');
    (weiter && !weiter.disabled ? weiter : document.querySelector('#lektion-bereich .lektion-zurueck')).focus();
  });
  p.replaceChildren(`Der Text spricht von ${wort} ${ziel}; ${paar ? 'die Läufe stehen' : 'der Lauf steht'} jetzt bei ${wort} ${z.position}. `, zurueck);
}
