// The script of the help beside a run that a program refused, warned
// about or read in part, and of the hints to an exercise answered wrong
// (hilfe.js in the page's folder), loaded only when a run or an answer
// needs it: a link to a run that goes clean costs none of its bytes. It
// sets no global: it hands what makes the help, and the view that draws
// it, to its own element. Its style it adopts into the document itself,
// before the page draws the help.
import { hilfe, korrektur } from './modell/hilfe.js';
import { tipp } from './modell/ueben/tipp.js';
import { verberge, zeichne } from './ansichten/hilfe/kasten.js';
import { nimmStil } from './wirkungen/stil.js';
import { stil } from './hilfe_stil.js';

nimmStil(stil);

document.currentScript.hilfe = { hilfe, korrektur, tipp, ansichten: { angebot: { zeichne, verberge } } };
