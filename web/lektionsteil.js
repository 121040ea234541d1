// The script of the lessons and the glossary (lektionen.js in the page's
// folder), loaded only when the address names them: a link to a run costs
// none of its bytes. It sets no global: it hands the lessons and the views
// that draw them to its own element, where the page finds them once it has
// run. Its style it adopts into the document itself, before a lesson, the
// path or the glossary is drawn.
import { lektionen } from './modell/lektionen/lektionen.js';
import { zeichne as zeichnePfad } from './ansichten/lektionen/pfad.js';
import { verberge as verbergeLektion, zeichne as zeichneLektion } from './ansichten/lektionen/lektion.js';
import { nimmStil } from './wirkungen/stil.js';
import { stil } from './lektionen_stil.js';

nimmStil(stil);

document.currentScript.lektionen = {
  lektionen,
  ansichten: {
    pfad: { zeichne: zeichnePfad },
    lektion: { zeichne: zeichneLektion, verberge: verbergeLektion },
  },
};
