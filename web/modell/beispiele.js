// The examples below the line, as the form offers them; the first stands
// in the form when the address names no run. Each runs clean but those
// that show a program's message (meldung: what it writes).
import { meldungDivision, meldungErstesZeichen } from '../fakten.js';

export const beispiele = Object.freeze([
  { programme: ['funkrech'], zeile: '((2+3)*(sin(pi/2)))' },
  { programme: ['funkrech'], zeile: '((2+3)*4)' },
  { programme: ['infrech'], zeile: '(1/0)', meldung: meldungDivision },
  { programme: ['direktrech'], zeile: '2*(3+4)-3!' },
  { programme: ['postrech'], zeile: '' },
  { programme: ['funkrech', 'direktrech'], zeile: '((2+3)*4)' },
  // infrech refuses what direktrech takes: both answers side by side.
  { programme: ['infrech', 'direktrech'], zeile: '2*3+4', meldung: meldungErstesZeichen },
].map(Object.freeze));
