// The page's state in one object, and the address as its serialisation:
// ?programm=a[,b]&zeile=...&schritt=...&modus=raten&tempo=2&ansicht=kompakt,alle
// names the run shown (one program or two on one line), its step (with two,
// the tick), the mode and the view, so that a run can be handed on as a
// link: to a step for a question, to the table for a handout, to a run to
// predict, or into a course page as a compact frame. Each view of the page
// is drawn from this object alone. A value the page does not know is left
// out and its default taken; what cannot go together is taken apart here.
// The learner's answers belong to the state but not to a link.
import { programm, liestZeile, zeilenLaenge } from './programme.js';

const modi = Object.freeze(['ansehen', 'raten']);

// The speeds "Abspielen" offers, in steps a second, and the one it starts at.
export const tempi = Object.freeze([0.5, 1, 2, 3, 4]);
export const grundTempo = 1;

export function grundzustand() {
  return {
    programme: [],     // the programs of the run, one or two
    zeile: '',         // the line they read
    schritt: 1,        // the step shown (1-based), or with two the tick
    modus: 'ansehen',  // 'raten': "Selbst rechnen"
    ansicht: { kompakt: false, alle: false },  // a frame's view; the table of all steps
    antworten: new Map(),  // "Selbst rechnen": step index -> { antwort, richtig }
    ratenAb: 0,        // the step index from which it asks; those before it are given
    tempo: grundTempo, // "Abspielen": steps a second
    spielt: false,     // whether it plays now; never in a link
  };
}

export const liestEine = (programme) => programme.some(liestZeile);

// What one program, or none, may combine: asking and the table are for
// one program, and the table would give the answers away.
export function bereinigt(z) {
  const eins = z.programme.length === 1;
  const modus = eins && modi.includes(z.modus) ? z.modus : 'ansehen';
  return {
    ...z,
    zeile: liestEine(z.programme) ? z.zeile : '',
    modus,
    ansicht: { kompakt: z.ansicht.kompakt, alle: eins && modus === 'ansehen' && z.ansicht.alle },
  };
}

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
    ansicht: { kompakt: ansicht.includes('kompakt'), alle: ansicht.includes('alle') },
  });
}

// The address of a state. Step 1, the steps shown to look at and the full
// page are what a bare link shows.
export function adresse(z) {
  let a = '?programm=' + z.programme.join(',');
  if (liestEine(z.programme)) a += '&zeile=' + encodeURIComponent(z.zeile);
  if (z.schritt > 1) a += '&schritt=' + z.schritt;
  if (z.modus !== 'ansehen') a += '&modus=' + z.modus;
  if (z.tempo !== grundTempo) a += '&tempo=' + z.tempo;
  const ansicht = [z.ansicht.kompakt && 'kompakt', z.ansicht.alle && 'alle'].filter(Boolean);
  if (ansicht.length > 0) a += '&ansicht=' + ansicht.join(',');
  return a;
}

// Whether two states show the same run (and so need no new one).
export const gleicherLauf = (a, b) => a.programme.join(',') === b.programme.join(',') && a.zeile === b.zeile;
