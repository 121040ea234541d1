// The script of the lessons and the glossary (lektionen.js in the page's
// folder), loaded only when the address names them: a link to a run costs
// none of its bytes. It sets no global: it hands the lessons and their
// views to its own element, where the page finds them once it has run.
import { lektionen } from './modell/lektionen/lektionen.js';
import { zeichneAbseits, zeichneGlossar, zeichneLektion, zeichnePfad } from './ansichten/lektionen/lektion.js';

document.currentScript.lektionen = { lektionen, zeichneAbseits, zeichneGlossar, zeichneLektion, zeichnePfad };
