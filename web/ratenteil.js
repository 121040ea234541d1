// The script of "Selbst rechnen" (raten.js in the page's folder), loaded
// only when a run asks: a link to a run that is only looked at costs none
// of its bytes. It sets no global: it hands to its own element what makes
// a run's questions and checks an answer (fragen, which the update takes
// into the state) and what draws a question and a verdict and words them
// (ansicht, for the view of the steps).
import { fuerLauf, pruefe } from './modell/raten/fragen.js';
import { frageTeile, urteil, urteilText, versuchWort } from './modell/raten/urteil.js';
import { zeichneFrage, zeichneUrteil } from './ansichten/frage.js';

document.currentScript.raten = {
  fragen: { fuerLauf, pruefe },
  ansicht: { zeichneFrage, zeichneUrteil, urteil, urteilText, versuchWort, frageTeile },
};
