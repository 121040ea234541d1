// The page's state in one object, and the address as its serialisation:
// ?programm=a[,b]&zeile=...&schritt=...&modus=raten&tempo=2&ansicht=kompakt,alle
// names the run shown (one program or two on one line), its step (with two,
// the tick), the mode and the view, so that a run can be handed on as a
// link: to a step for a question, to the table for a handout, to a run to
// predict, or into a course page as a compact frame. Each view of the page
// is drawn from this object alone. A value the page does not know is left
// out and its default taken; what cannot go together is taken apart here.
// The learner's answers belong to the state but not to a link.
// &modus=ueben&aufgabe=postfix&stufe=2&saat=4711&anzahl=10 names a set of
// exercises (ansicht=blatt: as a worksheet), &bestehen=60 the share in
// percent that passes it in a course platform; &fest=1 locks the line or
// the set, for a course page that hands out one.
import { arten, hoechstens, stufen } from './ueben/generator.js';
import { programm, liestZeile, zeilenLaenge } from './lauf/programme.js';

const modi = Object.freeze(['ansehen', 'raten', 'ueben']);
// The share of a set, in percent, that passes it where no other is named.
export const grundBestehen = 50;
const groessteSaat = 999999999;

// The speeds "Abspielen" offers, in steps a second, and the one it starts at.
export const tempi = Object.freeze([0.5, 1, 2, 3, 4]);
export const grundTempo = 1;

export function grundzustand() {
  return {
    programme: [],     // the programs of the run, one or two
    zeile: '',         // the line they read
    schritt: 1,        // the step shown (1-based), or with two the tick
    modus: 'ansehen',  // 'raten': "Selbst rechnen"
    ansicht: { kompakt: false, alle: false, blatt: false },  // a frame's view; the table of all steps; the worksheet
    antworten: new Map(),  // "Selbst rechnen": step index -> { antwort, richtig }
    ratenAb: 0,        // the step index from which it asks; those before it are given
    // The set of exercises: its kind ('' a mix), level, seed (null: none
    // drawn yet), size and pass mark in percent.
    ueben: { aufgabe: '', stufe: 1, saat: null, anzahl: 10, bestehen: grundBestehen },
    versuch: 0,        // how often the set was graded on this page
    lernplattform: null, // the course platform the page runs in (lernplattform/verbindung.js), never in a link
    fest: false,       // no field to change the line or the set
    tempo: grundTempo, // "Abspielen": steps a second
    spielt: false,     // whether it plays now; never in a link
  };
}

export const liestEine = (programme) => programme.some(liestZeile);

// What one program, or none, may combine: asking and the table are for
// one program, and the table would give the answers away.
// The exercises stand alone: they name no run.
export function bereinigt(z) {
  const ueben = z.modus === 'ueben';
  const eins = z.programme.length === 1;
  const modus = ueben || (eins && modi.includes(z.modus)) ? z.modus : 'ansehen';
  return {
    ...z,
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
  const stufe = Number(werte.get('stufe'));
  const saat = werte.get('saat') || '';
  const anzahl = Number(werte.get('anzahl'));
  const bestehen = werte.get('bestehen') || '';
  const ganz = (text) => /^[0-9]{1,9}$/.test(text);
  return {
    aufgabe: arten.includes(aufgabe) ? aufgabe : g.aufgabe,
    stufe: stufen.includes(stufe) && ganz(werte.get('stufe')) ? stufe : g.stufe,
    saat: ganz(saat) && Number(saat) <= groessteSaat ? Number(saat) : null,
    anzahl: ganz(werte.get('anzahl') || '') && anzahl >= 1 && anzahl <= hoechstens ? anzahl : g.anzahl,
    bestehen: /^[0-9]{1,3}$/.test(bestehen) && Number(bestehen) <= 100 ? Number(bestehen) : g.bestehen,
  };
}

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
    schritt: /^[+-]?[0-9]+$/.test(schritt) ? Number(schritt) : 1,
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
  if (z.modus === 'ueben') {
    const u = z.ueben;
    a = '?modus=ueben' + (u.aufgabe ? '&aufgabe=' + u.aufgabe : '') + `&stufe=${u.stufe}&saat=${u.saat}&anzahl=${u.anzahl}` +
      (u.bestehen !== grundBestehen ? `&bestehen=${u.bestehen}` : '');
  } else {
    a = '?programm=' + z.programme.join(',');
    if (liestEine(z.programme)) a += '&zeile=' + encodeURIComponent(z.zeile);
    if (z.schritt > 1) a += '&schritt=' + z.schritt;
    if (z.modus !== 'ansehen') a += '&modus=' + z.modus;
    if (z.tempo !== grundTempo) a += '&tempo=' + z.tempo;
  }
  const ansicht = [z.ansicht.kompakt && 'kompakt', z.ansicht.alle && 'alle', z.ansicht.blatt && 'blatt'].filter(Boolean);
  if (ansicht.length > 0) a += '&ansicht=' + ansicht.join(',');
  if (z.fest) a += '&fest=1';
  return a;
}

// Whether two states show the same run (and so need no new one).
export const gleicherLauf = (a, b) => a.programme.join(',') === b.programme.join(',') && a.zeile === b.zeile;
