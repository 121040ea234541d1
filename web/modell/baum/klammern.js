// The fully bracketed form of a Termbaum, as infrech and funkrech read it:
// their conversion has no precedence, each ')' releases the one operator
// or function that waits last. So a line runs clean (no ')' finds nothing
// to release, nothing stays unreleased) when each operation has exactly
// one ')' of its own, behind its last operand:
//   a number or constant stands as it is;
//   + - * / and ! get a pair of their own: (2+3), (3!);
//   a function's call brackets are its pair, sin(0), sin(cos(0)); where
//   they would close an operation inside, that operation takes their ')'
//   and the function needs one pair more, round its call: (sin(pi/2)).
// The '(' release nothing; the check wants one first, so a line whose
// form does not begin with one (a lone number, a function of a number
// alone) has no fully bracketed form: (5) and (sin(0)) each hold a ')'
// with nothing to release. The tree's inorder, the offers beside a
// refused line, the exercises and the lessons all take the form from here.
import { zeilenLaenge } from '../programme.js';

const istBlatt = (n) => n.kinder.length === 0;

// The form of node k of tree b as pieces { text, nr }: the node each piece
// belongs to, so that a page can link every token to its node; a bracket
// belongs to the operation it closes round.
export function klammerTeile(b, k) {
  const n = b.knoten[k];
  const teil = (text) => ({ text, nr: n.nr });
  if (istBlatt(n)) return [teil(n.token)];
  const kinder = n.kinder.map((c) => klammerTeile(b, c));
  if (kinder.length === 2) return [teil('('), ...kinder[0], teil(n.token), ...kinder[1], teil(')')];
  if (n.token === '!') return [teil('('), ...kinder[0], teil('!'), teil(')')];
  const argument = kinder[0];
  if (argument[0].text === '(') return [teil('('), teil(n.token), ...argument, teil(')')];
  return [teil(n.token), teil('('), ...argument, teil(')')];
}

export const klammerText = (b, k) => klammerTeile(b, k).map((t) => t.text).join('');

// Why a tree gives no line: it is not one tree (the run left parts of its
// line aside), its form does not begin with '(', or it is longer than a
// line the programs read.
export const ohneForm = Object.freeze({
  mehrere: 'direktrech hat nicht die ganze Zeile zu einer Rechnung verbunden',
  allein: "eine Zahl oder eine Funktion einer Zahl allein hat kein eigenes Klammerpaar, die Zeile muss aber mit '(' beginnen",
  lang: `vollständig geklammert wäre sie länger als ${zeilenLaenge} Zeichen`,
});

// The line that tree b, as a whole, is fully bracketed: { text, grund },
// text null and grund one of ohneForm's keys where there is none.
export function zeilenform(b) {
  if (b.wurzeln.length !== 1) return { text: null, grund: 'mehrere' };
  const text = klammerText(b, b.wurzeln[0]);
  if (!text.startsWith('(')) return { text: null, grund: 'allein' };
  if (text.length > zeilenLaenge) return { text: null, grund: 'lang' };
  return { text, grund: null };
}

// The rule in a learner's words, with lines it makes (each runs clean in
// funkrech, and in infrech where it has no function): the exercises'
// hint and the glossary say it so.
export const klammerBeispiele = Object.freeze({
  rechnung: '((2+3)*(4!))',
  funktion: '(2*sin(0))',
  mehr: '(sin(pi/2))',
});
export const klammerRegel = `Jede Rechnung in ihrem eigenen Klammerpaar, auch n!: ${klammerBeispiele.rechnung}; ` +
  `eine Funktion hat die Klammern ihres Aufrufs: ${klammerBeispiele.funktion}, und ein Paar mehr, ` +
  `wo darin gerechnet wird: ${klammerBeispiele.mehr}`;
