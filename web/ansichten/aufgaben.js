// The exercises drawn: a set made from its seed, each task graded against
// what its program writes (modell/ueben/). On the screen the learner
// answers (each field's value a message as it changes) and has the set
// graded; launched from a package, with what the teacher chose the learner
// sees after it, and a notice where the course platform keeps nothing. As
// a worksheet the set prints with room to work, and apart its solution
// sheet with how answers are marked. The view keeps its nodes while the
// learner types or changes a setting, and builds the set anew where what
// it shows of it changed.
import { $, element } from './elemente.js';
import { zeichneBaum } from './termbaum.js';
import { artNamen, arten, hoechstens, niveauNamen, niveaus, satzWorte } from '../modell/ueben/einstellungen.js';
import { ersterUnterschied } from '../modell/ueben/unterschied.js';
import { aufgabenStand, operatoren, richtige } from '../modell/ueben/bewertung.js';
import { anteil } from '../modell/lernplattform/meldung.js';
import { antwortZeichen } from '../modell/lernplattform/sicherung.js';
import { mitZitaten } from './regelwerk.js';
import { rundungsHinweis, rundungsHinweisAufPapier } from '../modell/raten/zahlen.js';
import { klammerRegel } from '../modell/baum/klammern.js';
import { grundzustand } from '../modell/zustand.js';
import { adresse } from '../modell/adresse.js';
import { gleich } from '../modell/gleich.js';

const schrittLink = (a) => adresse({ ...grundzustand(), programme: [a.programm], zeile: a.zeile });

function frage(a) {
  if (a.art === 'baum' && a.form === 'postorder') return `Der Termbaum, den ${a.programm} aus einer Zeile berechnet hat. Schreibe ihn in Postorder, wie ${a.programm} die Postfix-Form ausgibt:`;
  if (a.art === 'baum') return 'Der Termbaum, den direktrech aus einer Zeile berechnet hat. Schreibe ihn in Inorder, jede Rechnung in eigenen Klammern:';
  if (a.art === 'postfix') return `Schreibe die Postfix-Form, wie ${a.programm} sie ausgibt:`;
  if (a.art === 'folge') return `${a.programm} hat eine Zeile in diese Postfix-Folge umgewandelt. Was ergibt ihre Auswertung?`;
  if (a.art === 'stapel') {
    const token = a.loesung && a.loesung.token ? ` („${a.loesung.token}“)` : '';
    return `Was liegt auf st, wenn die Auswertung diese Postfix-Folge bis zum ${a.nach}. Token${token} gelesen hat?`;
  }
  if (a.art === 'ergebnis') {
    return `Was gibt ${a.programm} als Ergebnis aus?` + (a.niveau === 3 ? ' Gibt es keines, schreibe „Fehler“.' : '');
  }
  return 'direktrech liest die Zeile von links. Darf jeder Operator gleich auf ot warten, oder wird zuerst oben auf ot gerechnet?';
}

// The form an answer takes, under each task on the screen and on paper
// alike; the rule of places is the one the steps' questions give, on
// paper for a pen.
const antwortForm = (a) => (a.art === 'baum' ? a.form : a.art);
const hinweise = {
  postfix: () => 'Jede Zahl in eckigen Klammern, ohne Leerzeichen, etwa [2][3]+',
  ergebnis: (papier) => `Eine Dezimalzahl mit Punkt oder Komma, etwa 2.5. ${papier ? rundungsHinweisAufPapier : rundungsHinweis}`,
  entscheidung: () => 'Schreibe zu jedem Operator „wartet“ oder „zuerst“.',
  postorder: () => 'Jede Zahl in eckigen Klammern, ohne Leerzeichen, etwa [2][3]+[4]*',
  inorder: () => klammerRegel,
  folge: (papier) => `Eine Dezimalzahl mit Punkt oder Komma, etwa 2.5. ${papier ? rundungsHinweisAufPapier : rundungsHinweis}`,
  stapel: (papier) => `Die Einträge von unten nach oben, mit Leerzeichen dazwischen, etwa 5 17. ${papier ? rundungsHinweisAufPapier : rundungsHinweis}`,
};
const hinweis = (a, papier = false) => hinweise[antwortForm(a)](papier);

// What a task shows: its line, or for a tree to read the tree alone (the
// line would give its inorder away), drawn from its run without its orders;
// a task on the stack its postfix sequence alone.
const zuLesen = (a) => a.art === 'baum' && a.loesung;
const nurFolge = (a) => a.art === 'folge' || a.art === 'stapel';
function vorlage(a, i, baumStand, sende) {
  if (zuLesen(a)) return zeichneBaum(a.loesung.modell, a.loesung.modell.schritte.length - 1, { wo: `aufgabe-${i + 1}`, mitOrdnungen: false, baumStand, sende });
  const text = nurFolge(a) ? (a.loesung && a.loesung.postfix) || '–' : a.zeile;
  return element('p', { class: 'zeile' }, element('code', {}, text));
}

// Where such an operator stands in its line, as the screen, the worksheet
// and the solutions name it: a line may hold one twice.
const anStelle = (e) => ` an Stelle ${e.stelle + 1}`;

// Where the program's digits are not those of the exact value: both, and
// why they differ (the number a float cannot hold may be the result).
const abweichung = (d) => `(genau: ${d.genau}; einfache Genauigkeit: ` +
  (d.ungenau === d.genau ? 'das genaue Ergebnis ist als float nicht genau darstellbar)'
    : d.ungenau ? `${d.ungenau} ist als float nicht genau darstellbar)` : 'das Programm rundet jeden Schritt auf float)');

// The solution in words, as the solution sheet and the verdict give it.
function loesungText(a) {
  const l = a.loesung;
  if (!l) return [`${a.programm} konnte hier nicht laufen.`];
  if (a.art === 'postfix') return [element('code', {}, l.postfix === null ? '–' : l.postfix)];
  if (a.art === 'baum' && a.form === 'inorder') {
    return [element('code', {}, l.geklammert === null ? '–' : l.geklammert), ` (direktrech rechnet ${l.ergebnis ?? l.meldung})`];
  }
  if (a.art === 'baum') return [element('code', {}, l.postfix === null ? '–' : l.postfix)];
  if (a.art === 'stapel') return [`${a.nach}. Token: st `, element('code', {}, l.stapel ? l.stapel.join(' ') || 'leer' : '–')];
  if (a.art === 'ergebnis' || a.art === 'folge') {
    if (l.ergebnis === null) return ['Fehler: ', element('q', {}, l.meldung)];
    return [element('code', {}, l.ergebnis), l.abweichung ? element('span', { class: 'genauigkeit' }, ' ' + abweichung(l.abweichung)) : null];
  }
  // The operator in quotes: a bare "-" beside a dash reads as one.
  return [element('ol', { class: 'entscheidungen' }, ...l.entscheidungen.map((e) =>
    element('li', {}, '„', element('code', {}, e.zeichen), '“', anStelle(e), ': ',
      e.wartet ? 'wartet gleich auf ot' : `zuerst wird oben auf ot gerechnet (${e.zuerst.join(', ')})`,
      element('span', { class: 'klein' }, ` (${e.grund})`))))];
}

// The field(s) of task i, filled with the answer given, each change a
// message. Gives the nodes and zeige(antwort), which shows an answer
// changed in the state.
function felder(a, i, antwort, gesperrt, sende) {
  const id = `aufgabe-${i + 1}`;
  if (a.art !== 'entscheidung') {
    const feld = element('input', {
      id: id + '-feld', type: 'text', class: 'ueben-feld', autocomplete: 'off', spellcheck: 'false',
      inputmode: (a.art === 'ergebnis' && a.niveau < 3) || a.art === 'folge' ? 'decimal' : null, 'aria-describedby': id + '-hinweis',
      maxlength: antwortZeichen, readonly: gesperrt, value: typeof antwort === 'string' ? antwort : null,
    });
    feld.addEventListener('input', () => sende({ art: 'abgabe', i, text: feld.value }));
    const zeige = (neu) => {
      const wert = typeof neu === 'string' ? neu : '';
      if (feld.value !== wert) feld.value = wert;
    };
    return { knoten: [element('label', { for: id + '-feld', class: 'nur-vorlesen' }, `Antwort zu Aufgabe ${i + 1}`), feld,
      element('p', { id: id + '-hinweis', class: 'hinweis' }, hinweis(a))], zeige };
  }
  const knoepfe = [];
  const knoten = operatoren(a).map((e, n) => element('fieldset', { class: 'entscheidung' },
    element('legend', {}, `${n + 1}. Operator `, element('code', {}, e.zeichen), anStelle(e)),
    ...[['wartet', 'wartet gleich auf ot'], ['zuerst', 'zuerst wird oben auf ot gerechnet']].map(([wert, text]) => {
      const knopf = element('input', {
        type: 'radio', name: `${id}-${n}`, value: wert, disabled: gesperrt,
        checked: Array.isArray(antwort) && antwort[n] === wert,
      });
      knopf.addEventListener('change', () => sende({ art: 'abgabe', i, operator: n, wahl: wert }));
      knoepfe.push({ knopf, n, wert });
      return element('label', {}, knopf, ' ', text);
    })));
  const zeige = (neu) => {
    for (const { knopf, n, wert } of knoepfe) knopf.checked = Array.isArray(neu) && neu[n] === wert;
  };
  return { knoten, zeige };
}

// What task a says under its field after the tries "Auswerten" took (v):
// an answer of no asked form named, a first wrong one's hint, or once it
// is done its verdict as zeigen says (the set graded: as graded, recht);
// nothing while it is open.
function nachVersuch(a, antwort, v, stand, tipp, recht, zeigen) {
  if (v && v.form) return element('p', { class: 'urteil form' }, element('b', {}, 'Keine Antwort der gefragten Form: '), v.form + '. Das kostet keinen Versuch.');
  if (stand === 'tipp') {
    return element('p', { class: 'urteil falsch versuch' }, element('b', {}, '✗ Noch nicht.'),
      ' Versuch es noch einmal; der zweite Versuch zählt nicht mehr als richtig.',
      tipp ? element('span', { class: 'tipp' }, ...mitZitaten('Tipp: ' + tipp)) : null);
  }
  if (stand === 'zweiter') return element('p', { class: 'urteil zweiter' }, element('b', {}, '✓ Im zweiten Versuch richtig'), ' (zählt als nicht richtig)');
  // Graded in a session before, a task has its verdict and no tries.
  if (stand === 'offen' && typeof recht !== 'boolean') return null;
  return urteil(a, antwort, recht ?? stand === 'richtig', zeigen);
}

// The verdict on task i as graded (recht): right, or with zeigen
// 'loesung' the solution and, for a postfix text, where the answer first
// leaves it; 'urteile' the verdict alone, 'punkte' none.
function urteil(a, antwort, recht, zeigen) {
  if (zeigen === 'punkte') return null;
  // A task whose program could not run cannot be answered right: say why.
  if (!a.loesung) return element('p', { class: 'urteil falsch' }, ...loesungText(a));
  if (recht) return element('p', { class: 'urteil richtig' }, element('b', {}, '✓ Richtig'));
  if (zeigen === 'urteile') return element('p', { class: 'urteil falsch' }, element('b', {}, '✗ Nicht richtig.'));
  const teile = [element('b', {}, '✗ Nicht richtig.'), ' Das Programm: ', ...loesungText(a)];
  if (a.art === 'postfix' && a.loesung && a.loesung.postfix !== null) {
    const getippt = String(antwort || '').trim();
    const stelle = ersterUnterschied(getippt, a.loesung.postfix);
    const bei = (text) => (stelle < text.length ? `„${text[stelle]}“` : 'nichts');
    teile.push(element('br'), `Erster Unterschied an Stelle ${stelle + 1}: du hast ${bei(getippt)}, das Programm ${bei(a.loesung.postfix)}.`);
  }
  teile.push(' ', element('a', { href: schrittLink(a), target: '_blank', rel: 'noopener' }, 'Die Schritte dieser Zeile ansehen'));
  return element('p', { class: 'urteil falsch' }, ...teile);
}

// The settings of the set, each change a message. Gives the form and
// zeige(wahl), which shows the choices of the state.
function einstellungen(w, sende) {
  const waehle = (feld) => (wert) => sende({ art: 'wahl', feld, wert });
  const feld = {
    aufgabe: auswahlFeld('ueben-art', ['', ...arten], artNamen, w.aufgabe, waehle('aufgabe')),
    niveau: auswahlFeld('ueben-niveau', niveaus, niveauNamen, w.niveau, waehle('niveau')),
    anzahl: element('input', { id: 'ueben-anzahl', type: 'number', min: 1, max: hoechstens, value: w.anzahl }),
    saat: element('input', { id: 'ueben-saat', type: 'text', inputmode: 'numeric', value: w.saat, size: 10 }),
    bestehen: element('input', { id: 'ueben-bestehen', type: 'number', min: 0, max: 100, value: w.bestehen }),
  };
  for (const [name, f] of Object.entries(feld)) if (f.tagName !== 'SELECT') f.addEventListener('input', () => waehle(name)(f.value));
  const neu = element('button', { type: 'button', id: 'ueben-neu' }, 'Neuer Satz');
  neu.addEventListener('click', () => sende({ art: 'neuerSatz' }));
  const form = element('form', { class: 'uebenwahl', 'aria-label': 'Einstellungen des Satzes' },
    paar('ueben-art', 'Aufgaben', feld.aufgabe), paar('ueben-niveau', 'Stufe', feld.niveau), paar('ueben-anzahl', 'Anzahl', feld.anzahl),
    paar('ueben-saat', 'Satz Nr.', feld.saat), paar('ueben-bestehen', 'Bestanden ab (%)', feld.bestehen),
    element('button', { type: 'submit' }, 'Satz zeigen'), neu);
  form.addEventListener('submit', (e) => {
    e.preventDefault();
    sende({ art: 'satzZeigen' });
  });
  const zeige = (wahl) => {
    for (const [name, f] of Object.entries(feld)) if (f.value !== wahl[name]) f.value = wahl[name];
  };
  return { form, zeige };
}

// The set's head: its words, and where its tasks are a person's own,
// whose and the seed they come from.
// A learner in a package is not told the seed: with it, the page would
// print their own tasks with the solution sheet.
function kopf(p) {
  const nr = p.eigeneSaat;
  const eigen = nr === null ? [] : [p.eigenePerson !== null ? `die eigenen Aufgaben von „${p.eigenePerson}“: Nr. ${nr}`
    : p.imPaket ? 'deine eigenen Aufgaben' : `deine eigenen Aufgaben: Nr. ${nr}`];
  return element('p', { class: 'ueben-kopf' }, [...satzWorte(p.ueben), ...eigen].join(' · '));
}

// A select among the values of a choice, each change a message.
function auswahlFeld(id, werte, namen, jetzt, sende) {
  const f = element('select', { id }, ...werte.map((x) => element('option', { value: x, selected: String(x) === String(jetzt) }, namen[x])));
  f.addEventListener('change', () => sende(f.value));
  return f;
}

// Each field with its label, kept together when the row wraps.
const paar = (id, text, feld) => element('span', { class: 'feldpaar' }, element('label', { for: id }, text), feld);

// What the course platform does not keep, said at the top of the set,
// before the first answer: nothing at all, or what it refused, with the
// way to send it again; once graded, under the score, where the keyboard
// and the eye are then.
function plattformHinweis(p, sende) {
  if (p.plattform === 'keine') {
    return element('p', { id: 'ueben-lernplattform', class: 'plattform-hinweis', role: 'alert' },
      'Keine Verbindung zur Lernplattform: dein Ergebnis wird nicht gespeichert.');
  }
  if (p.plattform !== 'nichtAngenommen') return null;
  const knopf = element('button', { type: 'button', id: 'ueben-erneut' }, 'Erneut senden');
  knopf.addEventListener('click', () => sende({ art: 'erneutSenden' }));
  return element('p', { id: 'ueben-lernplattform', class: 'plattform-hinweis', role: 'alert' },
    p.bewertet ? 'Die Lernplattform hat dein Ergebnis nicht angenommen: es ist noch nicht gespeichert. '
      : 'Die Lernplattform hat deine Antworten nicht angenommen: sie sind noch nicht gespeichert. ', knopf);
}

// Under the button, in a package: what "Auswerten" does to the grade.
function paketSatz(p) {
  if (!p.imPaket) return null;
  const text = p.ohneNote ? 'Ohne Verbindung zur Lernplattform gibt „Auswerten“ keine Note und zeigt nichts: ' +
      'öffne die Übung aus der Lernplattform heraus.'
    : !p.nochEinmal ? (p.bewertet ? 'Der Versuch ist beendet. Einen neuen Versuch gibt die Lernplattform, wo die Lehrkraft ihn erlaubt.'
    : '„Auswerten“ beendet den Versuch und gibt die Note; danach lassen sich die Antworten nicht mehr ändern. ' +
      'Ohne „Auswerten“ bleibt der Versuch offen, und deine Antworten bleiben gespeichert.')
    : 'Erst „Auswerten“ gibt eine Note. Mit „Noch einmal“ geht es weiter; es zählt deine beste Runde.';
  return element('p', { class: 'klein', id: 'ueben-paket-satz' }, text);
}

// The score of the round graded; where a better round counts, that too.
function wertungText(p) {
  if (!p.bewertet) return '';
  if (p.ohneNote) return 'Nicht bewertet: ohne Lernplattform zählt dieser Versuch nicht.';
  // Graded in the platform, with what it kept of the answers lost: the
  // verdicts are not known again, the score the platform holds is.
  if (p.urteile === null) return `Dieser Versuch ist schon bewertet${p.besteProzent === null ? '' : `: ${p.besteProzent} %`}.`;
  const richtig = richtige(p.urteile);
  const n = p.aufgabensatz.length;
  const besser = p.imPaket && p.besteProzent !== null && p.besteProzent > anteil(richtig, n);
  return `${richtig} von ${n} richtig` + (besser ? ` · es zählt deine beste Runde: ${p.besteProzent} %` : '');
}

// The view on the screen: the tasks, and once graded the verdicts and the
// score. Gives the nodes and zeige(p), which shows what changed in place:
// the answers typed, the settings chosen, the package's choices and what
// its button said.
function amSchirm(p, sende) {
  const stand = p.aufgabensatz.map((a, i) => aufgabenStand(a, p.versuche.get(i), p.mitTipps));
  const aufgaben = p.aufgabensatz.map((a, i) => felder(a, i, p.abgaben.get(i), p.bewertet || !['offen', 'tipp'].includes(stand[i]), sende));
  const vorlagen = p.aufgabensatz.map((a, i) => vorlage(a, i, p.baumStand, sende));
  let baumStand = p.baumStand;
  const liste = element('ol', { class: 'aufgaben' }, ...p.aufgabensatz.map((a, i) => element('li', { class: 'aufgabe' },
    element('h3', { id: `aufgabe-${i + 1}` }, `Aufgabe ${i + 1}`),
    element('p', {}, frage(a)),
    vorlagen[i],
    ...aufgaben[i].knoten,
    nachVersuch(a, p.abgaben.get(i), p.versuche.get(i), stand[i], p.tipps.get(i), p.bewertet && p.urteile ? p.urteile[i] : null, p.ohneNote ? 'punkte' : p.zeigen))));
  const offen = stand.filter((x) => x === 'tipp').length + p.aufgabensatz.filter((_, i) => (p.versuche.get(i) || {}).form).length;
  const wertung = element('p', { id: 'ueben-wertung', class: 'wertung', role: 'status', tabindex: -1 },
    p.bewertet || offen === 0 ? wertungText(p)
      : `Noch nicht fertig: ${offen === 1 ? 'eine Aufgabe wartet' : `${offen} Aufgaben warten`} auf einen neuen Versuch. Ändere die Antwort und werte noch einmal aus.`);
  // Once a package's one attempt is graded, nothing follows on the page.
  const weiter = !p.bewertet ? 'auswerten' : p.nochEinmal ? 'neuerVersuch' : null;
  const auswerten = weiter && element('button', { type: 'button', id: 'ueben-auswerten' }, p.bewertet ? 'Noch einmal' : 'Auswerten');
  if (auswerten) auswerten.addEventListener('click', () => sende({ art: weiter }));
  const wahl = p.fest ? null : einstellungen(p.uebenWahl, sende);
  const paket = p.fest || !lehrkraft ? null : lehrkraft.paketKasten(p, sende, teile);
  const knoten = [
    wahl && wahl.form,
    kopf(p),
    p.lernende ? element('p', { class: 'ueben-kopf', id: 'ueben-name' }, 'Angemeldet als: ', p.lernende) : null,
    p.bewertet ? null : plattformHinweis(p, sende),
    p.fest ? null : element('p', { class: 'klein' }, 'Derselbe Link gibt jedem dieselben Aufgaben: ',
      element('a', { href: p.adresse, id: 'ueben-link' }, 'Link zu diesem Satz'), ' · ',
      element('a', { href: p.alsBlatt }, 'für Lehrkräfte: als Arbeitsblatt mit Lösungsblatt'), ' · ',
      element('a', { href: '?' }, 'zum Rechner'), ' · ',
      element('a', { href: 'anleitung.html' }, 'Anleitung für Lehrkräfte')),
    paket && paket.knoten,
    liste,
    element('div', { class: 'ueben-ende' }, auswerten, wertung),
    p.bewertet ? plattformHinweis(p, sende) : null,
    paketSatz(p),
  ];
  // A tree to read is drawn again where the keyboard moves in it.
  const zeigeBaeume = (q) => {
    if (q.baumStand === baumStand) return;
    baumStand = q.baumStand;
    q.aufgabensatz.forEach((a, i) => {
      if (!zuLesen(a)) return;
      const neu = vorlage(a, i, baumStand, sende);
      vorlagen[i].replaceWith(neu);
      vorlagen[i] = neu;
    });
  };
  const zeige = (q) => {
    if (!q.bewertet) aufgaben.forEach((f, i) => f.zeige(q.abgaben.get(i)));
    if (wahl) wahl.zeige(q.uebenWahl);
    if (paket) paket.zeige(q);
    zeigeBaeume(q);
  };
  return { knoten, zeige };
}

// What the set drawn shows of it, built anew where it changes; the answers
// typed, the settings chosen, the package's choices and word and the
// trees' keyboard change in place.
const gestaltVon = (p) => ({
  aufgabensatz: p.aufgabensatz, ueben: p.ueben, bewertet: p.bewertet, urteile: p.urteile, versuche: p.versuche, tipps: p.tipps, mitTipps: p.mitTipps,
  blatt: p.blatt, fest: p.fest, lernende: p.lernende,
  imPaket: p.imPaket, zeigen: p.zeigen, ohneNote: p.ohneNote, nochEinmal: p.nochEinmal, plattform: p.plattform, besteProzent: p.besteProzent,
  eigeneSaat: p.eigeneSaat, eigenePerson: p.eigenePerson,
  adresse: p.adresse, alsBlatt: p.alsBlatt, amSchirm: p.amSchirm,
});

// The section of the exercises, built when first shown; what it was last
// built from, and how it shows a change in place.
let bereich = null;
let gebaut = null;
let zeige = null;

// What only teachers use comes in a script of its own (lehrkraft.js), which
// the page loads with a set that shows it: the sheets and the box that
// saves a package ({ alsBlatt, paketKasten }, ansichten/lehrkraft.js). It
// draws with the pieces of this view, handed to it, so that it brings no
// copy of them.
let lehrkraft = null;
export function nimmLehrkraft(teil) {
  lehrkraft = teil;
}
const teile = { frage, vorlage, hinweis, antwortForm, loesungText, kopf, anStelle, paar, auswahlFeld, operatoren };

export function zeichne(p, sende) {
  if (!bereich) {
    bereich = element('section', { id: 'ueben-bereich', class: 'karte', 'aria-labelledby': 'ueben-titel' });
    document.querySelector('main').append(bereich);
  }
  bereich.hidden = false;
  // Which sheet a print gives.
  bereich.dataset.druck = p.blatt ? p.blattDruck : '';
  const gestalt = gestaltVon(p);
  if (!gleich(gestalt, gebaut)) {
    const teil = p.blatt && lehrkraft ? lehrkraft.alsBlatt(p, sende, teile) : amSchirm(p, sende);
    bereich.replaceChildren(
      element('h2', { id: 'ueben-titel', class: p.blatt ? 'nicht-drucken' : null }, p.blatt ? 'Arbeitsblatt' : 'Üben'),
      ...teil.knoten.filter(Boolean));
    zeige = teil.zeige;
    gebaut = gestalt;
  }
  zeige(p);
}

export function verberge() {
  if (bereich) bereich.hidden = true;
  gebaut = null;
}
