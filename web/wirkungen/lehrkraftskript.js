// What only teachers use of the exercises (the sheets, the box that saves a
// package) comes in a script of its own (lehrkraft.js, from
// lehrkraftteil.js), loaded with the first set that shows it, once per page.
import { skriptTeil } from './skript.js';

export const ladeLehrkraft = () => skriptTeil('lehrkraft.js', 'lehrkraft');
