// The page: the one state object, the views drawn from it and the effects
// its transitions ask for. Every control, key and event of the page is a
// message to sende, which takes the state through aktualisiere
// (modell/aktualisiere.js), draws each view whose part of the state
// changed, and carries out the effects (wirkungen/): runs and sets to make,
// the address, the keyboard's place, the clipboard, storage, the course
// platform. The browser's events are subscriptions that send messages;
// playing is one of the state: while it plays, one timer waits for the next
// step.
import { modul } from './wirkungen/lader.js';
import { laeufe } from './wirkungen/modelle.js';
import { hilfeFuer, tippsFuer } from './wirkungen/hilfeskript.js';
import { macheAufgabensatz } from './wirkungen/aufgabensatz.js';
import { ladeUeben } from './wirkungen/uebenskript.js';
import { ladeRaten } from './wirkungen/ratenskript.js';
import { ladeGlossar, ladeLektionen } from './wirkungen/lektionsskript.js';
import { ladeLehrkraft } from './wirkungen/lehrkraftskript.js';
import { ladeAlgorithmus } from './wirkungen/algorithmusskript.js';
import { ladeKompakt } from './wirkungen/kompaktskript.js';
import { speicherePaket } from './wirkungen/herunterladen.js';
import { beende, melde, verbinde } from './wirkungen/scorm.js';
import { lausche, verkuende } from './wirkungen/versuchskanal.js';
import { nachOben } from './wirkungen/rahmen.js';
import { liesFortschritt, schreibeFortschritt } from './wirkungen/speicher.js';
import { folge, fragment, zurueck } from './wirkungen/verlauf.js';
import { kopiere } from './wirkungen/zwischenablage.js';
import { fokusRetten, fokussiere } from './wirkungen/fokus.js';
import { gleite } from './wirkungen/gleiten.js';
import { drucke } from './wirkungen/drucken.js';
import { auswahl as bereiche, zeichne as zeichneBereiche } from './ansichten/bereiche.js';
import { auswahl as formular, zeichne as zeichneFormular } from './ansichten/formular.js';
import { auswahl as anfang, verberge as verbergeAnfang, zeichne as zeichneAnfang } from './ansichten/anfang.js';
import { aufgaben } from './ansichten/ueben/auswahl.js';
import { auswahl as einzeln, nimmFragen, verberge as verbergeEinzeln, zeichne as zeichneEinzeln } from './ansichten/schritte.js';
import { auswahl as angebot } from './ansichten/angebot.js';
import { auswahl as paar, verberge as verbergePaar, zeichne as zeichnePaar } from './ansichten/vergleich.js';
import { glossar, lektion, pfad } from './ansichten/lektionen/auswahl.js';
import { nachricht as zurTaste } from './tasten.js';
import { ausAdresse } from './modell/adresse.js';
import { aktualisiere } from './modell/aktualisiere.js';
import { grundzustand, spieltWeiter } from './modell/zustand.js';
import { gleich } from './modell/gleich.js';
import { geteilt } from './geteilt.js';

// The scripts the page loads later take the modules they share with it
// from here (geteilt.js).
document.currentScript.geteilt = geteilt;

let zustand = grundzustand();

// The views, in the order they are drawn: each takes what it shows from
// the state (auswahl, null where it shows nothing) and is drawn again only
// where that differs from what it was given last. The lessons' views come
// with the lessons' script, the help's with the help's, the exercises' with
// the exercises'.
const ansichten = [
  { auswahl: bereiche, zeichne: zeichneBereiche },
  { name: 'pfad', auswahl: pfad },
  { name: 'glossar', auswahl: glossar },
  { name: 'lektion', auswahl: lektion },
  { auswahl: formular, zeichne: zeichneFormular },
  { auswahl: anfang, zeichne: zeichneAnfang, verberge: verbergeAnfang },
  { name: 'aufgaben', auswahl: aufgaben },
  { auswahl: einzeln, zeichne: zeichneEinzeln, verberge: verbergeEinzeln },
  { name: 'angebot', auswahl: angebot },
  { auswahl: paar, zeichne: zeichnePaar, verberge: verbergePaar },
].map((a) => ({ ...a, zuletzt: null }));

// The views a script of the folder brings (the lessons', the help's, the
// exercises').
function nimmAnsichten(mitgebracht) {
  for (const a of ansichten) if (a.name && !a.zeichne && mitgebracht[a.name]) Object.assign(a, mitgebracht[a.name]);
}

function zeichne(z) {
  for (const a of ansichten) {
    if (!a.zeichne) continue;
    const p = a.auswahl(z);
    if (p === null) {
      if (a.zuletzt !== null && a.verberge) a.verberge();
    } else if (!gleich(p, a.zuletzt)) {
      a.zeichne(p, sende);
    }
    a.zuletzt = p;
  }
}

// The page shows from its first whole frame on (seite.css hides it until
// the body is bereit): the form built, a link's run or set drawn. What it
// showed before them would move when they came. A run that fails shows the
// page too, and its error stays the page's error. What the first whole
// frame does not need (the runs of a lesson's handout, for paper) waits
// until it is shown, so that it takes nothing from it, and a moment more
// (nachDemBildNach), so that what it loads does not share a phone's slow
// line with the first picture, whose paint comes a little after the frame.
// A page in a frame waits for its style's script too (stilKommt), without
// which it would change its size when the style came.
let nachDemBild = [];
let stilKommt = null;
const nachDemBildNach = 300;
let gezeigt = false;
function zeige() {
  document.body.classList.add('bereit');
  setTimeout(() => {
    gezeigt = true;
    for (const arbeit of nachDemBild.splice(0)) arbeit();
  }, nachDemBildNach);
}
const zeigeSeite = () => (stilKommt ? stilKommt.then(zeige) : zeige());
const spaeter = (arbeit) => (gezeigt ? setTimeout(arbeit, 0) : nachDemBild.push(arbeit));
// An open panel "Algorithmus" is part of the frame: the page waits for its
// script too.
const ohnePanel = (z) => z.algorithmus !== null && z.algorithmen === null;
function zeigtSich(arbeit) {
  arbeit.then(() => {
    if (!ohnePanel(zustand)) zeigeSeite();
  }, (e) => {
    zeigeSeite();
    throw e;
  });
}

// The effects, by name (modell/aktualisiere.js lists them), each with what
// it brings back as a message.
const wirkungen = {
  // A run that asks comes with "Selbst rechnen"'s script, loaded beside
  // its programs.
  starte: (w) => zeigtSich(Promise.all([laeufe(w.programme, w.zeile), w.fragen && ladeRaten()]).then(async ([modelle, raten]) => {
    if (raten) nimmFragen(raten.ansicht);
    sende({ art: 'geladen', nr: w.nr, modelle, angebot: await hilfeFuer(modelle, nimmAnsichten), ...(raten ? { fragen: raten.fragen } : {}) });
  })),
  // The questions for the run shown, and then what asked for them.
  ratenSkript: (w) => ladeRaten().then((raten) => {
    nimmFragen(raten.ansicht);
    sende({ art: 'ratenGeladen', fragen: raten.fragen });
    sende(w.nachricht);
  }),
  lade: (w) => {
    for (const p of w.programme) modul(p);
  },
  tipps: (w) => tippsFuer(w.aufgaben).then((tipps) => sende({ art: 'tippsGeladen', aufgabensatz: w.aufgabensatz, tipps })),
  // A run of the handout that could not be made (its program's file did
  // not come) leaves its screen waiting on paper, not the handout broken.
  handzettel: (w) => spaeter(() => Promise.all(w.laeufe.map(([p, zeile]) => laeufe([p], zeile).then(([m]) => m, () => null)))
    .then((modelle) => sende({ art: 'handzettelGeladen', nr: w.nr, modelle: modelle.filter(Boolean) }))),
  // A set is made with the exercises' script, which brings its view, its
  // grading and its transitions. A set that shows what only teachers use is drawn once
  // their script is there too, so that nothing comes after the first
  // frame; without it (a folder that lacks it) the set is drawn as a
  // learner sees it.
  aufgabensatz: (w) => zeigtSich(Promise.all([ladeUeben(), w.lehrkraft && ladeLehrkraft().catch(() => null)])
    .then(async ([teil, lehrkraft]) => {
      nimmAnsichten(teil.ansichten);
      if (lehrkraft) teil.nimmLehrkraft(lehrkraft);
      const { ueben, aufgabensatz } = await macheAufgabensatz(w.ueben, teil);
      sende({ art: 'aufgabensatzGeladen', nr: w.nr, ueben, aufgabensatz, bewertung: teil.bewertung, satzwege: teil.satzwege });
    })),
  // A lesson's run shows the page when it is there, the path and the
  // glossary at once (the glossary before its entry takes the keyboard:
  // nothing hidden takes it), the glossary with its own script.
  lektionen: (w) => Promise.all([ladeLektionen(), w.ziel.glossar && ladeGlossar()]).then(([teil, glossarTeil]) => {
    nimmAnsichten(teil.ansichten);
    if (glossarTeil) nimmAnsichten(glossarTeil.ansichten);
    if (w.ziel.glossar) zeigeSeite();
    sende({ art: 'lektionenGeladen', lektionen: teil.lektionen, ziel: w.ziel, imVerlauf: w.imVerlauf, gesucht: fragment() });
    if (zustand.wartet === null && !ohnePanel(zustand)) zeigeSeite();
  }, (e) => {
    zeigeSeite();
    throw e;
  }),
  // The panel's script shows a page that waited for it alone; one that
  // does not show the panel gets it after its first frame.
  algorithmusSkript: (w) => (w.sofort ? (f) => f() : spaeter)(() => ladeAlgorithmus()
    .then((teil) => sende({ art: 'algorithmusGeladen', teil }), (e) => sende({ art: 'algorithmusGeladen', fehlt: e.message })).then(() => {
      if (zustand.wartet === null && (!zustand.lektion || zustand.lektionen)) zeigeSeite();
    })),
  // The style in a frame: without it (a folder that lacks it) the page
  // shows as it would outside one.
  kompaktStil: () => {
    stilKommt = ladeKompakt().catch(() => null);
  },
  // The panel's script keeps its lit part in view.
  imBlick: () => zustand.algorithmen.imBlick(),
  adresse: (w) => folge(w.ziel, w.neu),
  zurueck,
  // The exit status shows from here: the mark is what the benchmark times.
  fertig(w) {
    if (w.zeigtStatus) performance.mark('rechner:exit-status');
    document.body.dataset.fertig = String(w.nr);
  },
  fokus: fokussiere,
  gleite: (w) => gleite(w.wo),
  kopiere: (w) => kopiere(w.adresse).then((r) => sende({ art: 'kopiert', adresse: w.adresse, ...r })),
  liesFortschritt: () => sende({ art: 'fortschritt', fortschritt: liesFortschritt() }),
  speichere: (w) => schreibeFortschritt(w.fortschritt),
  verbinde: () => sende({ art: 'lernplattform', verbindung: verbinde() }),
  melde: (w) => sende({ art: 'gemeldet', werte: w.werte, angenommen: melde(w.verbindung, w.werte, w.festschreiben) }),
  beende: (w) => beende(w.verbindung, w.werte),
  versuchskanal: (w) => lausche(w.name, (d) => sende({ art: 'anderswoBewertet', name: w.name, prozent: d && d.prozent })),
  verkuende: (w) => verkuende(w.name, { prozent: w.prozent }),
  rahmen: (w) => nachOben(w.nachricht),
  paket: (w) => speicherePaket({ ...w.ueben, person: null, paket: w.wahl }).then((name) => sende({ art: 'paketGespeichert', ueben: w.ueben, name }),
    (e) => sende({ art: 'paketGespeichert', ueben: w.ueben, fehler: e.message })),
  drucke,
};

// Playing: one step 1 / tempo seconds after each drawing that moved or
// changed the speed, while it plays and may go on.
let uhr = null;
let uhrFuer = null;
// Answers set in a course platform and not yet committed: committed a few
// seconds after the first of them, not on every key.
const festschreibenNach = 3000;
let festUhr = null;
function abonniere(z) {
  const fuer = spieltWeiter(z) ? { position: z.position, tempo: z.tempo, modelle: z.modelle } : null;
  if (z.plattformStand.festzuschreiben && festUhr === null) {
    festUhr = setTimeout(() => {
      festUhr = null;
      sende({ art: 'festschreiben' });
    }, festschreibenNach);
  }
  if (fuer === uhrFuer || gleich(fuer, uhrFuer)) return;
  clearTimeout(uhr);
  uhrFuer = fuer;
  uhr = fuer ? setTimeout(() => sende({ art: 'weiterSpielen' }), 1000 / z.tempo) : null;
}

// The one way the state changes: the transition named by the message,
// then the views, then the effects it asks for. A button that the move
// turned off leaves the keyboard on one that still works.
function sende(nachricht) {
  const vorher = document.activeElement;
  const alt = zustand;
  const { zustand: neu, wirkungen: liste } = aktualisiere(zustand, nachricht);
  zustand = neu;
  if (neu !== alt) zeichne(neu);
  for (const w of liste) wirkungen[w.art](w);
  fokusRetten(vorher);
  abonniere(zustand);
}

function einrichten(start) {
  document.addEventListener('keydown', (e) => {
    const n = zurTaste(e, zustand);
    if (!n) return;
    e.preventDefault();
    sende(n);
  });
  window.addEventListener('popstate', () => sende({ art: 'aufruf', ziel: ausAdresse(location.search) }));
  window.addEventListener('beforeprint', () => sende({ art: 'drucken', an: true }));
  window.addEventListener('afterprint', () => sende({ art: 'drucken', an: false }));
  // The session with a course platform ends on whichever comes first: a
  // platform may keep what a closing page sends only during beforeunload
  // (ILIAS), and a page that is hidden without unloading sends pagehide.
  window.addEventListener('beforeunload', () => sende({ art: 'verlassen' }), { once: true });
  window.addEventListener('pagehide', () => sende({ art: 'verlassen' }), { once: true });
  sende({ art: 'anfang', ziel: start });
  sende({ art: 'aufruf', ziel: start });
  if (start.programme.length === 0 && start.modus !== 'ueben' && !start.lektion && !start.glossar) zeigeSeite();
}

// The script runs as soon as it is there (async), not after the style
// sheet: the programs a link names start loading at once, and the page is
// set up when the document has been read.
const start = ausAdresse(location.search);
for (const p of start.programme) modul(p);
if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', () => einrichten(start), { once: true });
else einrichten(start);
