// The lessons and the glossary come in a script of their own
// (lektionen.js, from lektionsteil.js), loaded when a lesson, the path or
// the glossary is first shown, once per page; the glossary's page, with the
// texts of its entries, in one more (glossar.js, from glossarteil.js),
// which only the glossary loads.
import { skriptTeil } from './skript.js';

// { lektionen, ansichten } from the script once it has run.
export const ladeLektionen = () => skriptTeil('lektionen.js', 'lektionen');

// { ansichten } from the glossary's script once it has run.
export const ladeGlossar = () => skriptTeil('glossar.js', 'glossar');
