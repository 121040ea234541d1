// The script of the page's style in a frame of a course page (kompakt.js
// in the page's folder), loaded only by a page shown so: no other link
// loads its rules. It adopts them into the document itself, and hands the
// sheet to its own element, where the page finds it once it has run. Its
// rules come before those of the other scripts' style, whichever came
// first, as they stood before them when all were one sheet: a lesson's
// layout in a frame is the lesson's.
import { nimmStil } from './wirkungen/stil.js';
import { stil } from './kompakt_stil.js';

document.currentScript.kompakt = nimmStil(stil, true);
