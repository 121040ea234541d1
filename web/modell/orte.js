// Where a run's rows stand in the line as the program read it (the text of
// its checks, byte for byte): the later stages read texts of their own
// (infrech's and funkrech's evaluation the postfix text, direktrech's
// the text without blanks and without an enclosing pair), and a place in
// them is led back to the line through the rows alone. So a help can light
// in the line what a message is about, as the steps light a token.
import {
  stapelAusdr, stapelOp, stapelOt, stufeCalcAusdruck, stufeCnvAusdruck, stufeCheckAusdruck, stufeEntferneKlammer, stufeFormatString, stufeParse,
} from '../fakten.js';

const ort = (e) => (e && Number.isInteger(e.von) && Number.isInteger(e.bis) ? { von: e.von, bis: e.bis } : null);

// The line as the checks read it, or null where no row reads it.
export function gelesenerText(m) {
  const r = m.schritte.find((s) => s.stufe === stufeCheckAusdruck && s.roh.eingabe);
  return r ? r.roh.eingabe.text : null;
}

// direktrech: each place of the text its later stages read, as a place
// in the line: the blanks that format_string took out, and the pair that
// entferne_klammer took off, put back. one_step reads no token: the
// operator it applies is the one on top of ot, read where it began to wait.
function direktrechOrte(m, text) {
  const ohneLeer = [...text].flatMap((c, i) => (c === ' ' ? [] : [i]));
  const aussen = m.schritte.some((s) => s.stufe === stufeEntferneKlammer);
  const geformt = m.schritte.some((s) => s.stufe === stufeFormatString);
  const zuZeile = (i) => ohneLeer[i + (aussen ? 1 : 0)];
  const inZeile = (o) => {
    if (!o || !geformt) return o;
    const von = zuZeile(o.von);
    const bis = zuZeile(o.bis - 1);
    return von === undefined || bis === undefined ? null : { von, bis: bis + 1 };
  };
  const wartend = [];
  const angewandt = new Map();
  m.schritte.forEach((s, i) => {
    const ot = s.stapel.find((a) => a.name === stapelOt);
    if (!ot) return;
    if (ot.neu.length > 0) wartend.push(ort(s.roh.eingabe));
    if (ot.weg.length > 0) angewandt.set(i, wartend.pop() || null);
  });
  return {
    bei: (e, i) => inZeile(angewandt.has(i) ? angewandt.get(i) : ort(e)),
    imText: (von, laenge) => inZeile({ von, bis: von + laenge }),
  };
}

// infrech and funkrech: the conversion reads the line; the evaluation
// reads the postfix sequence, whose k-th element is what the k-th row of
// the conversion wrote (a number, a constant, or the operator a ')'
// released, which came from the row where it began to wait), and whose
// k-th token the evaluation's k-th row about a token reads.
function infixOrte(m) {
  const wartend = [];
  const folge = [];
  const liegen = [];
  for (const s of m.schritte) {
    if (s.stufe !== stufeCnvAusdruck) continue;
    const r = s.roh;
    const op = s.stapel.find((a) => a.name === stapelOp);
    if (op && op.neu.length > 0 && ort(r.eingabe)) wartend.push({ token: r.token, ...ort(r.eingabe) });
    if (op && op.weg.length > 0 && wartend.length > 0) folge.push(wartend.pop());
    else if (s.stapel.some((a) => a.name === stapelAusdr && a.neu.length > 0 && a.weg.length === 0) && ort(r.eingabe)) folge.push(ort(r.eingabe));
  }
  liegen.push(...wartend);
  const auswertung = m.schritte.map((s, i) => [s, i]).filter(([s]) => s.stufe === stufeCalcAusdruck && ort(s.roh.eingabe));
  const bei = (e, i) => {
    const k = auswertung.findIndex(([, j]) => j === i);
    return k < 0 ? ort(e) : folge[k] ? { von: folge[k].von, bis: folge[k].bis } : null;
  };
  return { bei, liegen, imText: (von, laenge) => ({ von, bis: von + laenge }) };
}

const cache = new WeakMap();
function orteVon(m) {
  if (!cache.has(m)) {
    const text = gelesenerText(m);
    cache.set(m, text === null ? null : m.programm === 'direktrech' ? { text, ...direktrechOrte(m, text), liegen: [] } : { text, ...infixOrte(m) });
  }
  return cache.get(m);
}

// Where row i's token stands in the line, { von, bis }, or null.
export function ortInZeile(m, i) {
  const o = orteVon(m);
  const s = m.schritte[i];
  if (!o || !s) return null;
  if (s.stufe === stufeCheckAusdruck || (s.stufe === stufeCnvAusdruck && m.programm !== 'direktrech')) return ort(s.roh.eingabe);
  return o.bei(s.roh.eingabe, i);
}

// The operators and functions infrech's or funkrech's conversion left
// waiting on op, no ')' having released them: { token, von, bis } each.
export const liegenGeblieben = (m) => (orteVon(m) ? orteVon(m).liegen : []);

// The characters a stage passed over, as its leftover row names them,
// each with its place in the line: { zeichen, von, bis }.
export function uebergangen(m) {
  const o = orteVon(m);
  const rest = m.schritte.find((s) => s.uebrig);
  if (!o || !rest) return [];
  const direkt = m.programm === 'direktrech';
  return rest.roh.nicht_verwendet.uebergangen.map((u) => {
    const p = direkt && m.schritte.some((s) => s.stufe === stufeParse) ? o.imText(u.von, u.zeichen.length) : { von: u.von, bis: u.von + u.zeichen.length };
    return { zeichen: u.zeichen, ...(p || { von: null, bis: null }) };
  });
}
