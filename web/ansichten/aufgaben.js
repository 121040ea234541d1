// The exercises: a set made from its seed (generator.js), each task run
// by its own program in the page and graded against what that program
// writes (loesung.js), never against arithmetic of the page's own. On the
// screen the learner answers and has the set graded; as a worksheet the
// set prints with room to write, and after a page break its solutions.
// A page in a frame tells the page around it the score, and nothing else.
import { $, element } from './elemente.js';
import { arten, zieheAufgabensatz, hoechstens, niveaus } from '../modell/ueben/generator.js';
import { starte } from '../wirkungen/lauf.js';
import { ersterUnterschied, loesung, richtig } from '../modell/ueben/loesung.js';
import { rundungsHinweis } from '../modell/raten/fragen.js';
import { adresse, grundzustand } from '../modell/zustand.js';
import { speicherePaket } from '../wirkungen/herunterladen.js';
import { ausSicherung, melde, sicherung } from '../wirkungen/scorm.js';
import { zeichneBaum } from './termbaum.js';

const artNamen = { '': 'gemischt', postfix: 'Postfix-Form', ergebnis: 'Ergebnis', entscheidung: 'Wartet der Operator?', baum: 'Termbaum lesen' };
const niveauNamen = { 1: 'Stufe 1: zwei oder drei Operatoren, Zahlen 0–9', 2: 'Stufe 2: Klammern, !, Dezimalzahlen', 3: 'Stufe 3: Fallen, Funktionen, Ablehnungen' };

// The tasks of the settings u, each with the solution its program's run
// gives; null where the program could not run.
export async function macheAufgabensatz(u) {
  const beginn = performance.now();
  const aufgabensatz = zieheAufgabensatz(u.saat, u.aufgabe, u.niveau, u.anzahl);
  const laeufe = await Promise.all(aufgabensatz.map((a) => starte(a.programm, a.zeile)));
  const fertig = aufgabensatz.map((a, i) => ({ ...a, loesung: laeufe[i].status === null ? null : loesung(a, laeufe[i]) }));
  // What making the set with its solutions took, for the benchmark.
  performance.measure('rechner:satz', { start: beginn });
  return fertig;
}

const schrittLink = (a) => adresse({ ...grundzustand(), programme: [a.programm], zeile: a.zeile });

function frage(a) {
  if (a.art === 'baum' && a.form === 'postorder') return `Der Termbaum, den ${a.programm} aus einer Zeile berechnet hat. Schreibe ihn in Postorder, wie ${a.programm} die Postfix-Form ausgibt:`;
  if (a.art === 'baum') return 'Der Termbaum, den direktrech aus einer Zeile berechnet hat. Schreibe ihn in Inorder, jede Rechnung in eigenen Klammern:';
  if (a.art === 'postfix') return `Schreibe die Postfix-Form, wie ${a.programm} sie ausgibt:`;
  if (a.art === 'ergebnis') {
    return `Was gibt ${a.programm} als Ergebnis aus?` + (a.niveau === 3 ? ' Gibt es keines, schreibe „Fehler“.' : '');
  }
  return 'direktrech liest die Zeile von links. Darf jeder Operator gleich auf ot warten, oder wird zuerst oben auf ot gerechnet?';
}

// The form an answer takes, under each task on the screen and on paper
// alike; the rule of places is the one the steps' questions give.
const hinweise = {
  postfix: 'Jede Zahl in eckigen Klammern, ohne Leerzeichen, etwa [2][3]+',
  ergebnis: `Eine Dezimalzahl mit Punkt oder Komma, etwa 2.5. ${rundungsHinweis}`,
  entscheidung: 'Schreibe zu jedem Operator „wartet“ oder „zuerst“.',
  postorder: 'Jede Zahl in eckigen Klammern, ohne Leerzeichen, etwa [2][3]+[4]*',
  inorder: 'Jede Rechnung in eigenen Klammern, auch um n! und um das Argument einer Funktion: ((2+3)*(4!)), (sin(0))',
};
const hinweis = (a) => hinweise[a.art === 'baum' ? a.form : a.art];

// What a task shows: its line, or for a tree to read the tree alone (the
// line would give its inorder away), drawn from its run without its orders.
const zeigt = (a, i) => (a.art === 'baum' && a.loesung ?
  zeichneBaum(a.loesung.modell, a.loesung.modell.schritte.length - 1, false, `aufgabe-${i + 1}`, false) :
  element('p', { class: 'zeile' }, element('code', {}, a.zeile)));

// The operators of a direktrech line to decide on, from the run: the
// solution knows where each one stands.
const operatoren = (a) => (a.loesung ? a.loesung.entscheidungen : []);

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
  if (a.art === 'ergebnis') {
    if (l.ergebnis === null) return ['Fehler: ', element('q', {}, l.meldung)];
    return [element('code', {}, l.ergebnis), l.abweichung ? element('span', { class: 'genauigkeit' }, ' ' + abweichung(l.abweichung)) : null];
  }
  // The operator in quotes: a bare "-" beside a dash reads as one.
  return [element('ol', { class: 'entscheidungen' }, ...l.entscheidungen.map((e) =>
    element('li', {}, '„', element('code', {}, e.zeichen), '“', anStelle(e), ': ',
      e.wartet ? 'wartet gleich auf ot' : `zuerst wird oben auf ot gerechnet (${e.zuerst.join(', ')})`,
      element('span', { class: 'klein' }, ` (${e.grund})`))))];
}

// The field(s) of task i, filled with the answer given.
function felder(a, i, antwort, gesperrt) {
  const id = `aufgabe-${i + 1}`;
  if (a.art !== 'entscheidung') {
    return [element('label', { for: id + '-feld', class: 'nur-vorlesen' }, `Antwort zu Aufgabe ${i + 1}`),
      element('input', {
        id: id + '-feld', type: 'text', class: 'ueben-feld', autocomplete: 'off', spellcheck: 'false',
        inputmode: a.art === 'ergebnis' && a.niveau < 3 ? 'decimal' : null, 'aria-describedby': id + '-hinweis',
        readonly: gesperrt, value: typeof antwort === 'string' ? antwort : null,
      }),
      element('p', { id: id + '-hinweis', class: 'hinweis' }, hinweis(a))];
  }
  return operatoren(a).map((e, n) => element('fieldset', { class: 'entscheidung' },
    element('legend', {}, `${n + 1}. Operator `, element('code', {}, e.zeichen), anStelle(e)),
    ...[['wartet', 'wartet gleich auf ot'], ['zuerst', 'zuerst wird oben auf ot gerechnet']].map(([wert, text]) =>
      element('label', {}, element('input', {
        type: 'radio', name: `${id}-${n}`, value: wert, disabled: gesperrt,
        checked: Array.isArray(antwort) && antwort[n] === wert,
      }), ' ', text))));
}

// The verdict on task i: right, or the solution and, for a postfix text,
// where the answer first leaves it.
function urteil(a, antwort) {
  // A task whose program could not run cannot be answered right: say why.
  if (!a.loesung) return element('p', { class: 'urteil falsch' }, ...loesungText(a));
  if (richtig(a, a.loesung, antwort)) return element('p', { class: 'urteil richtig' }, element('b', {}, '✓ Richtig'));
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

// The answers as the fields hold them: index -> text or one choice per operator.
function gelesen(aufgabensatz) {
  const abgaben = new Map();
  aufgabensatz.forEach((a, i) => {
    if (a.art !== 'entscheidung') {
      abgaben.set(i, $(`aufgabe-${i + 1}-feld`).value);
    } else {
      abgaben.set(i, operatoren(a).map((_, n) => {
        const gewaehlt = document.querySelector(`input[name="aufgabe-${i + 1}-${n}"]:checked`);
        return gewaehlt ? gewaehlt.value : null;
      }));
    }
  });
  return abgaben;
}

export const punkte = (aufgabensatz, abgaben) => aufgabensatz.filter((a, i) => a.loesung && richtig(a, a.loesung, abgaben.get(i))).length;

// An answer and a solution as one line of text, as a course platform
// keeps them: a row of decisions as its words, comma-separated.
const alsText = (a, antwort) => (a.art === 'entscheidung' ? (antwort || []).map((w) => w || '-').join(',') : String(antwort ?? ''));
export function loesungAlsText(a) {
  const l = a.loesung;
  if (!l) return '';
  if (a.art === 'postfix') return l.postfix ?? '';
  if (a.art === 'ergebnis') return l.ergebnis ?? 'Fehler';
  if (a.art === 'baum') return (a.form === 'inorder' ? l.geklammert : l.postfix) ?? '';
  return l.entscheidungen.map((e) => (e.wartet ? 'wartet' : 'zuerst')).join(',');
}

// Which set answers saved in a course platform belong to.
const aufgabensatzKennung = (u) => `${u.aufgabe}/${u.niveau}/${u.saat}/${u.anzahl}`;

// The answers the course platform kept for this set, or null.
export function gespeicherteAbgaben(z, aufgabensatz) {
  const v = z.lernplattform;
  if (!v || !v.gespeichert) return null;
  return ausSicherung(v.gespeichert, aufgabensatzKennung(z.ueben),
    aufgabensatz.map((a) => ({ operatoren: a.art === 'entscheidung' ? operatoren(a).length : null })));
}

// The result of one "Auswerten" to the course platform the page runs in,
// if any: the new value of the connection.
export function meldeLernplattform(z, aufgabensatz, abgaben) {
  if (!z.lernplattform) return null;
  return melde(z.lernplattform, {
    richtig: punkte(aufgabensatz, abgaben),
    bestehen: z.ueben.bestehen,
    aufgaben: aufgabensatz.map((a, i) => ({
      antwort: alsText(a, abgaben.get(i)),
      loesung: loesungAlsText(a),
      richtig: Boolean(a.loesung && richtig(a, a.loesung, abgaben.get(i))),
    })),
    sicherung: sicherung(aufgabensatzKennung(z.ueben), aufgabensatz.map((_, i) => abgaben.get(i))),
  });
}

// The score goes to the page around a frame, and only there: to the
// origin it came from where the browser tells it, and nothing but the
// score: the attempt, and each task's answer and verdict.
export function meldeNachOben(z, aufgabensatz, abgaben, versuch) {
  if (window.parent === window) return;
  let ziel = '*';
  try {
    if (document.referrer) ziel = new URL(document.referrer).origin;
  } catch (e) {
    // No origin to name: the score is no secret.
  }
  if (ziel === 'null') ziel = '*';
  window.parent.postMessage({
    quelle: 'rechner', aufgaben: aufgabensatz.length, richtig: punkte(aufgabensatz, abgaben), saat: z.ueben.saat, versuch,
    antworten: aufgabensatz.map((a, i) => ({ antwort: abgaben.get(i), richtig: Boolean(a.loesung && richtig(a, a.loesung, abgaben.get(i))) })),
  }, ziel);
}

// The settings of the set, unless it is locked.
function wahl(z, neu) {
  const u = z.ueben;
  // Each field with its label, kept together when the row wraps.
  const paar = (id, text, feld) => element('span', { class: 'feldpaar' }, element('label', { for: id }, text), feld);
  const auswahl = (id, text, werte, namen, jetzt) => paar(id, text,
    element('select', { id }, ...werte.map((w) => element('option', { value: w, selected: String(w) === String(jetzt) }, namen[w]))));
  const form = element('form', { class: 'uebenwahl', 'aria-label': 'Einstellungen des Satzes' },
    auswahl('ueben-art', 'Aufgaben', ['', ...arten], artNamen, u.aufgabe),
    auswahl('ueben-niveau', 'Stufe', niveaus, niveauNamen, u.niveau),
    paar('ueben-anzahl', 'Anzahl', element('input', { id: 'ueben-anzahl', type: 'number', min: 1, max: hoechstens, value: u.anzahl })),
    paar('ueben-saat', 'Satz Nr.', element('input', { id: 'ueben-saat', type: 'text', inputmode: 'numeric', value: u.saat, size: 10 })),
    paar('ueben-bestehen', 'Bestanden ab (%)',
      element('input', { id: 'ueben-bestehen', type: 'number', min: 0, max: 100, value: u.bestehen })),
    element('button', { type: 'submit' }, 'Satz zeigen'),
    element('button', { type: 'button', id: 'ueben-neu' }, 'Neuer Satz'));
  const gewaehlt = (saat) => ({
    aufgabe: $('ueben-art').value,
    niveau: Number($('ueben-niveau').value),
    anzahl: Number($('ueben-anzahl').value),
    bestehen: $('ueben-bestehen').value,
    saat,
  });
  form.addEventListener('submit', (e) => {
    e.preventDefault();
    neu(gewaehlt($('ueben-saat').value));
  });
  form.querySelector('#ueben-neu').addEventListener('click', () => neu(gewaehlt(null)));
  return form;
}

function kopf(z, aufgabensatz) {
  const u = z.ueben;
  return element('p', { class: 'ueben-kopf' },
    `${aufgabensatz.length} Aufgaben · ${artNamen[u.aufgabe]} · Stufe ${u.niveau} · Satz Nr. ${u.saat}`);
}

// The learner's name as the course platform gives it: as text, never as
// markup.
const lernende = (z) => (z.lernplattform && z.lernplattform.name ? z.lernplattform.name : null);

// The button that saves the set for a course platform, and what it says.
function paketKnopf(z) {
  const knopf = element('button', { type: 'button', id: 'ueben-paket' }, 'Für die Lernplattform speichern (SCORM)');
  const meldung = element('span', { id: 'ueben-paket-meldung', role: 'status' });
  knopf.addEventListener('click', async () => {
    meldung.textContent = 'Das Paket wird gepackt …';
    try {
      meldung.textContent = `Gespeichert: ${await speicherePaket(z.ueben)}`;
    } catch (e) {
      meldung.textContent = e.message;
    }
  });
  // What it says stands last, so that nothing beside it moves.
  return element('p', { class: 'klein ueben-paket' }, knopf, ' ',
    element('a', { href: 'anleitung.html#lernplattform' }, 'Wie kommt das Paket in Moodle oder ILIAS?'), ' ', meldung);
}

// The view on the screen: the tasks, and once graded the verdicts and the
// score.
function amSchirm(z, aufgabensatz, aendere, neu) {
  const bewertet = z.abgaben.size > 0;
  const liste = element('ol', { class: 'aufgaben' }, ...aufgabensatz.map((a, i) => element('li', { class: 'aufgabe' },
    element('h3', { id: `aufgabe-${i + 1}` }, `Aufgabe ${i + 1}`),
    element('p', {}, frage(a)),
    zeigt(a, i),
    ...felder(a, i, z.abgaben.get(i), bewertet),
    bewertet ? urteil(a, z.abgaben.get(i)) : null)));
  const wertung = element('p', { id: 'ueben-wertung', class: 'wertung', role: 'status', tabindex: -1 },
    bewertet ? `${punkte(aufgabensatz, z.abgaben)} von ${aufgabensatz.length} richtig` : '');
  const abgelehnt = z.lernplattform && !z.lernplattform.angenommen
    ? element('p', { id: 'ueben-lernplattform', class: 'klein' }, 'Die Lernplattform hat das Ergebnis nicht angenommen') : null;
  const auswerten = element('button', { type: 'button', id: 'ueben-auswerten' }, bewertet ? 'Noch einmal' : 'Auswerten');
  auswerten.addEventListener('click', () => {
    if (bewertet) {
      aendere({ abgaben: new Map() });
      return;
    }
    const abgaben = gelesen(aufgabensatz);
    aendere({ abgaben, bewertet: true });
    $('ueben-wertung').focus();
  });
  const blatt = { ...z, ansicht: { ...z.ansicht, blatt: true } };
  return [
    z.fest ? null : wahl(z, neu),
    kopf(z, aufgabensatz),
    lernende(z) ? element('p', { class: 'ueben-kopf', id: 'ueben-name' }, 'Angemeldet als: ', lernende(z)) : null,
    z.fest ? null : element('p', { class: 'klein' }, 'Derselbe Link gibt jedem dieselben Aufgaben: ',
      element('a', { href: adresse(z), id: 'ueben-link' }, 'Link zu diesem Satz'), ' · ',
      element('a', { href: adresse(blatt) }, 'für Lehrkräfte: als Arbeitsblatt mit Lösungsblatt'), ' · ',
      element('a', { href: '?' }, 'zum Rechner'), ' · ',
      element('a', { href: 'anleitung.html' }, 'Anleitung für Lehrkräfte')),
    z.fest ? null : paketKnopf(z),
    liste,
    element('div', { class: 'ueben-ende' }, auswerten, wertung),
    abgelehnt,
  ];
}

// Room to write: ruled lines, two for a postfix text, and for a decision
// one per operator, marked with it.
function platz(a) {
  const zeilen = a.art === 'entscheidung' ? operatoren(a).map((e) => element('span', {}, element('code', {}, e.zeichen), anStelle(e)))
    : Array.from({ length: a.art === 'postfix' || a.art === 'baum' ? 2 : 1 }, () => element('span'));
  return element('div', { class: 'platz' }, ...zeilen);
}

// The worksheet: the tasks with room to write, and after a page break the
// solutions, numbered alike.
function alsBlatt(z, aufgabensatz) {
  const ohne = { ...z, ansicht: { ...z.ansicht, blatt: false } };
  const drucken = element('button', { type: 'button' }, 'Drucken');
  drucken.addEventListener('click', () => window.print());
  return [
    element('p', { class: 'blatt-knoepfe' }, drucken, ' ', element('a', { href: adresse(ohne) }, 'Am Bildschirm üben')),
    element('div', { class: 'blatt' },
      element('h2', {}, 'Arbeitsblatt: Stapelrechner'),
      kopf(z, aufgabensatz),
      element('p', { class: 'name' }, 'Name: ', lernende(z) || element('span', { class: 'linie' }), ' Datum: ', element('span', { class: 'linie kurz' })),
      element('ol', { class: 'aufgaben' }, ...aufgabensatz.map((a, i) => element('li', { class: 'aufgabe' },
        element('p', {}, frage(a)),
        zeigt(a, i),
        element('p', { class: 'hinweis' }, hinweis(a)),
        platz(a))))),
    element('div', { class: 'blatt loesungsblatt' },
      element('h2', {}, 'Lösungen'),
      kopf(z, aufgabensatz),
      element('ol', { class: 'aufgaben' }, ...aufgabensatz.map((a) => element('li', {},
        element('code', {}, a.zeile), ' → ', ...loesungText(a))))),
  ];
}

// The section of the exercises, built when first shown.
function bereich() {
  let b = $('ueben-bereich');
  if (!b) {
    b = element('section', { id: 'ueben-bereich', class: 'karte', 'aria-labelledby': 'ueben-titel' });
    document.querySelector('main').append(b);
  }
  return b;
}

// Draws the set of the state z. aendere(teil) changes the state; neu(u)
// asks for another set.
export function zeichneUeben(z, aufgabensatz, aendere, neu) {
  const b = bereich();
  b.hidden = false;
  b.replaceChildren(
    element('h2', { id: 'ueben-titel', class: z.ansicht.blatt ? 'nicht-drucken' : null }, z.ansicht.blatt ? 'Arbeitsblatt' : 'Üben'),
    ...(z.ansicht.blatt ? alsBlatt(z, aufgabensatz) : amSchirm(z, aufgabensatz, aendere, neu)).filter(Boolean));
}

export function verlasseUeben() {
  const b = $('ueben-bereich');
  if (b) b.hidden = true;
}
