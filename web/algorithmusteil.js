// The script of the panel "Algorithmus" (algorithmus.js in the page's
// folder): loaded when the panel is first opened or an address asks for
// it, and in a lesson, whose handout prints a Struktogramm; a link to a run
// without it loads none of it, nor of its style, which it adopts into the
// document itself. It sets no global: it hands what draws the panel, what a
// screen reader hears of it, the Struktogramm for paper, the part a
// lesson's screen points at, the parts that "Selbst rechnen" asks for and
// what keeps the lit part in view to its own script element.
import { ansage, struktogramm, teile, zeichne, zeiger } from './ansichten/algorithmus/darstellung.js';
import { imBlick } from './wirkungen/imblick.js';
import { nimmStil } from './wirkungen/stil.js';
import { stil } from './algorithmus_stil.js';

nimmStil(stil);

document.currentScript.algorithmus = { zeichne, ansage, struktogramm, zeiger, teile, imBlick };
