// What a program says a step did, read from its own words for the step:
// the check on the page's questions, which tell it from the stacks alone.
'use strict';

const regeln = [
  [/öffnet eine Ebene/, 'oeffnen'],
  [/schließt die Ebene/, 'schliessen'],
  [/ = |Division durch Null/, 'rechnen'],
  [/gibt '.*' frei|umgedreht übergeben/, 'umlegen'],
  [/wartet|geschrieben|abgelegt|^[1-9][0-9]* Token, das erste oben/, 'ablegen'],
  [/vom Stapel$/, 'entnehmen'],
];

// A row of a step: a floating-point fault (the row names it) is an
// operation that computed and failed, whatever its words.
function ausDenWorten({ vorgang, fehler }) {
  if (fehler) return 'rechnen';
  const r = regeln.find(([muster]) => muster.test(vorgang));
  return r ? r[1] : 'nichts';
}

module.exports = { ausDenWorten };
