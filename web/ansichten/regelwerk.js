// The algorithm beside the stacks: the rules of the stage a step belongs to,
// numbered in the order the stage applies them, the step's rule lit and its
// reason under it. The sentences are the programs' own (regeln.js is written
// at build time from their headers). direktrech's evaluation also gets its
// precedence and what its two counters count, since its steps turn on them.
// Built for the step shown only: a run's other stages are never drawn.
import { element } from './elemente.js';
import { begriff } from '../lektionen/begriffe.js';
import { regelnVon } from '../regeln.js';

// The number of a step's rule in its stage (1-based), or 0 if none.
export function regelNummer(programm, roh) {
  return regelnVon(programm, roh.stufe).findIndex(([id]) => id === roh.regel) + 1;
}

// What a screen reader hears of a step's rule: its number, its sentence
// and the reason.
export function regelText(programm, roh) {
  const n = regelNummer(programm, roh);
  if (n === 0) return '';
  const satz = regelnVon(programm, roh.stufe)[n - 1][1];
  return `Regel ${n}: ${satz}` + (roh.grund ? ` Warum: ${roh.grund}.` : '');
}

const vorrang = [
  ['Klammern', '( … )', 'zuerst: was darin steht, wird auf einer eigenen Ebene fertig gerechnet'],
  ['Rang 3', '! sin cos tan cot', 'binden am stärksten'],
  ['Rang 2', '* /', 'vor + und -'],
  ['Rang 1', '+ -', 'zuletzt'],
];

function vorrangTabelle() {
  return element('table', { class: 'vorrang' },
    element('caption', {}, 'Vorrang'),
    element('tbody', {}, ...vorrang.map(([rang, ops, was]) => element('tr', {},
      element('th', { scope: 'row' }, rang), element('td', {}, element('code', {}, ops)), element('td', {}, was)))));
}

function zaehlerSaetze() {
  return element('dl', { class: 'zaehler-saetze' },
    element('dt', {}, begriff('Ebene'), ' ', element('code', { class: 'klein' }, 'kl_cnt')),
    element('dd', {}, 'wie viele Klammern gerade offen sind; jede Ebene hat ihre eigenen wartenden Operatoren.'),
    element('dt', {}, begriff('wartend'), ' ', element('code', { class: 'klein' }, 'anz_ops[kl_cnt]')),
    element('dd', {}, 'wie viele Operatoren auf dieser Ebene auf ot warten.'));
}

// The rules of step s's stage, its own lit; offen: unfolded. null where the
// stage has none.
export function zeichneRegeln(programm, s, stufenName, offen = true) {
  const liste = regelnVon(programm, s.stufe);
  if (liste.length === 0) return null;
  const items = liste.map(([id, satz]) => {
    const an = id === s.roh.regel;
    return element('li', an ? { class: 'an', 'aria-current': 'step' } : {}, satz,
      an && s.roh.grund ? element('p', { class: 'grund' }, element('b', {}, 'Warum: '), s.roh.grund) : null);
  });
  const direkt = programm === 'direktrech' && (s.stufe === 'calc_ausdruck' || s.stufe === 'one_step');
  const kasten = element('details', { class: 'regeln' },
    element('summary', {}, element('span', { class: 'nur-kurz' }, 'Regeln'),
      element('span', {}, ': ', element('span', { class: 'stufenname' }, stufenName || s.stufe), ' '),
      element('code', { class: 'klein' }, s.stufe)),
    element('ol', { class: 'regelliste' }, ...items),
    direkt ? vorrangTabelle() : null,
    direkt ? zaehlerSaetze() : null);
  kasten.open = offen;
  return kasten;
}
