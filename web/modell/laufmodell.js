// The run model: what a run is, computed once when it arrives, for every
// view to read. Each step with the stacks and counters as they stood before
// it and as it leaves them, what it put on each stack and took off, which
// counters it changed; the run's result, the deepest each stack got, and
// which steps belong to which section of the work. The drawing, the table,
// the questions and the comparison only read it.
import { abschnitte, abschnittVon } from './programme.js';
import {
  wortNan, wortUnendlich, statusNormal, statusGleitkomma, stufeCalcAusdruck, stufeCheckAusdruck, regelNichtVerwendet,
  regelOperandFehlt, regelDurchNull, regelAnzahlen,
} from '../fakten.js';
import { wertStapel } from './stapelnamen.js';

// Values are set apart from operators and brackets by their colour, and
// questions about a computed value are typed as a number.
export function istWert(text) {
  return /^-?[0-9]/.test(text) || text === wortNan || text === wortUnendlich;
}

// A stack of a step against what it held before (undefined: never shown):
// the row says how many entries the step took off its top (weg); the rest
// stayed, and above them everything is new. Comparing the lists instead
// would miss that 5 * 1 = 5 takes two entries off and puts one on. fehlt:
// the operands the step lacked on this stack (see mitFehlenden).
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
    fehlt: 0,
  };
}

// The row that names what a run left unused shows no stack: the stacks it
// names are drawn as they were left, so that the learner sees what stayed.
function uebrig(rest, stapel) {
  const namen = rest.stapel.map((a) => a.name);
  return [...stapel].filter(([name, e]) => e.length > 0 && namen.includes(name))
    .map(([name, e]) => ({ name, vorher: e, eintraege: e, gleich: e.length, neu: [], weg: [], fehlt: 0 }));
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

// The operands an operator found missing and counted as 0, on its value
// stack: where the row says so by its rule (or divides by 0, which keeps
// its own rule), as many as it says it supplied (ergaenzt). The missing
// ones are the first: the stack gives its top as the right operand and
// then runs dry.
function mitFehlenden(s, stapel) {
  if (s.regel !== regelOperandFehlt && s.regel !== regelDurchNull) return stapel;
  return stapel.map((a) => (wertStapel.includes(a.name) ? { ...a, fehlt: s.ergaenzt } : a));
}

// What a run that came to a result left aside: the entries its leftover
// row carries (nicht_verwendet: each stack with its entries, each group of
// characters a stage passed over), and the warning of a check that let the
// line go on (direktrech counts numbers and operators and only warns), in
// the words of its reason. null: nothing.
function vorbehalt(schritte) {
  const rest = schritte.find((s) => s.uebrig);
  const warnung = schritte.find((s) => s.stufe === stufeCheckAusdruck && s.roh.regel === regelAnzahlen && s.roh.warnung);
  if (!rest && !warnung) return null;
  const daten = rest ? rest.roh.nicht_verwendet : { stapel: [], uebergangen: [] };
  const unbenutzt = daten.stapel.flatMap((a) => a.eintraege.map((text) => ({ stapel: a.name, text })));
  const uebergangen = daten.uebergangen.map((u) => u.zeichen);
  return { unbenutzt, uebergangen, warnung: warnung ? warnung.roh.grund || warnung.roh.vorgang : null };
}

// Whether a run may need help beside it (modell/hilfe.js, in a script of
// its own): it came to no result, or stands on something, or a row warns
// or supplied an operand. A run that went clean needs none.
export const brauchtHilfe = (m) => m.programm !== 'postrech' &&
  (m.wert === null || m.vorbehalt !== null || m.schritte.some((s) => s.roh.warnung || s.roh.regel === regelOperandFehlt));

// The model of a run of programm on zeile; r is what lauf.js gives back.
// Each step: { roh: the program's row as written, stufe, abschnitt, vorher:
// { stapel: Map of what each stack held the last time a step showed it (a
// step that leaves one out does not empty it), zaehler: Map of the counters
// of the row before, none if it shows none }, stapel: the stacks the row
// shows with their change, zaehler: the counters it shows with their value
// in the row before (alt, undefined if that row shows none: the drawing
// never compares a counter with an older row's) and the value the last row
// that showed it gave (zuvor, for what a step did to it), fehler: the row of the operation whose
// floating-point fault ended the run, always the last of a run with exit
// status 3 }.
export function laufModell(programm, zeile, r) {
  const stapel = new Map();
  let zaehler = new Map();
  const zuletzt = new Map();
  const tiefe = new Map();
  let abschnitt = 0;
  const schritte = r.schritte.map((s, i) => {
    const vorher = { stapel: new Map(stapel), zaehler: new Map(zaehler) };
    // A stage of no known section counts to the section before it, and no
    // step goes back to an earlier section.
    abschnitt = Math.max(abschnitt, abschnittVon(s.stufe));
    const gezeigt = s.regel === regelNichtVerwendet && s.stapel.length === 0 ?
      uebrig(s.nicht_verwendet, stapel) : mitFehlenden(s, s.stapel.map((st) => aenderung(stapel.get(st.name), st)));
    const schritt = {
      roh: s,
      stufe: s.stufe,
      abschnitt,
      vorher,
      stapel: gezeigt,
      uebrig: s.regel === regelNichtVerwendet,
      fehler: r.status === statusGleitkomma && i === r.schritte.length - 1,
      zaehler: s.zaehler.map((z) => ({ name: z.name, wert: z.wert, alt: zaehler.get(z.name), zuvor: zuletzt.get(z.name) })),
    };
    for (const st of s.stapel) {
      stapel.set(st.name, st.eintraege);
      tiefe.set(st.name, Math.max(tiefe.get(st.name) || 0, st.eintraege.length));
    }
    zaehler = new Map(s.zaehler.map((z) => [z.name, z.wert]));
    for (const z of s.zaehler) zuletzt.set(z.name, z.wert);
    return schritt;
  });
  return Object.freeze({
    programm,
    zeile,
    dialog: r.dialog,
    status: r.status,
    abbruch: r.abbruch,
    fehlt: r.fehlt || null,
    beschaedigt: r.beschaedigt || null,
    schritte,
    wert: ergebnis(schritte, r.status),
    vorbehalt: ergebnis(schritte, r.status) === null ? null : vorbehalt(schritte),
    // The deepest each stack got, in the order the run shows them.
    tiefen: [...tiefe],
    // The step indices of each section of the work.
    abschnitte: abschnitte.map((_, k) => schritte.flatMap((s, i) => (s.abschnitt === k ? [i] : []))),
  });
}
