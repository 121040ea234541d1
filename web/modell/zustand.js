// The page's state in one object, and the address as its serialisation:
// ?programm=a[,b]&zeile=...&schritt=...&modus=raten&tempo=2&ansicht=kompakt,alle
// names the run shown (one program or two on one line), its step (with two,
// the tick), the mode and the view, so that a run can be handed on as a
// link: to a step for a question, to the table for a handout, to a run to
// predict, or into a course page as a compact frame. Each view of the page
// is drawn from this object alone. A value the page does not know is left
// out and its default taken; what cannot go together is taken apart here.
// The learner's answers, the runs' models and the set of exercises belong
// to the state but not to a link.
// &modus=ueben&aufgabe=postfix&stufe=2&saat=4711&anzahl=10 names a set of
// exercises (ansicht=blatt: as a worksheet), &bestehen=60 the share in
// percent that passes it in a course platform; &fest=1 locks the line or
// the set, for a course page that hands out one.
// Every change of the state is a named transition of aktualisiere(z,
// nachricht) below, which gives the new state and the effects it asks for
// (a run to start, the address to write, where the keyboard goes); the
// page (seite.js) carries them out and draws every view from the state.
import { arten, grundBestehen, hoechstens, niveaus } from './ueben/generator.js';
import { programm, liestZeile, zeilenLaenge } from './programme.js';
import { takte } from './takte.js';
import { grenze as rateGrenze, istAn, mitAntwort, offen } from './raten/raten.js';
import { bildschirmZahl } from './lektionen/bildschirme.js';
import { gesehen, geloescht, gewertet } from './lektionen/fortschritt.js';

const modi = Object.freeze(['ansehen', 'raten', 'ueben']);
const groessteSaat = 999999999;

// The speeds "Abspielen" offers, in steps a second, and the one it starts at.
export const tempi = Object.freeze([0.5, 1, 2, 3, 4]);
export const grundTempo = 1;

export function grundzustand() {
  return {
    programme: [],     // the programs of the run, one or two
    zeile: '',         // the line they read
    position: 1,       // the step shown (1-based), or with two the tick
    modus: 'ansehen',  // 'raten': "Selbst rechnen"
    ansicht: { kompakt: false, alle: false, blatt: false },  // a frame's view; the table of all steps; the worksheet
    antworten: new Map(),  // "Selbst rechnen": step index -> { antwort, richtig }
    abgaben: new Map(),    // the exercises: task index -> the answer typed or chosen
    ratenAb: 0,        // the step index from which it asks; those before it are given
    // The set of exercises: its kind ('' a mix), level, seed (null: none
    // drawn yet), size and pass mark in percent.
    ueben: { aufgabe: '', niveau: 1, saat: null, anzahl: 10, bestehen: grundBestehen },
    versuch: 0,        // how often the set was graded on this page
    lernplattform: null, // the course platform the page runs in (lernplattform/verbindung.js), never in a link
    fest: false,       // no field to change the line or the set
    tempo: grundTempo, // "Abspielen": steps a second
    spielt: false,     // whether it plays now; never in a link
    modelle: [],       // the run models of the run shown: one, or two side by side
    aufgabensatz: [],  // the exercises shown, with their solutions
    laufNr: 0,         // the last run or set asked for: a later one wins over one under way
    wartet: null,      // the state asked for while its runs or its set are made
    // The form: the programs chosen and the line typed, which stays while
    // a program that reads none is chosen.
    formular: { programme: [], zeile: '' },
    druckt: false,     // between beforeprint and afterprint
    kopie: null,       // "Link kopieren": { adresse, kopiert }, until the next change
    // A lesson's screen ({ nr, bildschirm }; nr 0: the path of lessons), or
    // null; the glossary instead of a run.
    lektion: null,
    glossar: false,
    stelle: null,      // with two programs in a lesson: { lauf, schritt } the screen speaks of, for its tick
    fortschritt: {},   // what was seen and scored in each lesson (fortschritt.js); never in a link
    lektionen: null,   // the lessons, once their script is there (lektionen/nachladen.js)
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
  };
}

// A set's settings from the address: what is not one of them is left out
// and its default taken (the address is then written anew).
function uebenAus(werte) {
  const g = grundzustand().ueben;
  const aufgabe = werte.get('aufgabe');
  const niveau = Number(werte.get('stufe'));
  const saat = werte.get('saat') || '';
  const anzahl = Number(werte.get('anzahl'));
  const bestehen = werte.get('bestehen') || '';
  const ganz = (text) => /^[0-9]{1,9}$/.test(text);
  return {
    aufgabe: arten.includes(aufgabe) ? aufgabe : g.aufgabe,
    niveau: niveaus.includes(niveau) && ganz(werte.get('stufe')) ? niveau : g.niveau,
    saat: ganz(saat) && Number(saat) <= groessteSaat ? Number(saat) : null,
    anzahl: ganz(werte.get('anzahl') || '') && anzahl >= 1 && anzahl <= hoechstens ? anzahl : g.anzahl,
    bestehen: /^[0-9]{1,3}$/.test(bestehen) && Number(bestehen) <= 100 ? Number(bestehen) : g.bestehen,
  };
}

// A set's settings as chosen in its form, read by the same rules as from
// an address, so that the same values fix what it may be.
export const uebenAusWahl = (w) => uebenAus(new Map([
  ['aufgabe', w.aufgabe], ['stufe', String(w.niveau)], ['anzahl', String(w.anzahl)],
  ['saat', w.saat === null ? '' : String(w.saat)], ['bestehen', w.bestehen === undefined ? '' : String(w.bestehen)],
]));

// A seed for a set that has none, to go into its address.
export const neueSaat = () => Math.floor(Math.random() * groessteSaat) + 1;

// "+" stays a plus, as a teacher typing an address by hand means it.
function werteVon(suche) {
  const werte = new Map();
  for (const teil of suche.replace(/^\?/, '').split('&')) {
    const gleich = teil.indexOf('=');
    if (gleich < 0) continue;
    try {
      werte.set(decodeURIComponent(teil.slice(0, gleich)), decodeURIComponent(teil.slice(gleich + 1)));
    } catch (e) {
      // A broken escape leaves that part out.
    }
  }
  return werte;
}

// The state an address names. Of programm the first two programs it knows
// count; none leaves the page without a run.
export function ausAdresse(suche) {
  const werte = werteVon(suche);
  // The glossary and the lessons are named bare (?glossar, ?lektion) or
  // with a value; either takes the place of a run. Of a view only the
  // compact one holds there.
  const genannt = (name) => werte.has(name) || suche.replace(/^\?/, '').split('&').includes(name);
  const lektion = genannt('lektion');
  if (genannt('glossar') || lektion) {
    const zahl = (name, sonst) => (/^[0-9]{1,2}$/.test(werte.get(name) || '') ? Number(werte.get(name)) : sonst);
    const basis = { ...grundzustand(), fest: werte.get('fest') === '1',
      ansicht: { kompakt: (werte.get('ansicht') || '').split(',').includes('kompakt'), alle: false, blatt: false } };
    // A lesson is found when the lessons are there (lektionsZiel).
    return lektion ? { ...basis, lektion: { nr: zahl('lektion', 0), bildschirm: zahl('bildschirm', 1) } } : { ...basis, glossar: true };
  }
  const liste = (name) => (werte.get(name) || '').split(',');
  const ansicht = liste('ansicht');
  const programme = [...new Set(liste('programm').filter((p) => programm(p)))].slice(0, 2);
  // A step that is no whole number is left out: the run opens at its
  // first step. Any other is taken into the run when it is shown.
  const schritt = werte.get('schritt') || '';
  return bereinigt({
    ...grundzustand(),
    programme,
    // One line, as typed at the console: up to its end, no longer than the
    // console reads.
    zeile: (werte.get('zeile') || '').split('\n')[0].slice(0, zeilenLaenge),
    position: /^[+-]?[0-9]+$/.test(schritt) ? Number(schritt) : 1,
    modus: werte.get('modus') || 'ansehen',
    tempo: tempi.includes(Number(werte.get('tempo'))) ? Number(werte.get('tempo')) : grundTempo,
    ansicht: { kompakt: ansicht.includes('kompakt'), alle: ansicht.includes('alle'), blatt: ansicht.includes('blatt') },
    ueben: uebenAus(werte),
    fest: werte.get('fest') === '1',
  });
}

// The address of a state. Step 1, the steps shown to look at and the full
// page are what a bare link shows.
export function adresse(z) {
  let a = '';
  if (z.glossar) {
    a = '?glossar';
  } else if (z.lektion) {
    a = '?lektion' + (z.lektion.nr > 0 ? `=${z.lektion.nr}&bildschirm=${z.lektion.bildschirm}` : '');
  } else if (z.modus === 'ueben') {
    const u = z.ueben;
    a = '?modus=ueben' + (u.aufgabe ? '&aufgabe=' + u.aufgabe : '') + `&stufe=${u.niveau}&saat=${u.saat}&anzahl=${u.anzahl}` +
      (u.bestehen !== grundBestehen ? `&bestehen=${u.bestehen}` : '');
  } else {
    a = '?programm=' + z.programme.join(',');
    if (liestEine(z.programme)) a += '&zeile=' + encodeURIComponent(z.zeile);
    if (z.position > 1) a += '&schritt=' + z.position;
    if (z.modus !== 'ansehen') a += '&modus=' + z.modus;
    if (z.tempo !== grundTempo) a += '&tempo=' + z.tempo;
  }
  const ansicht = [z.ansicht.kompakt && 'kompakt', z.ansicht.alle && 'alle', z.ansicht.blatt && 'blatt'].filter(Boolean);
  if (ansicht.length > 0) a += '&ansicht=' + ansicht.join(',');
  if (z.fest) a += '&fest=1';
  return a;
}

// The state of screen k of lesson nr (an unknown lesson: the path; a
// screen past the last: the last): the run its words speak of at their
// step, "Jetzt du" as "Selbst rechnen" from the first step, the
// exercises as a set with the lesson's own seed, so that a class sees
// the same tasks. With two programs the step is that of the program the
// screen names (stelle): the tick is found when both runs are there.
export function lektionsZiel(z, nr, k) {
  const l = z.lektionen[nr - 1];
  const ohne = { ...z, lektion: null, glossar: false, modus: 'ansehen', programme: [], zeile: '', position: 1, stelle: null };
  if (!l) return { ...ohne, lektion: { nr: 0, bildschirm: 1 } };
  const b = Math.max(1, Math.min(bildschirmZahl(l), k));
  const lektion = { nr, bildschirm: b };
  const n = l.bildschirme.length;
  if (b === n + 2) {
    return { ...ohne, lektion, modus: 'ueben', ueben: { ...grundzustand().ueben, ...l.aufgaben, saat: 4700 + nr } };
  }
  if (b === n + 1) {
    const j = l.jetztDu;
    return bereinigt({ ...ohne, lektion, modus: 'raten', programme: [j.programm], zeile: j.zeile });
  }
  const s = l.bildschirme[b - 1];
  const p = s.programm || l.programm;
  const programme = l.vergleich ? [l.programm, l.vergleich] : [p];
  // The screen's step is kept within the runs it gets (lauf), not within
  // those shown now, which may be another program's or shorter.
  return bereinigt({ ...ohne, lektion, programme, zeile: s.zeile ?? l.zeile, position: l.vergleich ? 1 : s.schritt,
    stelle: l.vergleich ? { lauf: programme.indexOf(p), schritt: s.schritt } : null, modelle: [] });
}

// The tick of two runs at which run r stands at its step (1-based).
function taktVon(modelle, { lauf: r, schritt }) {
  const t = takte(modelle).findIndex((x) => x.stellen[r] === schritt - 1);
  return t < 0 ? 1 : t + 1;
}

// The position of a state to show with the runs modelle: with two runs
// and a step of one of them named (stelle), the tick of that step.
const positionMit = (neu, modelle) => (neu.stelle && modelle.length === 2 ? taktVon(modelle, neu.stelle) : neu.position);

// The position that the lesson's screen shown speaks of, once its runs are
// there; null for the path, "Jetzt du" and the exercises.
export function lektionsPosition(z) {
  if (!z.lektion || z.lektion.nr === 0 || !z.lektionen || z.modelle.length === 0) return null;
  const s = z.lektionen[z.lektion.nr - 1].bildschirme[z.lektion.bildschirm - 1];
  return s ? positionMit({ position: s.schritt, stelle: z.stelle }, z.modelle) : null;
}

// In a lesson before the one that teaches the tree: its words would come
// before their time, so the tree is folded.
export const vorDemBaum = (z) => Boolean(z.lektion && z.lektion.nr > 0 && z.lektionen && !z.lektionen[z.lektion.nr - 1].baum);

// Whether two states show the same run (and so need no new one).
export const gleicherLauf = (a, b) => a.programme.join(',') === b.programme.join(',') && a.zeile === b.zeile;


// The form's choices for a run: the programs, and the line where one of
// them reads it (else the line typed stays for when one is chosen again).
const formularFuer = (f, programme, zeile) => ({ programme, zeile: liestEine(programme) ? zeile : f.zeile });

// A fresh tally, asking from step index ab.
const frisch = (z, ab) => ({ ...z, antworten: new Map(), ratenAb: ab });

// The run models of one program shown in its view of one step at a time,
// or of two side by side: the set of controls in use.
const einzeln = (z) => z.modus !== 'ueben' && z.modelle.length === 1 && !z.ansicht.alle;
const paar = (z) => z.modus !== 'ueben' && z.modelle.length === 2;

// The last step index that may be shown: in "Selbst rechnen" none after the
// question still open.
export function grenze(z) {
  if (z.modelle.length === 2) return anzahl(z.modelle) - 1;
  const m = z.modelle[0];
  return Math.min(m.schritte.length - 1, rateGrenze(z, m));
}

// Whether playing takes another step now; it comes 1 / tempo seconds
// after the state was drawn.
export const spieltWeiter = (z) => z.spielt && (einzeln(z) || paar(z)) && z.position - 1 < grenze(z);

// Where a move of the controls leads: a step index, or one of the buttons'
// names.
function ziel(z, wohin) {
  const i = z.position - 1;
  const zuege = { erster: 0, zurueck: i - 1, weiter: i + 1, letzter: anzahl(z.modelle) - 1 };
  return wohin in zuege ? zuege[wohin] : Number(wohin);
}

// The transitions, by name. Each takes the state and the message and gives
// [the new state, the effects it asks for]: the effects are data, carried
// out by the page
// (starte: runs to make; aufgabensatz: a set to make; adresse: the address to
// follow, neu: as an entry of the history of its own; fertig: a run or
// set is shown; fokus: where the keyboard goes after drawing; kopiere: an
// address for the clipboard).
const uebergaenge = {
  // A run from the form, an example, the address or the history. The
  // same run as shown only moves within it; another one is made first,
  // and nothing is drawn of it until it is there.
  lauf(z, { ziel: neu, eintrag }) {
    const nr = z.laufNr + 1;
    const formular = formularFuer(z.formular, neu.programme, neu.zeile);
    if (z.modelle.length > 0 && gleicherLauf(neu, z)) {
      const position = positionMit(neu, z.modelle);
      const gezeigt = bereinigt({ ...neu, position, modelle: z.modelle, laufNr: nr, wartet: null, formular, fortschritt: z.fortschritt, lektionen: z.lektionen });
      return [{ ...gezeigt, ratenAb: gezeigt.position - 1 }, [{ art: 'adresse', neu: eintrag }, { art: 'fertig', nr, lauf: true }]];
    }
    return [{ ...z, laufNr: nr, wartet: { ziel: neu, eintrag }, formular },
      [{ art: 'starte', nr, programme: neu.programme, zeile: neu.zeile }]];
  },

  // The runs asked for last are there: a fresh tally, asking from the
  // step the run opens at.
  geladen(z, { nr, modelle }) {
    if (nr !== z.laufNr) return [z, []];
    const { ziel: neu, eintrag } = z.wartet;
    const position = positionMit(neu, modelle);
    const gezeigt = bereinigt({ ...neu, position, modelle, laufNr: nr, wartet: null, formular: z.formular, fortschritt: z.fortschritt, lektionen: z.lektionen });
    return [frisch(gezeigt, gezeigt.position - 1), [{ art: 'adresse', neu: eintrag }, { art: 'fertig', nr, lauf: true }]];
  },

  // A set of exercises: one without a seed gets one (drawn by the sender).
  aufgabensatz(z, { ziel: neu, eintrag }) {
    const nr = z.laufNr + 1;
    return [{ ...z, laufNr: nr, wartet: { ziel: neu, eintrag } }, [{ art: 'aufgabensatz', nr, ueben: neu.ueben }]];
  },

  aufgabensatzGeladen(z, { nr, aufgabensatz, abgaben }) {
    if (nr !== z.laufNr) return [z, []];
    const { ziel: neu, eintrag } = z.wartet;
    // The connection to a course platform is the page's, whatever set it
    // shows; the answers the platform kept for this set come back, graded.
    const gezeigt = {
      ...neu, aufgabensatz, laufNr: nr, wartet: null, formular: z.formular, antworten: new Map(), abgaben: abgaben || new Map(),
      lernplattform: z.lernplattform, versuch: z.versuch, fortschritt: z.fortschritt, lektionen: z.lektionen,
    };
    return [gezeigt, [{ art: 'adresse', neu: eintrag, immer: true }, { art: 'fertig', nr }]];
  },

  // The buttons, the slider and the keys of the set of controls in use
  // (wo: 'einzeln' or 'paar'), kept within the run and before an open
  // question. A question in place of the step: the keyboard goes to it.
  gehe(z, { wo, wohin }) {
    if (!(wo === 'paar' ? paar(z) : einzeln(z)) || anzahl(z.modelle) === 0) return [z, []];
    const i = Math.max(0, Math.min(grenze(z), ziel(z, wohin)));
    if (i === z.position - 1) return [z, []];
    const neu = { ...z, position: i + 1 };
    const fragt = wo === 'einzeln' && offen(neu, neu.modelle[0], i);
    return [neu, [{ art: 'adresse' }, { art: 'fokus', wie: fragt ? 'frage' : null }]];
  },

  // "Abspielen": from the step shown (from the first if it is the last),
  // or pause.
  spiele(z) {
    if (!(einzeln(z) || paar(z)) || anzahl(z.modelle) < 2) return [z, []];
    if (z.spielt) return [{ ...z, spielt: false }, []];
    return [{ ...z, spielt: true, position: z.position >= anzahl(z.modelle) ? 1 : z.position }, [{ art: 'adresse' }]];
  },

  // The next step while playing; at the last one it stops.
  weiterSpielen(z) {
    if (!spieltWeiter(z)) return [z, []];
    const i = z.position;
    return [{ ...z, position: i + 1, spielt: i < anzahl(z.modelle) - 1 }, [{ art: 'adresse' }]];
  },

  tempo: (z, { tempo }) => [{ ...z, tempo: tempi.includes(tempo) ? tempo : z.tempo }, [{ art: 'adresse' }]],

  // "Alle Schritte" on or off.
  alle: (z) => [bereinigt({ ...z, ansicht: { ...z.ansicht, alle: !z.ansicht.alle } }), [{ art: 'adresse' }]],

  // "Selbst rechnen" on from the step shown (those before it are given),
  // or off; either way a fresh tally. The table would give the steps
  // away: it goes while asking.
  raten(z) {
    const an = !istAn(z);
    const neu = bereinigt({ ...z, modus: an ? 'raten' : 'ansehen', ansicht: { ...z.ansicht, alle: false } });
    return [frisch(neu, z.position - 1), [{ art: 'adresse' }]];
  },

  // An answer to the question of step index i (null: "Weiß nicht"); the
  // keyboard goes to the question while it is still open, else on.
  antwort(z, { i, antwort }) {
    const m = z.modelle[0];
    if (!m || !offen(z, m, i)) return [z, []];
    const neu = { ...z, antworten: mitAntwort(z, m, i, antwort) };
    return [neu, [{ art: 'fokus', wie: 'antwort' }]];
  },

  // "Noch einmal von vorn": a fresh tally from the first step.
  nochmal: (z) => [frisch({ ...z, position: 1 }, 0), [{ art: 'adresse' }, { art: 'fokus', wie: 'anfang' }]],

  // The exercises graded (a new attempt, its score told to a course
  // platform and a page around the frame), or their answers cleared; in a
  // lesson the score (punkte of the set) is kept as its progress.
  bewertet(z, { abgaben, bewertet = false, punkte = 0 }) {
    if (!bewertet) return [{ ...z, abgaben }, []];
    const neu = { ...z, abgaben, versuch: z.versuch + 1 };
    if (!z.lektion || z.lektion.nr === 0) return [neu, [{ art: 'melde' }]];
    return [{ ...neu, fortschritt: gewertet(z.fortschritt, z.lektion.nr, punkte, z.aufgabensatz.length) }, [{ art: 'melde' }, { art: 'speichere' }]];
  },

  // What the course platform made of a score: the connection as it stands.
  lernplattform: (z, { verbindung }) => [{ ...z, lernplattform: verbindung }, []],

  // The form: the first program, the one beside it (never the first
  // again), the line as typed.
  erstes(z, { programm: p }) {
    const zweites = z.formular.programme[1];
    return [{ ...z, formular: { ...z.formular, programme: zweites && zweites !== p ? [p, zweites] : [p] } }, []];
  },
  zweites(z, { programm: p }) {
    const erstes = z.formular.programme[0];
    return [{ ...z, formular: { ...z.formular, programme: p && p !== erstes ? [erstes, p] : [erstes] } }, []];
  },
  tippe: (z, { zeile }) => [{ ...z, formular: { ...z.formular, zeile } }, []],

  drucken: (z, { an }) => [{ ...z, druckt: an }, []],

  // Screen k of lesson nr (0: the path), as its run, its set or, for the
  // path, at once; the address follows with an entry of its own.
  lektion(z, { nr, bildschirm, eintrag = true }) {
    if (!z.lektionen) return [z, [{ art: 'lektionen', ziel: { lektion: { nr, bildschirm }, glossar: false }, eintrag }]];
    const ziel = lektionsZiel({ ...z, spielt: false, antworten: new Map(), kopie: null }, nr, bildschirm);
    if (ziel.modus === 'ueben') return uebergaenge.aufgabensatz(z, { ziel, eintrag });
    if (ziel.programme.length > 0) return uebergaenge.lauf(z, { ziel, eintrag });
    return [ziel, [{ art: 'adresse', neu: eintrag }, { art: 'fertig', nr: z.laufNr }]];
  },

  // A page without a run of its own: the glossary, or (neither lesson nor
  // glossary) the form with the run last shown, to look at.
  // The glossary comes with the lessons' script.
  ohneLauf(z, { ziel, eintrag = false }) {
    if (ziel.glossar && !z.lektionen) return [z, [{ art: 'lektionen', ziel, eintrag }]];
    const neu = bereinigt({ ...z, lektion: ziel.lektion, glossar: ziel.glossar, spielt: false, modus: 'ansehen',
      ansicht: { ...z.ansicht, alle: false, blatt: false } });
    return [neu, [{ art: 'adresse', neu: eintrag }, { art: 'fertig', nr: z.laufNr }]];
  },

  // The lessons' script is there: what was asked for with it follows.
  // The lesson an address named is found only now (an unknown one is the
  // path), and stands so while its run is made.
  lektionenGeladen(z, { lektionen, ziel, eintrag }) {
    const mit = { ...z, lektionen };
    if (ziel.glossar) return uebergaenge.ohneLauf(mit, { ziel, eintrag });
    const { nr, bildschirm } = ziel.lektion;
    return uebergaenge.lektion({ ...mit, lektion: lektionsZiel(mit, nr, bildschirm).lektion }, { nr, bildschirm, eintrag });
  },

  // Progress as the browser kept it, and cleared.
  fortschritt: (z, { fortschritt }) => [{ ...z, fortschritt }, []],
  loeschen: (z) => [{ ...z, fortschritt: geloescht() }, [{ art: 'speichere' }]],

  // "Link kopieren": the address of what is shown, for the clipboard; the
  // page says whether it got there (text: the whole address, for the
  // field where it is to be copied by hand).
  kopiere: (z) => [{ ...z, kopie: { adresse: adresse(z), text: null, kopiert: null } }, [{ art: 'kopiere', adresse: adresse(z) }]],
  kopiert(z, { adresse: a, text, kopiert }) {
    if (!z.kopie || z.kopie.adresse !== a) return [z, []];
    return [{ ...z, kopie: { adresse: a, text, kopiert } }, [{ art: 'fokus', wie: kopiert ? null : 'kopie' }]];
  },
};

// A lesson's screen that is shown is seen: kept as its progress.
function gesehenIn([neu, wirkungen]) {
  const l = neu.lektion;
  if (!l || l.nr === 0 || neu.wartet !== null) return [neu, wirkungen];
  const fortschritt = gesehen(neu.fortschritt, l.nr, l.bildschirm);
  if (fortschritt === neu.fortschritt) return [neu, wirkungen];
  return [{ ...neu, fortschritt }, [...wirkungen, { art: 'speichere' }]];
}

// The new state after the message n, and the effects it asks for. What
// "Link kopieren" said goes with the next change of what is shown.
export function aktualisiere(z, n) {
  const [neu, wirkungen] = gesehenIn(uebergaenge[n.art](z, n));
  const bleibt = n.art === 'kopiere' || n.art === 'kopiert' || neu === z || neu.kopie === null;
  return { zustand: bleibt ? neu : { ...neu, kopie: null }, wirkungen };
}

// A run from the form or an example, from its first step, in the mode and
// view the page is in.
export const ausFormular = (z, programme, zeile) =>
  bereinigt({ ...z, programme, zeile: liestEine(programme) ? zeile : '', position: 1 });
