// The headings of the programs' output lines (fakten.js, from their texts),
// without the blanks and the colon that set their values in one column: the
// solutions read a value after them, and the page's texts name them.
import { ergebnisZeile, postfixZeile } from '../fakten.js';

const kopf = (zeile) => zeile.replace(/ *: *$/, '');
export const postfixKopf = kopf(postfixZeile);
export const ergebnisKopf = kopf(ergebnisZeile);
