// The exact value of a task's line, in fractions of whole numbers
// (BigInt, no floating point), for one use: to tell an answer that is the
// exact value apart from the program's digits where the two differ only
// because the program computes in single precision. The verdict still
// rests on the program: the exact value counts only where the program's
// output lies within what the roundings of single precision can add to it, so
// a line this file reads otherwise than the program does gives no second
// answer, only the program's own.

// A fraction is [zaehler, nenner], nenner > 0, in lowest terms.
const ggt = (a, b) => {
  a = a < 0n ? -a : a;
  b = b < 0n ? -b : b;
  while (b) [a, b] = [b, a % b];
  return a;
};
function bruch(p, q) {
  if (q < 0n) [p, q] = [-p, -q];
  const g = ggt(p, q) || 1n;
  return [p / g, q / g];
}
const plus = ([a, b], [c, d]) => bruch(a * d + c * b, b * d);
const minus = ([a, b], [c, d]) => bruch(a * d - c * b, b * d);
const mal = ([a, b], [c, d]) => bruch(a * c, b * d);
const durch = ([a, b], [c, d]) => bruch(a * d, b * c);
const betrag = ([a, b]) => [a < 0n ? -a : a, b];
// Whether x <= y.
const hoechstens = ([a, b], [c, d]) => a * d <= c * b;
const zehnHoch = (n) => (n >= 0 ? [10n ** BigInt(n), 1n] : [1n, 10n ** BigInt(-n)]);
const zweiHoch = (n) => (n >= 0 ? [2n ** BigInt(n), 1n] : [1n, 2n ** BigInt(-n)]);

// A number as written ("-17.933332", "1.5e-07", "3,1"), exactly; null
// where the text is no number.
export function ausText(text) {
  const m = /^([+-]?)([0-9]*)(?:\.([0-9]*))?(?:e([+-]?[0-9]+))?$/i.exec(text);
  if (!m || (m[2] + (m[3] || '')) === '') return null;
  const nach = m[3] || '';
  const x = mal(bruch(BigInt(m[2] + nach), 10n ** BigInt(nach.length)), zehnHoch(Number(m[4] || 0)));
  return m[1] === '-' ? [-x[0], x[1]] : x;
}

// The places after the point a number as written has (before its
// exponent).
export const stellenVon = (text) => ((text.split(/e/i)[0].split('.')[1]) || '').length;

// Single precision rounds each value it stores to the nearest float: the
// error of one rounding is at most u = 2^-24 of the value stored.
const u = [1n, 2n ** 24n];

// A value the program computes, next to its exact value x: e bounds how far
// the program's float can lie from x, from the roundings on the way (each
// number literal once, each operation's result once). The bounds are the
// usual ones of an error analysis, with every term kept, so that they hold
// for any line and not just on average.
// A result of exact operands that a float holds is stored exactly.
const gerundetMit = (x, e) => (e[0] === 0n && alsFloatGenau(x) ? { x, e } : { x, e: plus(e, mal(u, plus(betrag(x), e))) });
const literal = (x) => ({ x, e: mal(u, betrag(x)) });
function verknuepft(op, a, b) {
  if (op === '+' || op === '-') return gerundetMit(op === '+' ? plus(a.x, b.x) : minus(a.x, b.x), plus(a.e, b.e));
  if (op === '*') {
    return gerundetMit(mal(a.x, b.x), plus(plus(mal(betrag(a.x), b.e), mal(betrag(b.x), a.e)), mal(a.e, b.e)));
  }
  // A divisor whose float may be 0 has no bound: then no exact value.
  const rest = minus(betrag(b.x), b.e);
  if (rest[0] <= 0n) return null;
  const q = durch(a.x, b.x);
  return gerundetMit(q, durch(plus(a.e, mal(betrag(q), b.e)), rest));
}

// The value of a line of numbers, + - * / with the usual ranks, left to
// right among equal ones, brackets and a factorial after a number or a
// bracket, with every value the line computes with on the way (werte: its
// numbers and each partial result, in the order computed; zahlen: its
// numbers alone) and fehler, how far the program's float of it may lie from
// it; null for anything else (a word, a sign before a number, a division
// by zero or by a value whose float may be zero, a factorial of no small
// whole number or of one the program may hold inexactly).
export function wertDerZeile(zeile) {
  let i = 0;
  const werte = [];
  const zahlen = [];
  const merke = (v) => {
    if (v) werte.push(v.x);
    return v;
  };
  const ausdruck = () => {
    let v = term();
    while (v && (zeile[i] === '+' || zeile[i] === '-')) {
      const op = zeile[i++];
      const w = term();
      if (!w) return null;
      v = merke(verknuepft(op, v, w));
    }
    return v;
  };
  const term = () => {
    let v = faktor();
    while (v && (zeile[i] === '*' || zeile[i] === '/')) {
      const op = zeile[i++];
      const w = faktor();
      if (!w || (op === '/' && w.x[0] === 0n)) return null;
      v = merke(verknuepft(op, v, w));
    }
    return v;
  };
  // fak multiplies in floats: from 2 on each product is rounded once.
  const faktor = () => {
    let v = einfach();
    while (v && zeile[i] === '!') {
      i++;
      if (v.x[1] !== 1n || v.x[0] < 0n || v.x[0] > 34n || v.e[0] !== 0n) return null;
      let f = { x: [1n, 1n], e: [0n, 1n] };
      for (let k = 2n; k <= v.x[0]; k++) f = verknuepft('*', f, { x: [k, 1n], e: [0n, 1n] });
      v = merke(f);
    }
    return v;
  };
  const einfach = () => {
    if (zeile[i] === '(') {
      i++;
      const v = ausdruck();
      if (!v || zeile[i] !== ')') return null;
      i++;
      return v;
    }
    const m = /^[0-9]+(\.[0-9]+)?/.exec(zeile.slice(i));
    if (!m) return null;
    i += m[0].length;
    const x = ausText(m[0]);
    zahlen.push(x);
    return merke(alsFloatGenau(x) ? { x, e: [0n, 1n] } : literal(x));
  };
  const v = ausdruck();
  return v && i === zeile.length ? { wert: v.x, werte, zahlen, fehler: v.e } : null;
}

const bits = (n) => (n === 0n ? 0 : n.toString(2).length);

// Whether a float holds x exactly: a fraction of a power of two whose
// odd part needs no more than 24 bits.
export function alsFloatGenau(x) {
  let [p, q] = betrag(x);
  if (p === 0n) return true;
  if ((q & (q - 1n)) !== 0n) return false;
  while ((p & 1n) === 0n) p >>= 1n;
  return bits(p) <= 24;
}

// Whether the digits the program wrote, as its default float format
// gives them (six places or seven digits, rounded), differ from the exact
// value of the line only as single precision can: by half a unit of the
// last written place, and no more than the roundings on the way can add
// (fehler).
export function nurEinfacheGenauigkeit(geschrieben, { wert, fehler }) {
  const d = ausText(geschrieben);
  if (!d) return false;
  const wissenschaftlich = /e([+-][0-9]+)$/i.exec(geschrieben);
  const halbeStelle = mal([1n, 2n], zehnHoch(wissenschaftlich ? Number(wissenschaftlich[1]) - 6 : -6));
  return hoechstens(betrag(minus(d, wert)), plus(halbeStelle, fehler));
}

// x rounded half up in its magnitude to n places, as a fraction.
function gerundet(x, n) {
  const [p, q] = betrag(x);
  const s = 10n ** BigInt(n);
  const r = (2n * p * s + q) / (2n * q);
  return [x[0] < 0n ? -r : r, s];
}

// x as the program's default float format writes a value: fixed with six
// places from 0.0001 up to 2^24, else scientific with six; trailing zeros
// and a bare point left out.
export function imProgrammFormat(x) {
  if (x[0] === 0n) return '0';
  const zeichen = x[0] < 0n ? '-' : '';
  const b = betrag(x);
  const ohneNullen = (ganz, nach) => (nach.replace(/0+$/, '') ? `${ganz}.${nach.replace(/0+$/, '')}` : ganz);
  if (hoechstens(mal([1n, 1n], zehnHoch(-4)), b) && !hoechstens(zweiHoch(24), b)) {
    const [r] = gerundet(b, 6);
    const t = r.toString().padStart(7, '0');
    return zeichen + ohneNullen(t.slice(0, -6), t.slice(-6));
  }
  let e = b[0].toString().length - b[1].toString().length;
  if (!hoechstens(zehnHoch(e), b)) e--;
  let [m] = gerundet(durch(b, zehnHoch(e)), 6);
  if (m >= 10000000n) {
    m /= 10n;
    e++;
  }
  const t = m.toString();
  return `${zeichen}${ohneNullen(t[0], t.slice(1))}e${e < 0 ? '-' : '+'}${String(Math.abs(e)).padStart(2, '0')}`;
}

// x for a reader, with a decimal comma, apart from the program's digits
// beside it: all its places where it has few, else eight, cut, and "…".
export function lesbar(x) {
  const [p, q] = betrag(x);
  const ganz = p / q;
  let rest = p % q;
  let nach = '';
  while (rest !== 0n && nach.length < 8) {
    rest *= 10n;
    nach += (rest / q).toString();
    rest %= q;
  }
  return (x[0] < 0n ? '-' : '') + ganz.toString() + (nach ? ',' + nach : '') + (rest !== 0n ? '…' : '');
}
