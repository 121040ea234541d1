// The algorithm beside the stacks: the rules of the stage a step belongs to,
// numbered in the order the stage applies them, the step's rule lit and its
// reason under it. The sentences are the programs' own (regeln.js is written
// at build time from their headers). direktrech's evaluation also gets its
// precedence and what its two counters count, since its steps turn on them.
// Built for the step shown only: a run's other stages are never drawn.
import { element } from './elemente.js';
import { begriff } from './begriffe.js';
import { regelnVon } from '../regeln.js';
import { rangFolge, zeichenVon } from '../modell/raenge.js';
import { zaehlerEbene, zaehlerWartend, stufeCalcAusdruck, stufeOneStep } from '../fakten.js';

// A text of the programs with each quoted token ('-', 'sin') kept on one
// line: a break between a quote and its token would tear the token apart.
export function mitZitaten(text) {
  const teile = [];
  let von = 0;
  for (const z of text.matchAll(/'[^'\s]{1,24}'/g)) {
    if (z.index > von) teile.push(text.slice(von, z.index));
    teile.push(element('span', { class: 'zitat' }, z[0]));
    von = z.index + z[0].length;
  }
  if (von < text.length) teile.push(text.slice(von));
  return teile;
}

// The ranks, highest first, each with what it binds before.
const vorrang = [
  ['Klammern', '( … )', 'zuerst: was darin steht, wird auf einer eigenen Ebene fertig gerechnet'],
  ...rangFolge.map((rang, i) => [`Rang ${rang}`, zeichenVon(rang).join(' '),
    i === 0 ? 'binden am stärksten' :
      i === rangFolge.length - 1 ? 'zuletzt' : `vor ${zeichenVon(rangFolge[i + 1]).join(' und ')}`]),
];

function vorrangTafel() {
  return element('table', { class: 'vorrang' },
    element('caption', {}, 'Vorrang'),
    element('tbody', {}, ...vorrang.map(([rang, ops, was]) => element('tr', {},
      element('th', { scope: 'row' }, rang), element('td', {}, element('code', {}, ops)), element('td', {}, was)))));
}

function zaehlerWortlaute(glossar) {
  return element('dl', { class: 'zaehler-wortlaute' },
    element('dt', {}, begriff(zaehlerEbene, zaehlerEbene, glossar), ' ', element('code', { class: 'klein' }, 'kl_cnt')),
    element('dd', {}, 'wie viele Klammern gerade offen sind; jede Ebene hat ihre eigenen wartenden Operatoren.'),
    element('dt', {}, begriff(zaehlerWartend, zaehlerWartend, glossar), ' ', element('code', { class: 'klein' }, 'anz_ops[kl_cnt]')),
    element('dd', {}, 'wie viele Operatoren auf dieser Ebene auf ot warten.'));
}

// The rules of step s's stage, its own lit; aufgeklappt: unfolded; glossar:
// where the terms' entries are. null where the stage has none.
export function zeichneRegeln(programm, s, stufenName, aufgeklappt, glossar) {
  const liste = regelnVon(programm, s.stufe);
  if (liste.length === 0) return null;
  const items = liste.map(([id, wortlaut]) => {
    const an = id === s.roh.regel;
    return element('li', an ? { class: 'an', 'aria-current': 'step' } : {}, wortlaut,
      an && s.roh.grund ? element('p', { class: 'grund' }, element('b', {}, 'Warum: '), ...mitZitaten(s.roh.grund)) : null);
  });
  const direkt = programm === 'direktrech' && (s.stufe === stufeCalcAusdruck || s.stufe === stufeOneStep);
  const kasten = element('details', { class: 'regeln' },
    element('summary', {}, element('span', { class: 'nur-kurz' }, 'Regeln'),
      element('span', {}, ': ', element('span', { class: 'stufenname' }, stufenName || s.stufe), ' '),
      element('code', { class: 'klein' }, s.stufe)),
    element('ol', { class: 'regelliste' }, ...items),
    direkt ? vorrangTafel() : null,
    direkt ? zaehlerWortlaute(glossar) : null);
  kasten.open = aufgeklappt;
  return kasten;
}
