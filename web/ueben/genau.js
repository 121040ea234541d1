// The exact value of a task's line, in fractions of whole numbers
// (BigInt, no floating point), for one use: to tell an answer that is the
// exact value apart from the program's digits where the two differ only
// because the program computes in single precision. The verdict still
// rests on the program: the exact value counts only where the program's
// output lies within a few units in the last place of a float of it, so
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

const fakultaet = (n) => {
  let f = 1n;
  for (let i = 2n; i <= n; i++) f *= i;
  return f;
};

// The value of a line of numbers, + - * / with the usual ranks, left to
// right among equal ones, brackets and a factorial after a number or a
// bracket, with every value the line computes with on the way (werte: its
// numbers and each partial result, in the order computed; zahlen: its
// numbers alone); null for anything else (a word, a
// sign before a number, a division by zero, a factorial of no small whole
// number).
export function wertDerZeile(zeile) {
  let i = 0;
  const werte = [];
  const zahlen = [];
  const merke = (x) => {
    werte.push(x);
    return x;
  };
  const ausdruck = () => {
    let x = term();
    while (x && (zeile[i] === '+' || zeile[i] === '-')) {
      const op = zeile[i++];
      const y = term();
      if (!y) return null;
      x = merke(op === '+' ? plus(x, y) : minus(x, y));
    }
    return x;
  };
  const term = () => {
    let x = faktor();
    while (x && (zeile[i] === '*' || zeile[i] === '/')) {
      const op = zeile[i++];
      const y = faktor();
      if (!y || (op === '/' && y[0] === 0n)) return null;
      x = merke(op === '*' ? mal(x, y) : durch(x, y));
    }
    return x;
  };
  const faktor = () => {
    let x = einfach();
    while (x && zeile[i] === '!') {
      i++;
      if (x[1] !== 1n || x[0] < 0n || x[0] > 34n) return null;
      x = merke([fakultaet(x[0]), 1n]);
    }
    return x;
  };
  const einfach = () => {
    if (zeile[i] === '(') {
      i++;
      const x = ausdruck();
      if (!x || zeile[i] !== ')') return null;
      i++;
      return x;
    }
    const m = /^[0-9]+(\.[0-9]+)?/.exec(zeile.slice(i));
    if (!m) return null;
    i += m[0].length;
    zahlen.push(ausText(m[0]));
    return merke(ausText(m[0]));
  };
  const wert = ausdruck();
  return wert && i === zeile.length ? { wert, werte, zahlen } : null;
}

const bits = (n) => (n === 0n ? 0 : n.toString(2).length);

// The exponent e of 2^e <= |x| < 2^(e+1), for x not 0.
function exponent(x) {
  const [p, q] = betrag(x);
  let e = bits(p) - bits(q);
  if (!hoechstens(zweiHoch(e), [p, q])) e--;
  return e;
}

// One unit in the last place of a float of the size of x (24 bits of
// significand).
const ulp = (x) => zweiHoch(exponent(x) - 23);

// Whether a float holds x exactly: a fraction of a power of two whose
// odd part needs no more than 24 bits.
export function alsFloatGenau(x) {
  let [p, q] = betrag(x);
  if (p === 0n) return true;
  if ((q & (q - 1n)) !== 0n) return false;
  while ((p & 1n) === 0n) p >>= 1n;
  return bits(p) <= 24;
}

// How far a float's computation may stray and still count as the line's
// value: this many units in the last place of the largest value the line
// computes with. Each rounding in a line of four operators adds at most
// half a unit of a value no larger than that.
const ulpsHoechstens = 4;

// Whether the digits the program wrote, as its default float format
// gives them (six places or seven digits, rounded), differ from the exact
// value v of the line only as single precision can: by half a unit of the
// last written place, and a few units in the last place of a float.
export function nurEinfacheGenauigkeit(geschrieben, { wert, werte }) {
  const d = ausText(geschrieben);
  if (!d) return false;
  const wissenschaftlich = /e([+-][0-9]+)$/i.exec(geschrieben);
  const halbeStelle = mal([1n, 2n], zehnHoch(wissenschaftlich ? Number(wissenschaftlich[1]) - 6 : -6));
  const ungleichNull = [wert, ...werte].filter((x) => x[0] !== 0n);
  const groesste = ungleichNull.reduce((a, x) => (hoechstens(betrag(a), betrag(x)) ? x : a), [0n, 1n]);
  const spanne = groesste[0] === 0n ? halbeStelle : plus(halbeStelle, mal([BigInt(ulpsHoechstens), 1n], ulp(groesste)));
  return hoechstens(betrag(minus(d, wert)), spanne);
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

// x for a reader, with a decimal comma: all its places where it has few,
// else eight, cut, and "…".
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
