// The exercises of a set, made from its seed alone: the same seed gives the
// same lines in every browser and on every load, so one link serves a
// whole class. Only integer arithmetic chooses (Math.imul and shifts are
// exact everywhere); the programs, not this file, compute the answers.
//
// Each task: { art, programm, zeile, stufe }. art is 'postfix' (type the
// postfix text of a fully bracketed line), 'ergebnis' (type the result) or
// 'entscheidung' (at each operator: does it wait?) or 'baum' (read the tree
// a program's run of the line makes: form 'postorder' for an infrech or
// funkrech line, 'inorder' fully bracketed for a direktrech one), or on
// the stack itself, shown only the postfix sequence of a line: 'folge'
// (what it gives) and 'stapel' (what lies on st after its token nach,
// counted from 1). Lines are built so that
// their program accepts them, but for the level 3 lines made to be refused
// or to end in a fault (ablehnung: true), whose answer is what the program
// says instead of a result.
import { arten } from './einstellungen.js';

// A small 32-bit generator (mulberry32): its whole state is one integer.
export function zufall(saat) {
  let s = saat >>> 0;
  const naechste = () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (t ^ (t >>> 14)) >>> 0;
  };
  return {
    bis: (n) => naechste() % n,               // 0 .. n-1
    eins: (liste) => liste[naechste() % liste.length],
  };
}

const ziffer = (r) => String(r.bis(10));
const nichtNull = (r) => String(1 + r.bis(9));
// A divisor: never zero, and never 1, which would teach nothing.
const teiler = (r) => String(2 + r.bis(8));
// A decimal with one place that is not zero: 0.5, 3.7, never 2.0.
const dezimal = (r) => `${r.bis(10)}.${1 + r.bis(9)}`;

// Fully bracketed lines for infrech and funkrech: a number, or (A op B),
// or (A!). A divisor is always a number that is not zero, so no line of
// these ends in a division by zero.
function geklammert(r, ops, niveau) {
  const blatt = () => (niveau >= 2 && r.bis(4) === 0 ? dezimal(r) : ziffer(r));
  const baue = (n) => {
    if (n === 0) {
      // A factorial of a small whole number: at level 2 now and then.
      if (niveau >= 2 && r.bis(5) === 0) return `(${r.bis(6)}!)`;
      return blatt();
    }
    const op = r.eins(['+', '-', '*', '/']);
    if (op === '/') return `(${baue(n - 1)}/${teiler(r)})`;
    const links = r.bis(n);
    return `(${baue(links)}${op}${baue(n - 1 - links)})`;
  };
  return baue(ops);
}

// funkrech's traps: a function of an angle, the constants, ! on a bracket.
const winkel = ['pi/6', 'pi/4', 'pi/3'];
function mitFunktion(r) {
  const f = `(${r.eins(['sin', 'cos', 'tan', 'cot'])}(${r.eins(winkel)}))`;
  const teil = r.eins([
    () => `((${1 + r.bis(3)}+${r.bis(3)})!)`,
    () => `(${r.eins(['pi', 'e'])}*${nichtNull(r)})`,
    () => geklammert(r, 1, 1),
  ])();
  return r.bis(2) === 0 ? `(${f}${r.eins(['+', '*', '-'])}${teil})` : `(${teil}${r.eins(['+', '*', '-'])}${f})`;
}

// Lines with operator ranks for direktrech: n operators between numbers;
// at level 2 one bracket (possibly holding a second) and a factorial.
function mitVorrang(r, ops, niveau) {
  const zahl = () => (niveau >= 2 && r.bis(4) === 0 ? dezimal(r) : ziffer(r));
  const folge = (n, tiefe) => {
    let text = zahl();
    for (let i = 0; i < n; i++) {
      const op = r.eins(['+', '-', '*', '/']);
      let rechts = op === '/' ? teiler(r) : zahl();
      if (op !== '/' && tiefe < 2 && niveau >= 2 && r.bis(3) === 0 && n - i > 1) {
        // A bracket takes some of the operators that are left.
        const innen = 1 + r.bis(n - i - 1);
        rechts = `(${folge(innen, tiefe + 1)})`;
        i += innen;
      } else if (op !== '/' && niveau >= 2 && r.bis(5) === 0) {
        rechts = `${r.bis(6)}!`;
      }
      text += op + rechts;
    }
    return text;
  };
  return folge(ops, 0);
}

// The classic traps: left to right among equal ranks, a factorial on a
// bracket, ranks that change back and forth.
function falle(r) {
  const a = ziffer(r);
  const b = nichtNull(r);
  const c = nichtNull(r);
  const d = ziffer(r);
  return r.eins([
    () => `${a}-${b}*${c}+${d}`,
    () => `${a}${b}/${b}/${c}`,
    () => `${a}-${b}-${c}`,
    () => `(${1 + r.bis(3)}+${r.bis(3)})!*${c}`,
    () => `${a}*${b}-${c}/${b}*${d}`,
    () => `${a}+(${1 + r.bis(3)}*${1 + r.bis(3)})!`,
  ])();
}

// Lines a program refuses or ends in a fault, for "what does it say?".
function abgelehnt(r) {
  const a = nichtNull(r);
  const b = ziffer(r);
  return r.eins([
    () => ['direktrech', `${a}/(${b}-${b})`],          // division by zero
    () => ['direktrech', `(${a}+${b}*${a}`],            // a bracket left open
    () => ['direktrech', `${a}*3${5 + r.bis(5)}!`],     // 35! is beyond a float
    () => ['infrech', `${a}+${b}`],                       // not bracketed
    () => ['infrech', `((${a}/0)+${b})`],
  ])();
}

// The tokens of a fully bracketed line's postfix sequence: its numbers
// and constants, its operators and functions (brackets make none).
const tokenZahl = (zeile) => (zeile.match(/[0-9]+(?:\.[0-9]*)?|pi|e|sin|cos|tan|cot|[-+*/!]/g) || []).length;

// One task of kind art at level stufe.
export function aufgabe(r, art, niveau) {
  const ops = niveau === 1 ? 2 + r.bis(2) : 3 + r.bis(2);
  if (art === 'folge' || art === 'stapel') {
    // The postfix sequence infrech (level 3: funkrech) makes of the line;
    // the stack is asked for after a token between the second and the
    // last, where something lies on it that is not the result.
    const programm = niveau === 3 ? 'funkrech' : 'infrech';
    const zeile = niveau === 3 && r.bis(3) !== 0 ? mitFunktion(r) : geklammert(r, ops, niveau);
    if (art === 'folge') return { art, programm, zeile, niveau, ablehnung: false };
    return { art, programm, zeile, niveau, ablehnung: false, nach: 2 + r.bis(tokenZahl(zeile) - 2) };
  }
  if (art === 'postfix') {
    const programm = niveau === 3 ? 'funkrech' : 'infrech';
    const zeile = niveau === 3 && r.bis(3) !== 0 ? mitFunktion(r) : geklammert(r, ops, niveau);
    return { art, programm, zeile, niveau, ablehnung: false };
  }
  if (art === 'baum') {
    // Postorder is what infrech and funkrech write as their postfix text;
    // direktrech's tree is read back as the bracketed line it computed.
    if (r.bis(2) === 0) {
      const programm = niveau === 3 ? 'funkrech' : 'infrech';
      const zeile = niveau === 3 ? mitFunktion(r) : geklammert(r, ops, niveau);
      return { art, programm, zeile, niveau, ablehnung: false, form: 'postorder' };
    }
    const zeile = niveau === 3 ? falle(r) : mitVorrang(r, ops, niveau);
    return { art, programm: 'direktrech', zeile, niveau, ablehnung: false, form: 'inorder' };
  }
  if (niveau === 3 && art === 'ergebnis') {
    const wahl = r.bis(4);
    if (wahl === 0) {
      const [programm, zeile] = abgelehnt(r);
      return { art, programm, zeile, niveau, ablehnung: true };
    }
    if (wahl === 1) return { art, programm: 'funkrech', zeile: mitFunktion(r), niveau, ablehnung: false };
  }
  const zeile = niveau === 3 ? falle(r) : mitVorrang(r, ops, niveau);
  return { art, programm: 'direktrech', zeile, niveau, ablehnung: false };
}

// What a task shows of its line, whatever its kind: its tokens in order,
// brackets aside. A tree stands for its line, and direktrech's tree for the
// line with every operation bracketed, so a tree and a line, or a line and
// its bracketed form, that share it show the same expression.
const gezeigt = (a) => String(a.zeile ?? '').replace(/[()\s]/g, '');
// How often a task is drawn afresh before a kind that has no other line
// may repeat one.
const versuche = 1000;

// The set: anzahl tasks of kind art ('' for a mix) at level stufe, no
// expression twice, across kinds: a task that would show one shown
// before is drawn again. A set's first tasks are those of a shorter set
// of the same seed.
export function zieheAufgabensatz(saat, art, niveau, anzahl) {
  const r = zufall(saat);
  const schon = new Set();
  const satz = [];
  while (satz.length < anzahl) {
    let a;
    for (let n = 0; n < versuche && (!a || schon.has(gezeigt(a))); n++) a = aufgabe(r, art || r.eins(arten), niveau);
    schon.add(gezeigt(a));
    satz.push(a);
  }
  return satz;
}
