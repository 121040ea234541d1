// The page: the state (zustand.js) and the runs it names. The address is
// read into the state, the programs' runs start at once, and while they
// load the form is built; each run becomes a run model (laufmodell.js), and
// every view is drawn from the state and the models. A step, a mode or a
// view changes the state and draws it again; a new line or program starts
// new runs, and nothing is drawn until they are there.
import { $, element } from './ansichten/elemente.js';
import { modul } from './lauf/lader.js';
import { starte } from './lauf/lauf.js';
import { laufModell } from './lauf/laufmodell.js';
import { programm, programme, zeilenLaenge } from './lauf/programme.js';
import { einrichten as einzelnEinrichten, zeichne as zeichneEinzeln } from './ansichten/schritte.js';
import { gespeicherteAntworten, macheSatz, verlasseUeben, zeichneUeben } from './ueben/ueben.js';
import { beende, verbinde } from './lernplattform/verbindung.js';
import { einrichten as paarEinrichten, takte, zeichne as zeichnePaar } from './ansichten/vergleich.js';
import { adresse, ausAdresse, bereinigt, gleicherLauf, grundzustand, liestEine, neueSaat } from './zustand.js';

let zustand = grundzustand();
let modelle = [];  // the run models of the run shown: one, or two side by side
let laufNr = 0;    // a later run wins over one still under way
let satz = [];     // the exercises shown, with their solutions

// The buttons below the line; the first example stands in the form when
// the address names no run.
const beispiele = [
  { programme: ['funkrech'], zeile: '((2+3)*(sin(pi/2)))' },
  { programme: ['funkrech'], zeile: '((2+3)*4)' },
  { programme: ['infrech'], zeile: '(1/0)' },
  { programme: ['direktrech'], zeile: '2*(3+4)-3!' },
  { programme: ['postrech'], zeile: '' },
  { programme: ['funkrech', 'direktrech'], zeile: '((2+3)*4)' },
  // infrech refuses what direktrech takes: both answers side by side.
  { programme: ['infrech', 'direktrech'], zeile: '2*3+4' },
];

// The steps (with two, the ticks) that the models have.
const anzahl = (ms) => (ms.length === 2 ? takte(ms).length : ms[0].schritte.length);

// The state taken into the runs shown: the step within them.
function inDenLauf(z) {
  const n = modelle.length > 0 ? anzahl(modelle) : 1;
  return { ...z, schritt: Math.max(1, Math.min(Math.max(n, 1), z.schritt)) };
}

// A new run gets an entry of the history of its own; a step or a change
// of view only changes the address, or every step would be one. In a
// frame the history is that of the page around it: there a run only
// changes the address too.
function folgeAdresse(neu) {
  if (modelle.length === 0) return;
  const ziel = adresse(zustand);
  if (location.search === ziel) return;
  try {
    if (neu && !zustand.ansicht.kompakt) history.pushState(null, '', ziel);
    else history.replaceState(null, '', ziel);
  } catch (e) {
    // Some browsers keep the address of a page from disk as it is.
  }
}

// Every view from the state.
function zeichne() {
  document.body.classList.toggle('kompakt', zustand.ansicht.kompakt);
  document.body.classList.toggle('fest', zustand.fest);
  const uebt = zustand.modus === 'ueben';
  document.body.classList.toggle('uebt', uebt);
  $('eingabe').hidden = uebt;
  if (uebt) {
    for (const b of ['dialog-bereich', 'schritte-bereich', 'vergleich-bereich']) $(b).hidden = true;
    zeichneUeben(zustand, satz, aendere, neuerSatz);
    return;
  }
  verlasseUeben();
  if (modelle.length === 0) return;
  const paar = modelle.length === 2;
  document.body.classList.toggle('zu-zweit', paar);
  $('dialog-bereich').hidden = paar;
  $('schritte-bereich').hidden = paar;
  $('vergleich-bereich').hidden = !paar;
  if (paar) zeichnePaar(zustand, modelle);
  else zeichneEinzeln(zustand, modelle[0]);
}

// A change of the state within the run shown: a step, the mode, a view,
// an answer.
function aendere(teil) {
  zustand = inDenLauf(bereinigt({ ...zustand, ...teil }));
  zeichne();
  folgeAdresse(false);
}

// Shows the state z, with new runs where it names other ones; neu: a run
// of its own in the history.
async function zeige(z, neu) {
  const nr = ++laufNr;
  if (modelle.length > 0 && gleicherLauf(z, zustand)) {
    zustand = inDenLauf({ ...z, ratenAb: inDenLauf(z).schritt - 1 });
  } else {
    document.body.classList.add('laeuft');
    const neue = await Promise.all(z.programme.map(async (p) => laufModell(p, z.zeile, await starte(p, z.zeile))));
    if (nr !== laufNr) return;
    document.body.classList.remove('laeuft');
    modelle = neue;
    // A new run starts a fresh tally, asking from the step it opens at.
    zustand = inDenLauf(z);
    zustand.ratenAb = zustand.schritt - 1;
  }
  zeichne();
  // The exit status shows from here: the mark is what the benchmark times.
  performance.mark('rechner:exit-status');
  folgeAdresse(neu);
  document.body.dataset.fertig = String(nr);
}

// Shows the exercises of z: a set without a seed gets one, and a new set
// an entry of its own in the history; the address is written anew, with
// what it named wrongly left out.
async function zeigeSatz(z, neu) {
  const nr = ++laufNr;
  const u = { ...z.ueben, saat: z.ueben.saat === null ? neueSaat() : z.ueben.saat };
  document.body.classList.add('laeuft');
  const neuer = await macheSatz(u);
  if (nr !== laufNr) return;
  document.body.classList.remove('laeuft');
  satz = neuer;
  // The connection to a course platform is the page's, whatever set it
  // shows; the answers the platform kept for this set come back, graded.
  zustand = { ...z, ueben: u, antworten: new Map(), lernplattform: zustand.lernplattform };
  zustand.antworten = gespeicherteAntworten(zustand, satz) || zustand.antworten;
  zeichne();
  try {
    const ziel = adresse(zustand);
    if (location.search !== ziel) history[neu ? 'pushState' : 'replaceState'](null, '', ziel);
  } catch (e) {
    // Some browsers keep the address of a page from disk as it is.
  }
  document.body.dataset.fertig = String(nr);
}

// Another set from the settings chosen: text from the fields is read as an
// address would be, so that the same rules fix what it may be.
function neuerSatz(w) {
  const teile = `?modus=ueben&aufgabe=${w.aufgabe}&stufe=${w.stufe}&anzahl=${w.anzahl}&saat=${w.saat === null ? '' : encodeURIComponent(w.saat)}` +
    `&bestehen=${encodeURIComponent(w.bestehen)}`;
  const z = ausAdresse(teile);
  zeigeSatz({ ...z, ansicht: { ...z.ansicht, kompakt: zustand.ansicht.kompakt }, fest: zustand.fest }, true);
}

// The form: the choices of program, the line and its hint, the examples.
const formular = {
  erstes: () => document.querySelector('input[name="programm"]:checked').value,

  // The programs chosen: the first, and a second one if it is another.
  gewaehlt() {
    const erstes = formular.erstes();
    const zweites = $('zweites').value;
    return zweites && zweites !== erstes ? [erstes, zweites] : [erstes];
  },

  hinweis(liste) {
    const eingebaut = liste.map(programm).find((p) => p.eingebaut);
    const liest = `Höchstens ${zeilenLaenge} Zeichen, wie die Konsole sie liest. Eingabe startet.`;
    if (!eingebaut) return liest;
    const selbst = `${eingebaut.name} liest keine Eingabe: es wertet den eingebauten Ausdruck ${eingebaut.eingebaut} aus.`;
    return liestEine(liste) ? `${liest} ${selbst}` : selbst;
  },

  // Where no program chosen reads a line, the field shows the built-in
  // expression, and the line typed for the others stays until they are
  // chosen again. The second choice offers every program but the first.
  getippt: '',
  passeAn() {
    const erstes = formular.erstes();
    for (const o of $('zweites').options) o.disabled = o.value === erstes;
    if ($('zweites').value === erstes) $('zweites').value = '';
    const liste = formular.gewaehlt();
    const liest = liestEine(liste);
    const feld = $('zeile');
    if (!liest && !feld.disabled) formular.getippt = feld.value;
    if (liest && feld.disabled) feld.value = formular.getippt;
    if (!liest) feld.value = programm(erstes).eingebaut;
    feld.disabled = !liest;
    $('zeile-hinweis').textContent = formular.hinweis(liste);
  },

  // The programs and their line in the form, as if chosen and typed.
  fuelle(liste, zeile) {
    document.querySelector(`input[name="programm"][value="${liste[0]}"]`).checked = true;
    $('zweites').value = liste[1] || '';
    formular.passeAn();
    if (liestEine(liste)) $('zeile').value = zeile;
  },

  // A run from the form or an example, from its first step, in the mode
  // and view the page is in.
  rechne(liste, zeile) {
    zeige(bereinigt({ ...zustand, programme: liste, zeile: liestEine(liste) ? zeile : '', schritt: 1 }), true);
  },

  baue() {
    const start = beispiele[0].programme[0];
    document.querySelector('#eingabe .programme').append(...programme.map((p) =>
      element('label', {},
        element('input', { type: 'radio', name: 'programm', value: p.name, checked: p.name === start }),
        ' ', element('b', {}, p.name), ' ',
        element('span', {}, p.eingebaut ? `${p.text} ${p.eingebaut}` : p.text))));
    $('zweites').append(...programme.map((p) => element('option', { value: p.name }, p.name)));
    $('zeile').maxLength = zeilenLaenge;
    document.querySelector('#eingabe .beispiele').append(...beispiele.map((b) => {
      const knopf = element('button', { type: 'button' }, [b.programme.join(' + '), b.zeile].filter(Boolean).join(' '));
      knopf.addEventListener('click', () => {
        formular.fuelle(b.programme, b.zeile);
        formular.rechne(b.programme, b.zeile);
      });
      return knopf;
    }));
    for (const r of document.querySelectorAll('input[name="programm"]')) r.addEventListener('change', formular.passeAn);
    $('zweites').addEventListener('change', formular.passeAn);
    $('eingabe').addEventListener('submit', (e) => {
      e.preventDefault();
      const liste = formular.gewaehlt();
      formular.rechne(liste, $('zeile').value);
    });
  },
};

// The state an address names, shown once its runs are there; an address
// that names no run leaves the page as it is, but for its view.
function ausDerAdresse() {
  const z = ausAdresse(location.search);
  if (z.modus === 'ueben') {
    zeigeSatz(z, false);
    return;
  }
  if (z.programme.length === 0) {
    document.body.classList.toggle('kompakt', z.ansicht.kompakt);
    return;
  }
  formular.fuelle(z.programme, z.zeile);
  zeige(z, false);
}

function einrichten(z) {
  document.body.classList.toggle('kompakt', z.ansicht.kompakt);
  document.body.classList.toggle('fest', z.fest);
  // The runs of a link start first: the form is built while they run.
  const erster = z.programme.length > 0 ? zeige(z, false) : null;
  if (z.modus === 'ueben') {
    // A course platform is looked for only where there are exercises to
    // report; its session ends when the page is left.
    zustand = { ...zustand, lernplattform: verbinde() };
    if (zustand.lernplattform) {
      window.addEventListener('pagehide', () => {
        beende(zustand.lernplattform);
        zustand = { ...zustand, lernplattform: { ...zustand.lernplattform, bereit: false } };
      }, { once: true });
    }
    zeigeSatz(z, false);
  }
  formular.baue();
  einzelnEinrichten(() => ({ z: zustand, m: modelle[0] }), aendere);
  paarEinrichten(() => ({ z: zustand, modelle }), aendere);
  if (erster) formular.fuelle(z.programme, z.zeile);
  else formular.fuelle(beispiele[0].programme, beispiele[0].zeile);
  window.addEventListener('popstate', ausDerAdresse);
}

// The script runs as soon as it is there (async), not after the style
// sheet: the programs a link names start loading at once, and the page is
// set up when the document has been read.
const start = ausAdresse(location.search);
for (const p of start.programme) modul(p);
if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', () => einrichten(start), { once: true });
else einrichten(start);
