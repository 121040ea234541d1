// The page: the one state object (zustand.js), the effects its transitions
// ask for, and the views drawn from it. The address is read into the
// state, the programs' runs start at once, and while they load the form is
// built; each run becomes a run model (laufmodell.js) in the state. Every
// control, key and event of the page is a message to sende, which takes
// the state through aktualisiere, draws what changed and carries out the
// effects: runs and sets to make, the address, the keyboard's place, the
// clipboard. Playing is a subscription of the state: while it plays, one
// timer waits for the next step.
import { $, element } from './ansichten/elemente.js';
import { modul } from './wirkungen/lader.js';
import { starte } from './wirkungen/lauf.js';
import { laufModell } from './modell/laufmodell.js';
import { programm, programme, zeilenLaenge } from './modell/programme.js';
import { einrichten as einzelnEinrichten, zeichne as zeichneEinzeln } from './ansichten/schritte.js';
import { fokusRetten, tasteZiel } from './ansichten/steuerung.js';
import { istTaste } from './ansichten/abspielen.js';
import {
  gespeicherteAbgaben, macheAufgabensatz, meldeLernplattform, meldeNachOben, punkte, verlasseUeben, zeichneUeben,
} from './ansichten/aufgaben.js';
import { beende, verbinde } from './wirkungen/scorm.js';
import { ladeLektionen } from './wirkungen/lektionsskript.js';
import { eintragsId } from './ansichten/begriffe.js';
import { regelnVon } from './regeln.js';
import { lies as liesFortschritt, schreibe as schreibeFortschritt } from './modell/lektionen/fortschritt.js';
import { zeichne as zeichnePaar } from './ansichten/vergleich.js';
import { gleite } from './wirkungen/gleiten.js';
import { offen, taste as ratenTaste } from './modell/raten/raten.js';
import {
  adresse, aktualisiere, ausAdresse, ausFormular, grundzustand, lektionsPosition, liestEine, neueSaat, spieltWeiter, uebenAusWahl,
} from './modell/zustand.js';

let zustand = grundzustand();
// The lessons' views, once their script is there (with the lessons
// themselves, which the state holds).
let lektionsTeil = null;

// The sentence of a step's rule, as the program's own header has it, for
// what a lesson says of its run.
function regelSatz(programm, roh) {
  const r = regelnVon(programm, roh.stufe).find(([id]) => id === roh.regel);
  return r ? r[1] : '';
}

// The glossary's entry that the address names takes the keyboard: it was
// not there when the browser looked for it.
function zumEintrag() {
  const id = decodeURIComponent(location.hash.slice(1));
  const eintrag = zustand.glossar && id && document.getElementById(eintragsId(id));
  if (eintrag) {
    eintrag.classList.add('gesucht');
    eintrag.focus();
  }
}
let uhr = null;  // the timer of playing, the one subscription with time in it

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

// Which set of controls the keys move: that of one run shown step by step,
// of two side by side, or none.
function steuert(z) {
  if (z.modus === 'ueben' || z.modelle.length === 0) return null;
  if (z.modelle.length === 2) return 'paar';
  return z.ansicht.alle ? null : 'einzeln';
}

// The address follows what is shown. A new run gets an entry of the
// history of its own; a step or a change of view only changes the
// address, or every step would be one. In a frame the history is that of
// the page around it: there a run only changes the address too (a new
// set of exercises, immer, gets its entry everywhere).
function folgeAdresse(z, { neu = false, immer = false }) {
  if (z.modus !== 'ueben' && z.modelle.length === 0 && !z.lektion && !z.glossar) return;
  const ziel = adresse(z);
  if (location.search === ziel) return;
  try {
    if (neu && (immer || !z.ansicht.kompakt)) history.pushState(null, '', ziel);
    else history.replaceState(null, '', ziel);
  } catch (e) {
    // Some browsers keep the address of a page from disk as it is.
  }
}

// The address of what is shown, whole, for the clipboard: where the
// browser refuses it (a page from disk, a frame), it is marked in a field
// to be copied by hand.
async function kopiere(a) {
  const text = location.href.replace(/[?#].*$/, '') + a;
  let kopiert = false;
  try {
    await navigator.clipboard.writeText(text);
    kopiert = true;
  } catch (e) {
    // Refused, or no clipboard at all: the field below.
  }
  sende({ art: 'kopiert', adresse: a, text, kopiert });
}

// Where the keyboard goes after a move: to the answers of an open
// question, on after an answer, to the field of a link to copy.
function fokussiere(wie) {
  const frage = () => document.querySelector('#schritt .frage button:enabled, #frage-zahl');
  const weiter = $('weiter');
  const aktiv = document.activeElement;
  if (wie === 'frage') {
    if (frage() && (!aktiv || aktiv === document.body || aktiv.disabled)) frage().focus();
  } else if (wie === 'anfang') {
    (frage() || weiter).focus();
  } else if (wie === 'antwort') {
    if (frage()) frage().focus();
    else (weiter.disabled ? document.querySelector('#schritt .nochmal') || $('zurueck') : weiter).focus();
  } else if (wie === 'kopie') {
    const feld = [...document.querySelectorAll('.teilen .kopie-feld')].find((f) => !f.hidden && f.checkVisibility());
    if (feld) {
      feld.focus();
      feld.select();
    }
  }
}

// The page shows from its first whole frame on (seite.css hides it until
// the body is bereit): the form built, a link's run or set drawn. What it
// showed before them would move when they came. A run that fails shows the
// page too, and its error stays the page's error.
const zeigeSeite = () => document.body.classList.add('bereit');
function zeigtSich(arbeit) {
  arbeit.then(zeigeSeite, (e) => {
    zeigeSeite();
    throw e;
  });
}

// The effects a transition asks for.
function wirke(w) {
  if (w.art === 'starte') {
    zeigtSich(Promise.all(w.programme.map(async (p) => laufModell(p, w.zeile, await starte(p, w.zeile))))
      .then((modelle) => sende({ art: 'geladen', nr: w.nr, modelle })));
  } else if (w.art === 'aufgabensatz') {
    // The answers a course platform kept for this set come back with it.
    zeigtSich(macheAufgabensatz(w.ueben).then((aufgabensatz) => sende({
      art: 'aufgabensatzGeladen', nr: w.nr, aufgabensatz,
      abgaben: gespeicherteAbgaben({ lernplattform: zustand.lernplattform, ueben: w.ueben }, aufgabensatz),
    })));
  } else if (w.art === 'melde') {
    const z = zustand;
    meldeNachOben(z, z.aufgabensatz, z.abgaben, z.versuch);
    const verbindung = meldeLernplattform(z, z.aufgabensatz, z.abgaben);
    if (verbindung) sende({ art: 'lernplattform', verbindung });
  } else if (w.art === 'adresse') {
    folgeAdresse(zustand, w);
  } else if (w.art === 'fertig') {
    // The exit status shows from here: the mark is what the benchmark times.
    if (w.lauf) performance.mark('rechner:exit-status');
    document.body.dataset.fertig = String(w.nr);
  } else if (w.art === 'fokus') {
    fokussiere(w.wie);
  } else if (w.art === 'kopiere') {
    kopiere(w.adresse);
  } else if (w.art === 'lektionen') {
    // A lesson's run shows the page when it is there, the path and the
    // glossary at once.
    ladeLektionen().then((teil) => {
      lektionsTeil = teil;
      sende({ art: 'lektionenGeladen', lektionen: teil.lektionen, ziel: w.ziel, eintrag: w.eintrag });
      if (zustand.wartet === null) {
        zeigeSeite();
        zumEintrag();
      }
    }, (e) => {
      zeigeSeite();
      throw e;
    });
  } else if (w.art === 'speichere') {
    schreibeFortschritt(zustand.fortschritt);
  }
}

// Whether a view reads any of the state's parts that changed.
const geaendert = (z, alt, teile) => !alt || teile.some((t) => z[t] !== alt[t]);

// The form: the program chosen, the one beside it (the second choice
// offers every program but the first), and the line; where no program
// chosen reads a line, the field shows the built-in expression instead.
const formular = {
  hinweis(liste) {
    const eingebaut = liste.map(programm).find((p) => p.eingebaut);
    const liest = `Höchstens ${zeilenLaenge} Zeichen, wie die Konsole sie liest. Eingabe startet.`;
    if (!eingebaut) return liest;
    const selbst = `${eingebaut.name} liest keine Eingabe: es wertet den eingebauten Ausdruck ${eingebaut.eingebaut} aus.`;
    return liestEine(liste) ? `${liest} ${selbst}` : selbst;
  },

  zeichne(f) {
    const [erstes, zweites = ''] = f.programme;
    document.querySelector(`input[name="programm"][value="${erstes}"]`).checked = true;
    for (const o of $('zweites').options) o.disabled = o.value === erstes;
    $('zweites').value = zweites;
    const liest = liestEine(f.programme);
    const feld = $('zeile');
    const wert = liest ? f.zeile : programm(erstes).eingebaut;
    if (feld.value !== wert) feld.value = wert;
    feld.disabled = !liest;
    $('zeile-hinweis').textContent = formular.hinweis(f.programme);
  },

  // A run from the form or an example, in the mode and view the page is in.
  rechne(liste, zeile) {
    sende({ art: 'lauf', ziel: ausFormular(zustand, liste, zeile), eintrag: true });
  },

  baue() {
    document.querySelector('#eingabe .programme').append(...programme.map((p) =>
      element('label', {},
        element('input', { type: 'radio', name: 'programm', value: p.name }),
        ' ', element('b', {}, p.name), ' ',
        element('span', {}, p.eingebaut ? `${p.text} ${p.eingebaut}` : p.text))));
    $('zweites').append(...programme.map((p) => element('option', { value: p.name }, p.name)));
    $('zeile').maxLength = zeilenLaenge;
    document.querySelector('#eingabe .beispiele').append(...beispiele.map((b) => {
      const knopf = element('button', { type: 'button' }, [b.programme.join(' + '), b.zeile].filter(Boolean).join(' '));
      knopf.addEventListener('click', () => formular.rechne(b.programme, b.zeile));
      return knopf;
    }));
    for (const r of document.querySelectorAll('input[name="programm"]')) {
      r.addEventListener('change', () => sende({ art: 'erstes', programm: r.value }));
    }
    $('zweites').addEventListener('change', (e) => sende({ art: 'zweites', programm: e.target.value }));
    $('zeile').addEventListener('input', (e) => sende({ art: 'tippe', zeile: e.target.value }));
    $('eingabe').addEventListener('submit', (e) => {
      e.preventDefault();
      formular.rechne(zustand.formular.programme, zustand.formular.zeile);
    });
  },
};

// Another set from the settings chosen, in the view the page is in.
function neuerAufgabensatz(w) {
  const u = uebenAusWahl(w);
  const ziel = { ...grundzustand(), modus: 'ueben', ueben: { ...u, saat: u.saat === null ? neueSaat() : u.saat },
    ansicht: { kompakt: zustand.ansicht.kompakt, alle: false, blatt: false }, fest: zustand.fest };
  sende({ art: 'aufgabensatz', ziel, eintrag: true });
}

// Every view from the state; alt, the state drawn before, leaves a view
// whose parts did not change as it is (the fields of the exercises keep
// what is typed into them).
function zeichne(z, alt) {
  document.body.classList.toggle('kompakt', z.ansicht.kompakt);
  document.body.classList.toggle('fest', z.fest);
  document.body.classList.toggle('laeuft', z.wartet !== null);
  // The path and the glossary stand alone; a lesson's screen stands
  // beside its run, which is drawn as anywhere else.
  const allein = z.glossar || (z.lektion && z.lektion.nr === 0);
  const lektion = Boolean(z.lektion && z.lektion.nr > 0);
  document.body.classList.toggle('in-lektion', lektion);
  document.body.classList.toggle('ohne-anfang', Boolean(z.lektion) || z.glossar);
  $('pfad-bereich').hidden = !(z.lektion && z.lektion.nr === 0);
  $('glossar-bereich').hidden = !z.glossar;
  $('lektion-bereich').hidden = !lektion;
  if (allein) {
    for (const b of ['eingabe', 'dialog-bereich', 'schritte-bereich', 'vergleich-bereich']) $(b).hidden = true;
    verlasseUeben();
    if (!lektionsTeil) return;
    if (z.glossar) {
      if (geaendert(z, alt, ['glossar', 'lektionen', 'fest'])) lektionsTeil.zeichneGlossar(z);
    } else if (geaendert(z, alt, ['lektion', 'lektionen', 'fortschritt'])) lektionsTeil.zeichnePfad(z, sende);
    return;
  }
  if (lektion && lektionsTeil && geaendert(z, alt, ['lektion', 'lektionen', 'modelle', 'aufgabensatz', 'fest'])) {
    lektionsTeil.zeichneLektion(z, sende, regelSatz, lektionsPosition(z));
  } else if (lektion && lektionsTeil && geaendert(z, alt, ['position'])) lektionsTeil.zeichneAbseits(z, sende, lektionsPosition(z));
  const uebt = z.modus === 'ueben';
  document.body.classList.toggle('uebt', uebt);
  $('eingabe').hidden = uebt || lektion;
  if (geaendert(z, alt, ['formular'])) formular.zeichne(z.formular);
  if (uebt) {
    if (!geaendert(z, alt, ['modus', 'aufgabensatz', 'abgaben', 'ueben', 'ansicht', 'fest', 'lernplattform'])) return;
    for (const b of ['dialog-bereich', 'schritte-bereich', 'vergleich-bereich']) $(b).hidden = true;
    // A lesson's set is the lesson's own: no settings to change it; its
    // score is the lesson's progress.
    zeichneUeben(z.lektion ? { ...z, fest: true } : z, z.aufgabensatz,
      (teil) => sende({ art: 'bewertet', ...teil, punkte: punkte(z.aufgabensatz, teil.abgaben) }), neuerAufgabensatz);
    return;
  }
  verlasseUeben();
  if (z.modelle.length === 0 || !geaendert(z, alt, Object.keys(z).filter((t) => !['formular', 'wartet', 'laufNr'].includes(t)))) return;
  const paar = z.modelle.length === 2;
  document.body.classList.toggle('zu-zweit', paar);
  $('dialog-bereich').hidden = paar;
  $('schritte-bereich').hidden = paar;
  $('vergleich-bereich').hidden = !paar;
  // In a lesson the screen's words stand in place of the dialogue.
  if (lektion) $('dialog-bereich').hidden = true;
  if (paar) zeichnePaar(z, sende);
  else zeichneEinzeln(z, sende);
  // A move to the next step shows what moved; a jump or a new run does not.
  if (alt && alt.modelle === z.modelle && z.position === alt.position + 1) gleite($(paar ? 'paar' : 'schritt'));
}

// Playing: one step 1 / tempo seconds after each drawing, while it plays
// and may go on.
function abonniere(z) {
  clearTimeout(uhr);
  uhr = spieltWeiter(z) ? setTimeout(() => sende({ art: 'weiterSpielen' }), 1000 / z.tempo) : null;
}

// The one way the state changes: the transition named by the message,
// then the views, then the effects it asks for. A button that the move
// turned off leaves the keyboard on one that still works.
function sende(nachricht) {
  const vorher = document.activeElement;
  const alt = zustand;
  const { zustand: neu, wirkungen } = aktualisiere(zustand, nachricht);
  zustand = neu;
  if (neu !== alt) zeichne(neu, alt);
  for (const w of wirkungen) wirke(w);
  fokusRetten(vorher);
  if (neu !== alt && geaendert(neu, alt, ['spielt', 'position', 'tempo', 'modelle', 'antworten', 'ansicht', 'modus'])) abonniere(neu);
}

// The keys of the page: ← → Home End move the set of controls in use, the
// space bar plays, 1 to 9 answer an open question.
function taste(e) {
  const wo = steuert(zustand);
  if (!wo) return;
  if (istTaste(e)) {
    e.preventDefault();
    sende({ art: 'spiele' });
    return;
  }
  const wohin = tasteZiel(e);
  if (wohin) {
    e.preventDefault();
    sende({ art: 'gehe', wo, wohin });
    return;
  }
  if (wo === 'einzeln') ratenTaste(e, offen(zustand, zustand.modelle[0], zustand.position - 1));
}

// The state an address names, as a run, a set, or (naming no run) the
// page as it is, but for its view.
function ausDerAdresse(z, eintrag) {
  if (z.lektion) {
    sende({ art: 'lektion', nr: z.lektion.nr, bildschirm: z.lektion.bildschirm, eintrag });
  } else if (z.glossar || (zustand.lektion && z.programme.length === 0 && z.modus !== 'ueben')) {
    sende({ art: 'ohneLauf', ziel: z, eintrag });
  } else if (z.modus === 'ueben') {
    sende({ art: 'aufgabensatz', ziel: { ...z, ueben: { ...z.ueben, saat: z.ueben.saat === null ? neueSaat() : z.ueben.saat } }, eintrag });
  } else if (z.programme.length > 0) {
    sende({ art: 'lauf', ziel: z, eintrag });
  } else {
    document.body.classList.toggle('kompakt', z.ansicht.kompakt);
  }
}

function einrichten(start) {
  // The runs of a link start first: the form is built while they run.
  const erster = start.programme.length > 0 ? start : { ...start, ...beispiele[0] };
  zustand = { ...start, formular: { programme: erster.programme, zeile: erster.zeile }, fortschritt: liesFortschritt() };
  document.body.classList.toggle('kompakt', zustand.ansicht.kompakt);
  document.body.classList.toggle('fest', zustand.fest);
  const { zustand: z, wirkungen } = start.programme.length > 0 ?
    aktualisiere(zustand, { art: 'lauf', ziel: start, eintrag: false }) : { zustand, wirkungen: [] };
  zustand = z;
  for (const w of wirkungen) wirke(w);
  formular.baue();
  einzelnEinrichten(sende);
  formular.zeichne(zustand.formular);
  if (start.modus === 'ueben') {
    // A course platform is looked for only where there are exercises to
    // report; its session ends when the page is left.
    zustand = { ...zustand, lernplattform: verbinde() };
    if (zustand.lernplattform) {
      window.addEventListener('pagehide', () => {
        beende(zustand.lernplattform);
        zustand = { ...zustand, lernplattform: { ...zustand.lernplattform, bereit: false } };
      }, { once: true });
    }
    ausDerAdresse(start, false);
  } else if (start.lektion || start.glossar) {
    ausDerAdresse(start, false);
  }
  document.addEventListener('keydown', taste);
  // A term's link is drawn once for any state; followed while the page is
  // locked, it keeps the lock.
  document.addEventListener('click', (e) => {
    const a = e.target instanceof Element ? e.target.closest('a.begriff') : null;
    if (a && zustand.fest) a.href = adresse({ ...zustand, lektion: null, glossar: true }) + '#' + a.dataset.begriff;
  });
  window.addEventListener('popstate', () => ausDerAdresse(ausAdresse(location.search), false));
  window.addEventListener('beforeprint', () => sende({ art: 'drucken', an: true }));
  window.addEventListener('afterprint', () => sende({ art: 'drucken', an: false }));
  if (start.programme.length === 0 && start.modus !== 'ueben' && !start.lektion && !start.glossar) zeigeSeite();
}

// The script runs as soon as it is there (async), not after the style
// sheet: the programs a link names start loading at once, and the page is
// set up when the document has been read.
const start = ausAdresse(location.search);
for (const p of start.programme) modul(p);
if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', () => einrichten(start), { once: true });
else einrichten(start);
