// The script of the exercises (ueben.js in the page's folder), loaded only
// with the first set: a link to a run costs none of its bytes. It sets no
// global: it hands to its own element what draws a set's tasks and reads
// their solutions from the runs (the page runs them), the grading and the
// transitions of a set shown that the update takes into the state, and the view with what hands
// it the teachers' script once that is there. Its style it adopts into the
// document itself, before the page draws the first set.
import { zieheAufgabensatz } from './modell/ueben/generator.js';
import { loesung } from './modell/ueben/loesung.js';
import * as bewertung from './modell/ueben/bewertung.js';
import { uebergaenge as satzwege } from './modell/uebergaenge/satzwege.js';
import { nimmLehrkraft, verberge, zeichne } from './ansichten/aufgaben.js';
import { nimmStil } from './wirkungen/stil.js';
import { stil } from './ueben_stil.js';

nimmStil(stil);

document.currentScript.ueben = {
  zieheAufgabensatz, loesung, bewertung, satzwege, nimmLehrkraft,
  ansichten: { aufgaben: { zeichne, verberge } },
};
