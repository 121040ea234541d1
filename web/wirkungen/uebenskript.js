// The exercises come in a script of their own (ueben.js, from
// uebenteil.js): their view, what draws a set and reads its solutions, and
// its grading, loaded with the first set, once per page.
import { skriptTeil } from './skript.js';

// { zieheAufgabensatz, loesung, bewertung, satzwege, nimmLehrkraft, ansichten } from
// the script once it has run.
export const ladeUeben = () => skriptTeil('ueben.js', 'ueben');
