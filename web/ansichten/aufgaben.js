// The exercises drawn: a set made from its seed, each task graded against
// what its program writes (modell/ueben/). On the screen the learner
// answers (each field's value a message as it changes) and has the set
// graded; as a worksheet the set prints with room to write, and after a
// page break its solutions. The view keeps its nodes while the learner
// types or changes a setting, and builds the set anew where what it shows
// of it changed.
import { $, element } from './elemente.js';
import { zeichneBaum } from './termbaum.js';
import { artNamen, arten, hoechstens, niveauNamen, niveaus } from '../modell/ueben/einstellungen.js';
import { ersterUnterschied } from '../modell/ueben/unterschied.js';
import { aufgabenStand, operatoren, punkte, stimmt } from '../modell/ueben/bewertung.js';
import { mitZitaten } from './regelwerk.js';
import { rundungsHinweis } from '../modell/raten/fragen.js';
import { klammerRegel } from '../modell/baum/klammern.js';
import { grundzustand, zeigt } from '../modell/zustand.js';
import { adresse } from '../modell/adresse.js';
import { gleich } from '../modell/gleich.js';

// What the view shows of the state z, or null where it shows another part
// or its set is still being made. A lesson's set is the lesson's own: no
// settings to change it.
export function auswahl(z) {
  if (zeigt(z) !== 'ueben' || z.aufgabensatz.length === 0) return null;
  const v = z.lernplattform;
  return {
    aufgabensatz: z.aufgabensatz, ueben: z.ueben, uebenWahl: z.uebenWahl, abgaben: z.abgaben, bewertet: z.bewertet,
    versuche: z.versuche, tipps: z.tipps, mitTipps: z.lernplattform === null,
    blatt: z.ansicht.blatt, fest: z.fest || Boolean(z.lektion), paket: z.paket, baumStand: z.baumStand,
    // The learner's name as the course platform gives it: as text, never
    // as markup.
    lernende: v && v.name ? v.name : null,
    abgelehnt: Boolean(v && !v.angenommen),
    adresse: adresse(z),
    alsBlatt: adresse({ ...z, ansicht: { ...z.ansicht, blatt: true } }),
    amSchirm: adresse({ ...z, ansicht: { ...z.ansicht, blatt: false } }),
  };
}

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
// alike; the rule of places is the one the steps' questions give.
const hinweise = {
  postfix: 'Jede Zahl in eckigen Klammern, ohne Leerzeichen, etwa [2][3]+',
  ergebnis: `Eine Dezimalzahl mit Punkt oder Komma, etwa 2.5. ${rundungsHinweis}`,
  entscheidung: 'Schreibe zu jedem Operator „wartet“ oder „zuerst“.',
  postorder: 'Jede Zahl in eckigen Klammern, ohne Leerzeichen, etwa [2][3]+[4]*',
  inorder: klammerRegel,
  folge: `Eine Dezimalzahl mit Punkt oder Komma, etwa 2.5. ${rundungsHinweis}`,
  stapel: `Die Einträge von unten nach oben, mit Leerzeichen dazwischen, etwa 5 17. ${rundungsHinweis}`,
};
const hinweis = (a) => hinweise[a.art === 'baum' ? a.form : a.art];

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
      readonly: gesperrt, value: typeof antwort === 'string' ? antwort : null,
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
// is done its verdict; nothing while it is open.
function nachVersuch(a, antwort, v, stand, tipp) {
  if (v && v.form) return element('p', { class: 'urteil form' }, element('b', {}, 'Keine Antwort der gefragten Form: '), v.form + '. Das kostet keinen Versuch.');
  if (stand === 'tipp') {
    return element('p', { class: 'urteil falsch versuch' }, element('b', {}, '✗ Noch nicht.'),
      ' Versuch es noch einmal; der zweite Versuch zählt nicht mehr als richtig.',
      tipp ? element('span', { class: 'tipp' }, ...mitZitaten('Tipp: ' + tipp)) : null);
  }
  if (stand === 'zweiter') return element('p', { class: 'urteil zweiter' }, element('b', {}, '✓ Im zweiten Versuch richtig'), ' (zählt als nicht richtig)');
  return stand === 'offen' ? null : urteil(a, antwort);
}

// The verdict on task i: right, or the solution and, for a postfix text,
// where the answer first leaves it.
function urteil(a, antwort) {
  // A task whose program could not run cannot be answered right: say why.
  if (!a.loesung) return element('p', { class: 'urteil falsch' }, ...loesungText(a));
  if (stimmt(a, antwort)) return element('p', { class: 'urteil richtig' }, element('b', {}, '✓ Richtig'));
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
  // Each field with its label, kept together when the row wraps.
  const paar = (id, text, feld) => element('span', { class: 'feldpaar' }, element('label', { for: id }, text), feld);
  const auswahlFeld = (id, werte, namen, jetzt) =>
    element('select', { id }, ...werte.map((x) => element('option', { value: x, selected: String(x) === String(jetzt) }, namen[x])));
  const feld = {
    aufgabe: auswahlFeld('ueben-art', ['', ...arten], artNamen, w.aufgabe),
    niveau: auswahlFeld('ueben-niveau', niveaus, niveauNamen, w.niveau),
    anzahl: element('input', { id: 'ueben-anzahl', type: 'number', min: 1, max: hoechstens, value: w.anzahl }),
    saat: element('input', { id: 'ueben-saat', type: 'text', inputmode: 'numeric', value: w.saat, size: 10 }),
    bestehen: element('input', { id: 'ueben-bestehen', type: 'number', min: 0, max: 100, value: w.bestehen }),
  };
  for (const [name, f] of Object.entries(feld)) {
    f.addEventListener(f.tagName === 'SELECT' ? 'change' : 'input', () => sende({ art: 'wahl', feld: name, wert: f.value }));
  }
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

function kopf(p) {
  const u = p.ueben;
  return element('p', { class: 'ueben-kopf' },
    `${p.aufgabensatz.length} Aufgaben · ${artNamen[u.aufgabe]} · Stufe ${u.niveau} · Satz Nr. ${u.saat}`);
}

// The button that saves the set for a course platform, and what it said.
function paketKnopf(sende) {
  const knopf = element('button', { type: 'button', id: 'ueben-paket' }, 'Für die Lernplattform speichern (SCORM)');
  knopf.addEventListener('click', () => sende({ art: 'paket' }));
  const meldung = element('span', { id: 'ueben-paket-meldung', role: 'status' });
  // What it says stands last, so that nothing beside it moves.
  const absatz = element('p', { class: 'klein ueben-paket' }, knopf, ' ',
    element('a', { href: 'anleitung.html#lernplattform' }, 'Wie kommt das Paket in Moodle oder ILIAS?'), ' ', meldung);
  return { absatz, zeige: (paket) => { meldung.textContent = paket ? paket.text : ''; } };
}

// The view on the screen: the tasks, and once graded the verdicts and the
// score. Gives the nodes and zeige(p), which shows what changed in place:
// the answers typed, the settings chosen, what the package's button said.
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
    nachVersuch(a, p.abgaben.get(i), p.versuche.get(i), stand[i], p.tipps.get(i)))));
  const offen = stand.filter((x) => x === 'tipp').length + p.aufgabensatz.filter((_, i) => (p.versuche.get(i) || {}).form).length;
  const wertung = element('p', { id: 'ueben-wertung', class: 'wertung', role: 'status', tabindex: -1 },
    p.bewertet ? `${punkte(p.aufgabensatz, p.abgaben, p.versuche)} von ${p.aufgabensatz.length} richtig`
      : offen > 0 ? `Noch nicht fertig: ${offen === 1 ? 'eine Aufgabe wartet' : `${offen} Aufgaben warten`} auf einen neuen Versuch. Ändere die Antwort und werte noch einmal aus.` : '');
  const abgelehnt = p.abgelehnt
    ? element('p', { id: 'ueben-lernplattform', class: 'klein' }, 'Die Lernplattform hat das Ergebnis nicht angenommen') : null;
  const auswerten = element('button', { type: 'button', id: 'ueben-auswerten' }, p.bewertet ? 'Noch einmal' : 'Auswerten');
  auswerten.addEventListener('click', () => sende({ art: p.bewertet ? 'neuerVersuch' : 'auswerten' }));
  const wahl = p.fest ? null : einstellungen(p.uebenWahl, sende);
  const paket = p.fest ? null : paketKnopf(sende);
  const knoten = [
    wahl && wahl.form,
    kopf(p),
    p.lernende ? element('p', { class: 'ueben-kopf', id: 'ueben-name' }, 'Angemeldet als: ', p.lernende) : null,
    p.fest ? null : element('p', { class: 'klein' }, 'Derselbe Link gibt jedem dieselben Aufgaben: ',
      element('a', { href: p.adresse, id: 'ueben-link' }, 'Link zu diesem Satz'), ' · ',
      element('a', { href: p.alsBlatt }, 'für Lehrkräfte: als Arbeitsblatt mit Lösungsblatt'), ' · ',
      element('a', { href: '?' }, 'zum Rechner'), ' · ',
      element('a', { href: 'anleitung.html' }, 'Anleitung für Lehrkräfte')),
    paket && paket.absatz,
    liste,
    element('div', { class: 'ueben-ende' }, auswerten, wertung),
    abgelehnt,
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
    if (paket) paket.zeige(q.paket);
    zeigeBaeume(q);
  };
  return { knoten, zeige };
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
function alsBlatt(p, sende) {
  const drucken = element('button', { type: 'button' }, 'Drucken');
  drucken.addEventListener('click', () => sende({ art: 'druckeBlatt' }));
  const knoten = [
    element('p', { class: 'blatt-knoepfe' }, drucken, ' ', element('a', { href: p.amSchirm }, 'Am Bildschirm üben')),
    element('div', { class: 'blatt' },
      element('h2', {}, 'Arbeitsblatt: Stapelrechner'),
      kopf(p),
      element('p', { class: 'name' }, 'Name: ', p.lernende || element('span', { class: 'linie' }), ' Datum: ', element('span', { class: 'linie kurz' })),
      element('ol', { class: 'aufgaben' }, ...p.aufgabensatz.map((a, i) => element('li', { class: 'aufgabe' },
        element('p', {}, frage(a)),
        vorlage(a, i, null, sende),
        element('p', { class: 'hinweis' }, hinweis(a)),
        platz(a))))),
    element('div', { class: 'blatt loesungsblatt' },
      element('h2', {}, 'Lösungen'),
      kopf(p),
      element('ol', { class: 'aufgaben' }, ...p.aufgabensatz.map((a) => element('li', {},
        element('code', {}, a.zeile), ' → ', ...loesungText(a))))),
  ];
  return { knoten, zeige: () => {} };
}

// What the set drawn shows of it, built anew where it changes; the answers
// typed, the settings chosen, the package's word and the trees' keyboard
// change in place.
const gestaltVon = (p) => ({
  aufgabensatz: p.aufgabensatz, ueben: p.ueben, bewertet: p.bewertet, versuche: p.versuche, tipps: p.tipps, mitTipps: p.mitTipps,
  blatt: p.blatt, fest: p.fest, lernende: p.lernende,
  abgelehnt: p.abgelehnt, adresse: p.adresse, alsBlatt: p.alsBlatt, amSchirm: p.amSchirm,
});

// The section of the exercises, built when first shown; what it was last
// built from, and how it shows a change in place.
let bereich = null;
let gebaut = null;
let zeige = null;

export function zeichne(p, sende) {
  if (!bereich) {
    bereich = element('section', { id: 'ueben-bereich', class: 'karte', 'aria-labelledby': 'ueben-titel' });
    document.querySelector('main').append(bereich);
  }
  bereich.hidden = false;
  const gestalt = gestaltVon(p);
  if (!gleich(gestalt, gebaut)) {
    const teil = p.blatt ? alsBlatt(p, sende) : amSchirm(p, sende);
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
