// The Termbaum: the tree of what a run computed, read from its run model
// and nothing else. The evaluation's rows say what each step took off the
// value stack (weg) and what it put on; so each entry on that stack is the
// value of one partial tree, and an operator applied joins the trees it
// took into one. No parser of the page's own is involved, so the tree shows
// what the program did, its quirks included: an operand it supplied as 0,
// entries it left unused, the operation a fault ended.

import { stapelOt } from '../../fakten.js';
import { wertStapel } from '../stapelnamen.js';
import { klammerTeile, zeilenform } from './klammern.js';

// direktrech's stack of operators waiting to be applied.
const operatorStapel = stapelOt;

const zweistellig = ['+', '-', '*', '/'];

// The token a row reads, as it stands in the text: [von, bis).
function gelesen(roh) {
  const e = roh.eingabe;
  return e && e.von !== undefined ? e.text.slice(e.von, e.bis) : null;
}

// A number or constant of a postfix text stands in brackets ([2], [pi]).
const ohneKlammern = (token) => (/^\[.*\]$/.test(token) ? token.slice(1, -1) : token);

// The tree of run model m: { knoten, wurzeln, stapelBei, rest }.
// knoten: every node in the order the steps made it, each
//   { nr (from 1), schritt (the index of the step that made it), token,
//     wert (the value the row gives it, null where none), kinder (indices),
//     art: 'zahl' | 'operator' | 'ergaenzt' (an operand supplied as 0),
//     fehler (the row's words where the operation faulted, else null),
//     fehlerBei (the step of that fault),
//     ergebnis (the step that took it off as the result, else null),
//     unbenutzt (the step that named it unused, else null),
//     postfix (the token as a postfix text writes it) }.
// wurzeln: the roots at the end, in the order they lay on the value stack
//   (a postfix text's order), the result among them.
// stapelBei[i]: the nodes on the value stack after step i, bottom to top
//   (null before the evaluation starts).
// rest: what stayed on other stacks unused ({ token, stapel, schritt }),
//   operators that never came into the tree.
export function baum(m) {
  const knoten = [];
  let stapel = null;
  const stapelBei = [];
  const rest = [];
  // Where a postfix text is evaluated, each token is written as in it.
  const ausPostfix = m.programm !== 'direktrech';
  const neuerKnoten = (k) => {
    knoten.push({ nr: knoten.length + 1, kinder: [], fehler: null, fehlerBei: null, ergebnis: null, unbenutzt: null, ...k });
    return knoten.length - 1;
  };
  m.schritte.forEach((s, i) => {
    const werte = s.stapel.find((x) => wertStapel.includes(x.name));
    // Writing a NaN result faults after the result came off the stack: the
    // row shows no stack, and the fault is the result's.
    const ergebnis = stapel && stapel.findLast((k) => knoten[k].ergebnis !== null);
    if (s.fehler && !werte && ergebnis !== undefined && ergebnis !== null) Object.assign(knoten[ergebnis], { fehler: s.roh.vorgang, fehlerBei: i });
    if (s.abschnitt !== 2 || !werte) {
      stapelBei.push(stapel && [...stapel]);
      return;
    }
    stapel = stapel || [];
    const roh = s.roh;
    if (s.uebrig) {
      for (const k of stapel) if (knoten[k].ergebnis === null) knoten[k].unbenutzt = i;
      for (const x of s.stapel) {
        if (x.name === werte.name) continue;
        for (const token of x.eintraege) rest.push({ token, stapel: x.name, schritt: i });
      }
    } else if (roh.regel === 'zahl') {
      const token = gelesen(roh) || werte.neu[0];
      neuerKnoten({
        schritt: i, art: 'zahl', token: ohneKlammern(token), wert: werte.neu[0] ?? null,
        postfix: ausPostfix ? token : `[${token}]`,
      });
      stapel.push(knoten.length - 1);
    } else if (roh.regel === 'ergebnis') {
      // The result comes off the stack but stays a root of the tree; the
      // stack of nodes keeps it in its place among the others.
      const frei = stapel.filter((k) => knoten[k].ergebnis === null);
      const oben = frei[frei.length - 1];
      if (oben !== undefined && werte.weg.length > 0) {
        knoten[oben].ergebnis = i;
        if (s.fehler) Object.assign(knoten[oben], { fehler: roh.vorgang, fehlerBei: i });
      }
    } else {
      const ot = s.stapel.find((x) => x.name === operatorStapel);
      const operator = ot && ot.weg.length > 0 ? ot.weg[ot.weg.length - 1] : gelesen(roh);
      if (operator === null || (werte.weg.length === 0 && werte.neu.length === 0)) {
        stapelBei.push([...stapel]);
        return;
      }
      const stellen = zweistellig.includes(operator) ? 2 : 1;
      const frei = stapel.filter((k) => knoten[k].ergebnis === null);
      const genommen = frei.slice(frei.length - werte.weg.length);
      stapel = stapel.filter((k) => !genommen.includes(k));
      // The program takes the right operand first; where the stack had too
      // few, the left ones are those it supplies as 0.
      const ergaenzt = Array.from({ length: Math.max(0, stellen - genommen.length) }, () =>
        neuerKnoten({ schritt: i, art: 'ergaenzt', token: '0', wert: '0', postfix: m.programm === 'postrech' ? '0' : '[0]' }));
      const faellt = s.fehler || roh.regel === 'durch_null';
      const k = neuerKnoten({
        schritt: i, art: 'operator', token: operator, postfix: operator,
        wert: !faellt && werte.neu.length === 1 ? werte.neu[0] : null,
        kinder: [...ergaenzt, ...genommen],
        fehler: faellt ? roh.vorgang : null,
        fehlerBei: faellt ? i : null,
      });
      stapel.push(k);
    }
    stapelBei.push([...stapel]);
  });
  return Object.freeze({ knoten, wurzeln: stapel || [], stapelBei, rest });
}

// A run model's tree, made when first asked for and kept beside the model
// (the model never changes).
const baeume = new WeakMap();
export function baumVon(m) {
  if (!baeume.has(m)) baeume.set(m, baum(m));
  return baeume.get(m);
}

// Whether a run evaluates at all: a refused line has no tree to show.
const wertetAus = (m) => m.schritte.some((s) => s.abschnitt === 2);

// The nodes still on the value stack after step i, bottom to top: the
// result is off it once the step that took it has come.
export function aufStapel(b, i) {
  const liste = b.stapelBei[Math.min(i, b.stapelBei.length - 1)] || [];
  return liste.filter((k) => b.knoten[k].ergebnis === null || b.knoten[k].ergebnis > i);
}

// The numbers of the partial trees whose values lie on the value stack
// after step i, bottom to top (each entry's number is its root's), or null
// for a run that never evaluates.
export function teilbaumNummern(m, i) {
  if (!wertetAus(m)) return null;
  const b = baumVon(m);
  return aufStapel(b, i).map((k) => b.knoten[k].nr);
}

// The nodes made by steps 0 to i, and the roots among them, in the order
// they lie: on the value stack (taken off as the result included).
export function bisSchritt(b, i) {
  const da = (k) => b.knoten[k].schritt <= i;
  const stapel = b.stapelBei[Math.min(i, b.stapelBei.length - 1)] || [];
  return { da, wurzeln: stapel.filter(da) };
}

// The three orders, each as a list of pieces { text, nr }: the node a piece
// belongs to, so that the page can link every token to its node; a
// bracket belongs to the operation it closes round.

// Preorder: each node before its children.
export function preorderTeile(b, k) {
  const n = b.knoten[k];
  return [{ text: n.token, nr: n.nr }, ...n.kinder.flatMap((c) => preorderTeile(b, c))];
}

// Postorder: each node after its children, as a postfix text writes it
// ([2][3]+); for infrech and funkrech that is their postfix text.
export function postorderTeile(b, k) {
  const n = b.knoten[k];
  return [...n.kinder.flatMap((c) => postorderTeile(b, c)), { text: n.postfix, nr: n.nr }];
}

// Inorder, fully bracketed, in the form funkrech reads (klammern.js):
// every operation in brackets of its own, a function's call brackets its
// pair ((2*(3+4)), (3!), sin(0), (sin(pi/2))).
export const inorderTeile = klammerTeile;

// The same as texts: the preorder's tokens set apart by blanks.
const text = (teile, trenner = '') => teile.map((t) => t.text).join(trenner);
export const preorder = (b, k) => text(preorderTeile(b, k), ' ');
export const postorder = (b, k) => text(postorderTeile(b, k));
export const inorder = (b, k) => text(inorderTeile(b, k));

// The fully bracketed line of direktrech's run m2 ({ text, grund }, see
// klammern.js: zeilenform).
export const geklammert = (m2) => zeilenform(baum(m2));
