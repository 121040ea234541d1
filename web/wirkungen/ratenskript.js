// "Selbst rechnen" comes in a script of its own (raten.js, from
// ratenteil.js): its questions, their check, and how they are drawn and
// read, loaded with the first run that asks, once per page.
import { skriptTeil } from './skript.js';

// { fragen, ansicht } from the script once it has run.
export const ladeRaten = () => skriptTeil('raten.js', 'raten');
