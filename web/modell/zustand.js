// The page's state in one object: every view is drawn from it, and every
// change of it is a named transition (aktualisiere.js) that gives the new
// state and the effects it asks for. The address is its serialisation
// (adresse.js): what a link shows, not the learner's answers, the runs'
// models or the set of exercises, which belong to the state alone. What
// cannot go together is taken apart here (bereinigt).
import { grundBestehen, grundPaket } from './ueben/einstellungen.js';
import { liestZeile, zeilenLaenge } from './programme.js';
import { takte } from './takte.js';
import { ersteOffene } from './raten/raten.js';
import { istForm } from './algorithmus/formen.js';

const modi = Object.freeze(['ansehen', 'raten', 'ueben']);

// The speeds "Abspielen" offers, in steps a second, and the one it starts at.
export const tempi = Object.freeze([0.5, 1, 2, 3, 4]);
export const grundTempo = 1;

export function grundzustand() {
  return {
    programme: [],     // the programs of the run, one or two
    zeile: '',         // the line they read
    position: 1,       // the step shown (1-based), or with two the tick
    modus: 'ansehen',  // 'raten': "Selbst rechnen"; 'ueben': the exercises
    ansicht: { kompakt: false, alle: false, blatt: false },  // a frame's view; the table of all steps; the worksheet
    antworten: new Map(),  // "Selbst rechnen": step index -> { antwort, richtig }
    ratenAb: 0,        // the step index from which it asks; those before it are given
    frageZahl: '',     // the number typed for the open question, until it is answered
    keineZahl: false,  // whether what was checked of it is no number (and so cost no try)
    // The set of exercises: its kind ('' a mix), level, seed (null: none
    // drawn yet), size and pass mark in percent; the learner whose tasks of
    // their own it is (person, their id in a course platform, or null);
    // launched from a package, the teacher's choices (paket, grundPaket's
    // fields), else null.
    ueben: { aufgabe: '', niveau: 1, saat: null, anzahl: 10, bestehen: grundBestehen, person: null, paket: null },
    // The settings of a set as chosen in its form, as typed, until "Satz
    // zeigen" or "Neuer Satz" makes the set they name.
    uebenWahl: { aufgabe: '', niveau: '1', anzahl: '10', saat: '', bestehen: String(grundBestehen) },
    abgaben: new Map(),    // the exercises: task index -> the answer typed or chosen
    bewertet: false,   // whether "Auswerten" graded the answers
    versuche: new Map(), // the exercises: task index -> { antworten: the tries "Auswerten" took, form: why the last was of no asked form }
    tipps: new Map(),  // the exercises: task index -> the hint to its first wrong answer
    urteile: [],       // once graded, each task's verdict (true: right), as graded
    versuch: 0,        // how often the set was graded on this page
    // The best round of this attempt: { richtig (tasks right, null where
    // only the platform's score is known), prozent (the score reported) },
    // or null; a round below it reports nothing lower.
    beste: null,
    lernplattform: null, // the course platform the page runs in (wirkungen/scorm.js), never in a link
    // What the platform has not yet taken: the values it refused, to send
    // again (nichtAngenommen, null when none), and whether answers were set
    // that are still to be committed (festzuschreiben).
    plattformStand: { nichtAngenommen: null, festzuschreiben: false },
    paket: null,       // what the button that saves a set as a package said: { text }
    paketWahl: { ...grundPaket },  // the teacher's choices for a package, as chosen in its form
    personWahl: '',    // the learner's id typed to see their tasks of their own
    blattDruck: 'aufgaben',  // which sheet of the worksheet prints: 'aufgaben' or 'loesungen'
    fest: false,       // no field to change the line or the set
    tempo: grundTempo, // "Abspielen": steps a second
    spielt: false,     // whether it plays now; never in a link
    modelle: [],       // the run models of the run shown: one, or two side by side
    // The help beside a line a program refused, warned about or read in
    // part (modell/hilfe.js): the run model, what went wrong, and the
    // corrected lines (korrektur).
    angebot: null,
    // Where the keyboard stands in a Termbaum and which of its nodes are
    // folded: { wo (the place of the tree), nr (a node), zugeklappt (nodes) }.
    baumStand: null,
    aufgabensatz: [],  // the exercises shown, with their solutions
    laufNr: 0,         // the last run or set asked for: a later one wins over one under way
    wartet: null,      // the state asked for while its runs or its set are made
    // The form: the programs chosen and the line typed, which stays while
    // a program that reads none is chosen.
    formular: { programme: [], zeile: '' },
    druckt: false,     // between beforeprint and afterprint
    kopie: null,       // "Link kopieren": { adresse, text, kopiert }, until the next change
    // A lesson's screen ({ nr, bildschirm }; nr 0: the path of lessons), or
    // null; the glossary instead of a run, and the entry its address names.
    lektion: null,
    glossar: false,
    gesucht: null,
    glossarVon: null,  // the lesson's screen ({ nr, bildschirm }) the glossary was opened from, to lead back to
    stelle: null,      // with two programs in a lesson: { haelfte, schritt } the screen speaks of, for its tick
    fortschritt: {},   // what was seen and scored in each lesson (fortschritt.js); never in a link
    lektionen: null,   // the lessons, once their script is there
    handzettel: null,  // a lesson's runs for its handout: { nr, modelle }
    // The panel "Algorithmus": the form it shows a step's stage in, or null
    // while it is folded; and what its script brought, once it is there
    // ({ fehlt } where it did not come).
    algorithmus: null,
    algorithmen: null,
    // The grading of a set (modell/ueben/bewertung.js), which comes with
    // the exercises' script, once a set was made.
    bewertung: null,
    // The transitions of a set shown (modell/uebergaenge/satzwege.js),
    // which come with the exercises' script too.
    satzwege: null,
    // What makes a run's questions and the transitions of their answers
    // (fuerLauf of modell/raten/fragen.js, modell/uebergaenge/ratenwege.js), which comes with "Selbst
    // rechnen"'s script, once a run asked.
    fragen: null,
  };
}

export const liestEine = (programme) => programme.some(liestZeile);

// The steps (with two, the ticks) of the run models shown.
export const anzahl = (modelle) => (modelle.length === 2 ? takte(modelle).length : modelle[0].schritte.length);

// What one program, or none, may combine: asking and the table are for
// one program, and the table would give the answers away.
// The exercises stand alone: they name no run. With its runs there, the
// step lies within them.
export function bereinigt(z) {
  const ueben = z.modus === 'ueben';
  const eins = z.programme.length === 1;
  const modus = ueben || (eins && modi.includes(z.modus)) ? z.modus : 'ansehen';
  const n = z.modelle && z.modelle.length > 0 ? Math.max(anzahl(z.modelle), 1) : Infinity;
  return {
    ...z,
    position: Math.max(1, Math.min(n, z.position)),
    programme: ueben ? [] : z.programme,
    zeile: !ueben && liestEine(z.programme) ? z.zeile : '',
    modus,
    ansicht: {
      kompakt: z.ansicht.kompakt,
      alle: eins && modus === 'ansehen' && z.ansicht.alle,
      blatt: ueben && z.ansicht.blatt,
    },
    algorithmus: !ueben && istForm(z.algorithmus) ? z.algorithmus : null,
  };
}

// The tick of two runs at which run r stands at its step (1-based).
function taktVon(modelle, { haelfte: r, schritt }) {
  const t = takte(modelle).findIndex((x) => x.stellen[r] === schritt - 1);
  return t < 0 ? 1 : t + 1;
}

// The position of a state to show with the runs modelle: with two runs
// and a step of one of them named (stelle), the tick of that step.
export const positionMit = (neu, modelle) => (neu.stelle && modelle.length === 2 ? taktVon(modelle, neu.stelle) : neu.position);

// Whether two states show the same run (and so need no new one).
export const gleicherLauf = (a, b) => a.programme.join(',') === b.programme.join(',') && a.zeile === b.zeile;

// The set of controls in use: the steps of one run shown one at a time
// ('einzeln'), two runs side by side ('paar'), or none.
export function steuert(z) {
  if (z.modus === 'ueben' || z.modelle.length === 0) return null;
  if (z.modelle.length === 2) return 'paar';
  return z.ansicht.alle ? null : 'einzeln';
}

// The last step index that may be shown: in "Selbst rechnen" none after the
// question still open.
export function sichtbarBis(z) {
  if (z.modelle.length === 2) return anzahl(z.modelle) - 1;
  const m = z.modelle[0];
  return Math.min(m.schritte.length - 1, ersteOffene(z, m));
}

// Whether playing takes another step now; it comes 1 / tempo seconds
// after the state was drawn.
export const spieltWeiter = (z) => z.spielt && steuert(z) !== null && z.position - 1 < sichtbarBis(z);

// A run from the form or an example, from its first step, in the mode and
// view the page is in.
// The line runs as the console reads it: its first zeilenLaenge
// characters (the form keeps what was typed or pasted, and says what is
// left unread).
export const ausFormular = (z, programme, zeile) =>
  bereinigt({ ...z, programme, zeile: liestEine(programme) ? zeile.slice(0, zeilenLaenge) : '', position: 1 });

// What stays with the page whatever it shows: the form's choices, the
// progress, the lessons (and a lesson's runs for its handout), the course
// platform and what it has not yet taken, how often a set was graded here,
// the teacher's choices for a package, and the panel's script.
export const bleibend = (z) => ({
  formular: z.formular, fortschritt: z.fortschritt, lektionen: z.lektionen, lernplattform: z.lernplattform, versuch: z.versuch,
  plattformStand: z.plattformStand, paketWahl: z.paketWahl, personWahl: z.personWahl, algorithmen: z.algorithmen,
  handzettel: z.handzettel, bewertung: z.bewertung, satzwege: z.satzwege, fragen: z.fragen,
});

// A fresh tally, asking from step index ab.
export const frisch = (z, ab) => ({ ...z, antworten: new Map(), ratenAb: ab });

// What the page shows: the path of lessons ('pfad'), the glossary, a set of
// exercises ('ueben'), one run step by step or as its table ('einzeln'),
// two side by side ('paar'), or nothing of its own yet (null).
export function zeigt(z) {
  if (z.glossar) return 'glossar';
  if (z.lektion && z.lektion.nr === 0) return 'pfad';
  if (z.modus === 'ueben') return 'ueben';
  if (z.modelle.length === 0) return null;
  return z.modelle.length === 2 ? 'paar' : 'einzeln';
}
