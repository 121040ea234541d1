// The stacks' names as the programs' rows give them, read from their
// sources (fakten.js), and which of them hold values: each entry there is
// the value of a partial tree, and what a result stands on first.
import { stapelSt, stapelOd } from '../fakten.js';

export const wertStapel = Object.freeze([stapelSt, stapelOd]);
