// A line that infrech or funkrech refuse for want of brackets (it does not
// begin with one) is often one direktrech takes as it is, with its rules of
// precedence. Beside the program's own words the page offers that run, and,
// read from direktrech's tree, the same line fully bracketed, which the
// refusing program takes (funkrech where it has words infrech does not
// know): the brackets a learner would have had to write.
import { geklammert } from './baum/baum.js';
import { regelAbgelehnt, regelErstesZeichen } from '../fakten.js';

// The run refused the line at its first character: the check that says
// so is the row before the refusal.
export function ohneKlammer(m) {
  if (m.programm !== 'infrech' && m.programm !== 'funkrech') return false;
  const r = m.schritte.map((s) => s.roh);
  const i = r.findIndex((s) => s.regel === regelAbgelehnt);
  return i > 0 && r[i - 1].regel === regelErstesZeichen;
}

// The bracketed form of run model m's line from direktrech's run d of it
// (null: it did not run), and the program that takes that form: { text,
// programm }, text null where direktrech's tree gives none. A tree of a
// run that passed over or left aside part of the line is not the line's:
// its bracketed form would be another expression.
export function klammerform(m, d) {
  const text = d && !d.vorbehalt ? geklammert(d) : null;
  // The refusing program runs the form itself where it can read it:
  // infrech knows no words (functions, constants), funkrech does.
  const programm = text !== null && m.programm === 'infrech' && /[a-z]/.test(text) ? 'funkrech' : m.programm;
  return { text, programm };
}
