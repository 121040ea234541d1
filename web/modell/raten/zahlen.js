// The numbers a learner types, for "Selbst rechnen"'s questions and the
// exercises alike: which text is a number, when it counts as an entry, and
// the rule in words. The page keeps these for the exercises' form and a
// question's field; the questions themselves come with their own script.
import { nachkommastellen, wortNan, wortUnendlich } from '../../fakten.js';

// The rule for a typed number, in the words both the steps' questions and
// the exercises give it; on paper a number is written.
const rundung = (verb) => `Du darfst runden. Hat das Ergebnis Stellen nach dem Komma, ${verb} mindestens eine.`;
export const rundungsHinweis = rundung('tippe');
export const rundungsHinweisAufPapier = rundung('schreibe');

// A typed number is right if it is the entry as written, or the entry
// rounded to the places typed, with one at least where the entry has
// them: 0.7 or 0.67 for 0.666667, not 1; 20 or 20.0 for 20, not 20.4;
// written with more places than the programs write (nachkommastellen),
// more exact than the entry, it counts where it rounds to it there:
// 15.8000002 for 15.8, -2.6666667 for -2.666667, not 15.8000009;
// to a millionth of it where either is written with an exponent. A comma
// counts as the point, and the minus sign (U+2212) that phones and copied
// text give as the minus. genau, where given, is a second value that
// counts alike: the exact value of a line ([zaehler, nenner], BigInt),
// for a result that single precision alone sets apart from it. The
// numbers are compared as the decimals they are written as, exactly.
const zahlMuster = /^([+-]?)(?:([0-9]+)\.?([0-9]*)|\.([0-9]+))(?:e([+-]?[0-9]+))?$/i;
const alsZahlText = (getippt) => String(getippt).trim().replace(',', '.').replace(/\u2212/g, '-');

// Whether a text typed is a number at all, in the forms passtZahl reads
// (a comma for the point, the minus sign), or a word of the programs for a
// value that has none: letters are no answer to a number's question.
export function istZahlText(getippt) {
  const t = alsZahlText(getippt);
  return zahlMuster.test(t) || [wortNan, wortUnendlich].some((w) => t.replace(/^-/, '').toLowerCase() === w.toLowerCase());
}

export function passtZahl(getippt, eintrag, genau = null) {
  const t = alsZahlText(getippt);
  if (t.toLowerCase() === eintrag.toLowerCase()) return true;
  const lies = (s) => {
    const m = zahlMuster.exec(s);
    // An exponent beyond any float's would only make the number huge.
    if (!m || Math.abs(Number(m[5] || 0)) > 99) return null;
    const nach = m[3] ?? m[4];
    const e = BigInt(m[5] || 0) - BigInt(nach.length);
    let p = BigInt((m[2] || '') + nach) * (e > 0n ? 10n ** e : 1n);
    if (m[1] === '-') p = -p;
    return { p, q: e < 0n ? 10n ** -e : 1n, stellen: nach.length, hoch: m[5] !== undefined };
  };
  const x = lies(t);
  const w = lies(eintrag);
  if (!x || !w) return false;
  const abs = (n) => (n < 0n ? -n : n);
  // x against the value p/q, which has places where mitStellen, known to
  // bis places (the entry's: a program's text).
  const passt = (p, q, mitStellen, bis = Infinity) => {
    const abstand = abs(x.p * q - p * x.q);  // |x - p/q| times x.q * q
    if (x.hoch || w.hoch) return abstand * 1000000n <= abs(p) * x.q;
    if (mitStellen && x.stellen === 0) return false;
    return 2n * 10n ** BigInt(Math.min(x.stellen, bis)) * abstand <= x.q * q;
  };
  return passt(w.p, w.q, w.stellen > 0, nachkommastellen) || (genau !== null && passt(genau[0], genau[1], genau[1] !== 1n));
}
