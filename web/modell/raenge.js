// direktrech's ranks as its table has them (fakten.js, from rang.h), in the
// order a learner reads them: highest first, each rank's signs before its
// functions. The precedence beside the rules and the glossary both say
// them so.
import { raenge } from '../fakten.js';

const istWort = (z) => /^[a-z]/.test(z);

// The operators of a rank, the signs before the functions.
export function zeichenVon(rang) {
  const alle = raenge.filter(([, r]) => r === rang).map(([z]) => z);
  return [...alle.filter((z) => !istWort(z)), ...alle.filter(istWort)];
}

// The signs of a rank and whether functions have it too.
export const zeichenOhneWorte = (rang) => zeichenVon(rang).filter((z) => !istWort(z));
export const mitFunktionen = (rang) => zeichenVon(rang).some(istWort);

// The ranks, highest first.
export const rangFolge = Object.freeze([...new Set(raenge.map(([, r]) => r))].sort((a, b) => b - a));
