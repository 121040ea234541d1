// The panel "Algorithmus" comes in a script of its own (algorithmus.js,
// from algorithmusteil.js), loaded when it is first wanted, once per page.
import { skriptTeil } from './skript.js';

// { zeichne, ansage, struktogramm, teile } from the script once it has run.
export const ladeAlgorithmus = () => skriptTeil('algorithmus.js', 'algorithmus');
