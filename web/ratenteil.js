// The script of "Selbst rechnen" (raten.js in the page's folder), loaded
// only when a run asks: a link to a run that is only looked at costs none
// of its bytes. It sets no global: it hands to its own element what makes
// a run's questions and the transitions of their answers (fragen, which
// the update takes into the state) and what draws a question and a verdict and words them
// (ansicht, for the view of the steps). Its style it adopts into the
// document itself, before the page draws the first question.
import { fuerLauf } from './modell/raten/fragen.js';
import { uebergaenge } from './modell/uebergaenge/ratenwege.js';
import { frageGesagt, urteil, urteilText } from './modell/raten/urteil.js';
import { zeichneBilanz, zeichneFrage, zeichneUrteil } from './ansichten/frage.js';
import { nimmStil } from './wirkungen/stil.js';
import { stil } from './raten_stil.js';

nimmStil(stil);

document.currentScript.raten = {
  fragen: { fuerLauf, uebergaenge },
  ansicht: { zeichneFrage, zeichneUrteil, zeichneBilanz, urteil, urteilText, frageGesagt },
};
