// The lessons and the glossary come in a script of their own
// (lektionen.js, from lektionsteil.js), loaded when a lesson, the path or
// the glossary is first shown, once per page.
import { skriptTeil } from './skript.js';

// { lektionen, ansichten } from the script once it has run.
export const ladeLektionen = () => skriptTeil('lektionen.js', 'lektionen');
