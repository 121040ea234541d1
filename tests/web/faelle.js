// The lines the page's end-to-end tests run against the native programs of
// build/release, one row each; wert: the result the page shows, none after
// a message or a fault.
'use strict';

const lang = '(' + '1*'.repeat(48) + '1)';  // 99 characters
const faelle = [
  { programm: 'postrech', zeile: '', wert: '2075' },
  { programm: 'infrech', zeile: '((2+3)*4)', wert: '20' },
  { programm: 'infrech', zeile: '(1/0)' },  // its own message, status 0
  { programm: 'infrech', zeile: '(2+)' },
  { programm: 'infrech', zeile: '(35!)' },
  { programm: 'funkrech', zeile: '((2+3)*(sin(pi/2)))', wert: '5' },
  { programm: 'funkrech', zeile: 'x' },
  // The result NaN comes off the stack, and writing it is the fault.
  { programm: 'funkrech', zeile: '(sin 99999999999999999)' },
  { programm: 'funkrech', zeile: lang, wert: '1' },
  { programm: 'funkrech', zeile: '' },
  { programm: 'funkrech', zeile: '(2+3€)', wert: '5' },  // typed as UTF-8, as at a terminal
  { programm: 'direktrech', zeile: '2*(3+4)-3!', wert: '8' },
  { programm: 'direktrech', zeile: '2*(3+' },
  { programm: 'direktrech', zeile: '2+sin(99999999999999999)' },
  { programm: 'direktrech', zeile: 'cot(0)' },
  // It writes a result line of 0, but nothing came off its stack.
  { programm: 'direktrech', zeile: 'x' },
  // Refused at its one step: a run of one step still shows it.
  { programm: 'direktrech', zeile: '(' },
  // Results that stand on something left unused or a warning.
  { programm: 'infrech', zeile: '(2*3+4)', wert: '7' },
  { programm: 'infrech', zeile: '((2*(3+4))-3!)', wert: '6' },
  { programm: 'direktrech', zeile: '2^3', wert: '3' },
  { programm: 'direktrech', zeile: '-3+4', wert: '1' },
  // Operators applied between the rows of the evaluation, counters changing.
  { programm: 'direktrech', zeile: '2-3*4+5', wert: '-5' },
];

module.exports = { faelle, lang };
