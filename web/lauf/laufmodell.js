// The run model: what a run is, computed once when it arrives, for every
// view to read. Each step with the stacks and counters as they stood before
// it and as it leaves them, what it put on each stack and took off, which
// counters it changed; the run's result, the deepest each stack got, and
// which steps belong to which section of the work. The drawing, the table,
// the questions and the comparison only read it.
import { abschnitte, abschnittVon } from './programme.js';
import { wortNan, wortUnendlich, statusNormal, statusGleitkomma, stufeCalcAusdruck, regelNichtVerwendet } from '../fakten.js';

// Values are set apart from operators and brackets by their colour, and
// questions about a computed value are typed as a number.
export function istWert(text) {
  return /^-?[0-9]/.test(text) || text === wortNan || text === wortUnendlich;
}

// A stack of a step against what it held before (undefined: never shown):
// the row says how many entries the step took off its top (weg); the rest
// stayed, and above them everything is new. Comparing the lists instead
// would miss that 5 * 1 = 5 takes two entries off and puts one on.
function aenderung(vorher, stapel) {
  const alt = vorher || [];
  const gleich = Math.max(0, Math.min(alt.length - (stapel.weg || 0), stapel.eintraege.length));
  return {
    name: stapel.name,
    vorher: alt,
    eintraege: stapel.eintraege,
    gleich,
    neu: stapel.eintraege.slice(gleich),
    weg: alt.slice(gleich),
  };
}

// The row that names what a run left unused shows no stack: the stacks it
// names are drawn as they were left, so that the learner sees what stayed.
function uebrig(vorgang, stapel) {
  return [...stapel].filter(([name, e]) => e.length > 0 && vorgang.split(/[ ;]+/).includes(name + ':'))
    .map(([name, e]) => ({ name, vorher: e, eintraege: e, gleich: e.length, neu: [], weg: [] }));
}

// The top entry of a stack's list.
export const oben = (liste) => liste[liste.length - 1];

// The result of a run: the one entry that its last step, the end of the
// evaluation, took off the top of the stack it shows, after a normal end
// only (a fault may come after the evaluation took its result off the
// stack, before the program wrote it). A run that ends otherwise (a rejected
// line, a division by zero, an empty stack at the end) has none: null.
function ergebnis(schritte, status) {
  const letzter = schritte.filter((s) => !s.uebrig).pop();
  if (status !== statusNormal || !letzter || letzter.stufe !== stufeCalcAusdruck || letzter.stapel.length !== 1) return null;
  const a = letzter.stapel[0];
  return a.weg.length === 1 && a.neu.length === 0 ? a.weg[0] : null;
}

// The model of a run of programm on zeile; r is what lauf.js gives back.
// Each step: { roh: the program's row as written, stufe, abschnitt, vorher:
// { stapel: Map, zaehler: Map } of what each stack and counter held the last
// time a step showed it (a step that leaves one out does not empty it),
// stapel: the stacks the row shows with their change, zaehler: the counters
// it shows with their value before (alt, undefined if none), fehler: the
// row of the operation whose floating-point fault ended the run, always the
// last of a run with exit status 3 }.
export function laufModell(programm, zeile, r) {
  const stapel = new Map();
  const zaehler = new Map();
  const tiefe = new Map();
  let abschnitt = 0;
  const schritte = r.schritte.map((s, i) => {
    const vorher = { stapel: new Map(stapel), zaehler: new Map(zaehler) };
    // A stage of no known section counts to the section before it, and no
    // step goes back to an earlier section.
    abschnitt = Math.max(abschnitt, abschnittVon(s.stufe));
    const schritt = {
      roh: s,
      stufe: s.stufe,
      abschnitt,
      vorher,
      stapel: s.regel === regelNichtVerwendet && s.stapel.length === 0 ?
        uebrig(s.vorgang, stapel) : s.stapel.map((st) => aenderung(stapel.get(st.name), st)),
      uebrig: s.regel === regelNichtVerwendet,
      fehler: r.status === statusGleitkomma && i === r.schritte.length - 1,
      zaehler: s.zaehler.map((z) => ({ name: z.name, wert: z.wert, alt: zaehler.get(z.name) })),
    };
    for (const st of s.stapel) {
      stapel.set(st.name, st.eintraege);
      tiefe.set(st.name, Math.max(tiefe.get(st.name) || 0, st.eintraege.length));
    }
    for (const z of s.zaehler) zaehler.set(z.name, z.wert);
    return schritt;
  });
  return Object.freeze({
    programm,
    zeile,
    dialog: r.dialog,
    status: r.status,
    abbruch: r.abbruch,
    fehlt: r.fehlt || null,
    schritte,
    wert: ergebnis(schritte, r.status),
    // The deepest each stack got, in the order the run shows them.
    tiefen: [...tiefe],
    // The step indices of each section of the work.
    abschnitte: abschnitte.map((_, k) => schritte.flatMap((s, i) => (s.abschnitt === k ? [i] : []))),
  });
}
