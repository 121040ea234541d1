// A step's rule among its stage's (regeln.js, written at build time from
// the programs' headers): its number, its sentence, and what a screen
// reader hears of it.
import { regelnVon } from '../regeln.js';

// The number of a step's rule in its stage (1-based), or 0 if none.
export function regelNummer(programm, roh) {
  return regelnVon(programm, roh.stufe).findIndex(([id]) => id === roh.regel) + 1;
}

// The sentence of a step's rule, as the program's own header has it, or ''.
export function regelSatz(programm, roh) {
  const n = regelNummer(programm, roh);
  return n === 0 ? '' : regelnVon(programm, roh.stufe)[n - 1][1];
}

// What a screen reader hears of a step's rule: its number, its sentence
// and the reason.
export function regelText(programm, roh) {
  const n = regelNummer(programm, roh);
  if (n === 0) return '';
  return `Regel ${n}: ${regelSatz(programm, roh)}` + (roh.grund ? ` Warum: ${roh.grund}.` : '');
}
