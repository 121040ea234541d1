// What only teachers use of the exercises, in the script lehrkraft.js,
// which the page loads with a set that shows it, so that a link to a run
// or a learner's set costs none of its bytes: the box beside a set that
// saves it as a package for a course platform, with the teacher's choices
// and the way to a learner's own tasks; and the worksheet and the solution
// sheet. Both are drawn by the exercises' view (aufgaben.js), from its
// props, into its section, with the pieces of a task's drawing it hands
// them (t: frage, vorlage, hinweis, antwortForm, loesungText, kopf, anStelle,
// paar, auswahlFeld, operatoren).
import { element } from './elemente.js';
import { paketWahlen } from '../modell/ueben/einstellungen.js';
import { nachkommastellen, projektVersion } from '../fakten.js';

// The teacher's choices for a package, the button that saves it and what
// it said; and the tasks a learner gets where each gets their own.
// Gives the nodes and zeige(p), which shows the choices and the word.
export function paketKasten(p, sende, { paar, auswahlFeld }) {
  const felder = Object.fromEntries(Object.entries(paketWahlen).map(([feld, w]) => [feld,
    auswahlFeld(`ueben-paket-${feld}`, Object.keys(w.namen), w.namen, p.paketWahl[feld], (wert) => sende({ art: 'paketWahl', feld, wert }))]));
  const knopf = element('button', { type: 'button', id: 'ueben-paket' }, 'Für die Lernplattform speichern (SCORM)');
  knopf.addEventListener('click', () => sende({ art: 'paket' }));
  const meldung = element('span', { id: 'ueben-paket-meldung', role: 'status' });
  const person = element('input', { id: 'ueben-person', type: 'text', autocomplete: 'off', spellcheck: 'false', value: p.personWahl, size: 16 });
  person.addEventListener('input', () => sende({ art: 'personWahl', wert: person.value }));
  const personForm = element('form', { class: 'uebenwahl', 'aria-label': 'Die eigenen Aufgaben einer Person' },
    paar('ueben-person', 'Eigene Aufgaben der Person mit der Kennung', person),
    element('button', { type: 'submit' }, 'Aufgaben und Lösungen zeigen'));
  personForm.addEventListener('submit', (e) => {
    e.preventDefault();
    sende({ art: 'personZeigen' });
  });
  // What it says stands last, so that nothing beside it moves.
  const knoten = element('fieldset', { class: 'ueben-paket' }, element('legend', {}, 'Als Lernpaket für Moodle, ILIAS und andere'),
    element('p', { class: 'uebenwahl' }, ...Object.entries(felder).map(([feld, f]) => paar(f.id, paketWahlen[feld].titel, f))),
    element('p', { class: 'klein' }, knopf, ' ', element('a', { href: 'anleitung.html#lernplattform' }, 'Wie kommt das Paket in Moodle oder ILIAS?'),
      ' ', meldung),
    personForm);
  const zeige = (q) => {
    meldung.textContent = q.paket ? q.paket.text : '';
    for (const [feld, f] of Object.entries(felder)) if (f.value !== q.paketWahl[feld]) f.value = q.paketWahl[feld];
    if (person.value !== q.personWahl) person.value = q.personWahl;
  };
  return { knoten, zeige };
}

// Room to work and to write, by the kind of task: a box to work in (for a
// result the sum, for a postfix text the tree or the stacks, for a decision
// ot and od), then the ruled lines the answer goes on, one for a number or
// a stack's entries, two for a postfix text or an order of a tree, and for
// a decision one per operator, marked with it.
function platz(a, { antwortForm, operatoren, anStelle }) {
  const linien = a.art === 'entscheidung' ? operatoren(a).map((e) => element('span', {}, element('code', {}, e.zeichen), anStelle(e)))
    : Array.from({ length: ['ergebnis', 'folge', 'stapel'].includes(a.art) ? 1 : 2 }, () => element('span'));
  return element('div', { class: `platz platz-${antwortForm(a)}` }, element('div', { class: 'nebenrechnung' }), ...linien);
}

// Each task's points: one, all or nothing, as "Auswerten" counts them.
const punkt = () => element('span', { class: 'punkte' }, '(1 Punkt)');

// How a teacher marks, said on the solution sheet for the kinds the set
// holds: as the page grades.
const regeln = {
  postfix: 'Postfix-Form: richtig ist sie Zeichen für Zeichen wie in der Lösung; Leerzeichen davor und danach zählen nicht.',
  postorder: 'Termbaum in Postorder: wie eine Postfix-Form, Zeichen für Zeichen wie in der Lösung.',
  inorder: 'Termbaum in Inorder: jede Rechnung in eigenen Klammern wie in der Lösung; Leerzeichen zählen nicht.',
  ergebnis: 'Ergebnis: richtig ist die Zahl der Lösung, gerundet auf so viele Nachkommastellen, wie geschrieben sind, und mit ' +
    'mindestens einer, wo die Lösung welche hat (für 8.333333 zählen 8,3 und 8,33, nicht 8 und nicht 8,30); Komma oder Punkt. ' +
    `Mehr Stellen, als das Programm schreibt (höchstens ${nachkommastellen}), zählen, wo sie auf die Lösung runden (für 15.8 zählt 15,8000002). ` +
    'Steht bei der Lösung „genau“, zählt ebenso der genaue Wert, gerundet nach derselben Regel. Gibt das Programm kein ' +
    'Ergebnis, ist „Fehler“ richtig.',
  entscheidung: 'Wartet der Operator?: jede Entscheidung muss stimmen, in der Reihenfolge der Operatoren.',
  folge: 'Wert einer Postfix-Folge: wie ein Ergebnis, die Zahl der Lösung, gerundet auf so viele Nachkommastellen, wie ' +
    'geschrieben sind.',
  stapel: 'Stapel nach einem Zeichen: jeder Eintrag von unten nach oben wie in der Lösung, jeder gerundet wie ein Ergebnis; ' +
    'es müssen so viele Einträge sein, wie auf dem Stapel liegen.',
};

// The foot of both sheets: the version, since a seed gives the same tasks
// only with the same version of the page.
const fuss = () => element('p', { class: 'klein blatt-fuss' },
  `Rechner ${projektVersion}. Dieselbe Satz-Nummer gibt dieselben Aufgaben nur mit derselben Version.`);

// The worksheet and the solution sheet, each printed by its own button
// (the other stays on the screen): the tasks with room to work, the
// points and a line for name, date and score; the solutions numbered
// alike, with how to mark them.
export function alsBlatt(p, sende, t) {
  const { antwortForm, frage, vorlage, hinweis, kopf, loesungText } = t;
  const knopf = (text, blatt) => {
    const k = element('button', { type: 'button', id: `drucke-${blatt}` }, text);
    k.addEventListener('click', () => sende({ art: 'druckeBlatt', blatt }));
    return k;
  };
  const n = p.aufgabensatz.length;
  const formen = new Set(p.aufgabensatz.map(antwortForm));
  const knoten = [
    element('p', { class: 'blatt-knoepfe' }, knopf('Arbeitsblatt drucken', 'aufgaben'), ' ', knopf('Lösungsblatt drucken', 'loesungen'), ' ',
      element('a', { href: p.amSchirm }, 'Am Bildschirm üben')),
    element('div', { class: 'blatt aufgabenblatt' },
      element('h2', {}, 'Arbeitsblatt: Stapelrechner'),
      kopf(p),
      element('p', { class: 'name' }, 'Name: ', p.lernende || element('span', { class: 'linie' }), ' Datum: ', element('span', { class: 'linie kurz' }),
        ' Punkte: ', element('span', { class: 'linie kurz' }), ` von ${n}`),
      element('ol', { class: 'aufgaben' }, ...p.aufgabensatz.map((a, i) => element('li', { class: 'aufgabe' },
        element('p', {}, frage(a), ' ', punkt()),
        vorlage(a, i, null, sende),
        element('p', { class: 'hinweis' }, hinweis(a, true)),
        platz(a, t)))),
      fuss()),
    element('div', { class: 'blatt loesungsblatt' },
      element('h2', {}, 'Lösungsblatt: Stapelrechner'),
      kopf(p),
      element('h3', {}, 'So wird gewertet'),
      element('ul', { class: 'regeln-blatt' },
        element('li', {}, `Jede Aufgabe gibt einen Punkt, ganz richtig oder gar nicht: ${n} Punkte in allem.`),
        ...Object.keys(regeln).filter((f) => formen.has(f)).map((f) => element('li', {}, regeln[f]))),
      element('ol', { class: 'aufgaben' }, ...p.aufgabensatz.map((a) => element('li', {},
        element('code', {}, a.zeile), ' ', punkt(), ' → ', ...loesungText(a)))),
      fuss()),
  ];
  return { knoten, zeige: () => {} };
}

