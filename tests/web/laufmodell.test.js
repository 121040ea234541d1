// The run model, without a browser, on the rows of the native programs of
// build/release: each step's change must rebuild the stack the row shows
// from what the stack held before, a counter's value before must be the
// row before's (none where that row shows no counters), the result must be the one the program writes, and the
// sections must cover every step once, in order.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const { seitenModul } = require('./seitenmodule.js');

const wurzel = path.resolve(__dirname, '../..');
const { nativLauf: lauf } = require('./nativ.js');

// Lines with a result, with a message, with a fault, and ones whose result
// looks like an operand; wert: the result the model must find (null: none).
const faelle = [
  ['postrech', '', '2075'],
  ['infrech', '((2+3)*4)', '20'],
  ['infrech', '(1/0)', null],
  ['infrech', '(35!)', null],
  ['funkrech', '((2+3)*(sin(pi/2)))', '5'],
  ['funkrech', '((1!)+(0*5))', '1'],
  ['funkrech', 'x', null],
  ['direktrech', '2*(3+4)-3!', '8'],
  ['direktrech', '5*1+0', '5'],
  ['direktrech', 'cot(0)', null],
  ['direktrech', '2*(3+', null],
  // Between two rows of the evaluation an operator is applied.
  ['direktrech', '2-3*4+5', '-5'],
];

test('each step of the model rebuilds what its row shows, and the result is the program\'s', async () => {
  const { laufModell } = await seitenModul('modell/laufmodell.js');
  for (const [programm, zeile, wert] of faelle) {
    const fall = `${programm} ${JSON.stringify(zeile)}`;
    const r = lauf(programm, zeile);
    const m = laufModell(programm, zeile, { dialog: [], schritte: r.schritte, status: r.status, abbruch: null });
    assert.equal(m.wert, wert, fall);
    if (wert !== null) assert.match(r.ausgabe, new RegExp(`:${wert.replace('.', '\\.')}\\r?\\n$`), fall);
    const zuletzt = new Map();
    m.schritte.forEach((s, i) => {
      const davor = new Map(i > 0 ? r.schritte[i - 1].zaehler.map((z) => [z.name, z.wert]) : []);
      assert.equal(s.roh, r.schritte[i], fall);
      for (const a of s.stapel) {
        assert.deepEqual(a.vorher, zuletzt.get(a.name) || [], `${fall} Schritt ${i + 1} ${a.name}`);
        assert.deepEqual([...a.vorher.slice(0, a.gleich), ...a.neu], a.eintraege, `${fall} Schritt ${i + 1} ${a.name}`);
        assert.deepEqual(a.vorher.slice(a.gleich), a.weg, `${fall} Schritt ${i + 1} ${a.name}`);
        zuletzt.set(a.name, a.eintraege);
      }
      for (const z of s.zaehler) assert.equal(z.alt, davor.get(z.name), `${fall} Schritt ${i + 1} ${z.name}`);
      assert.deepEqual(s.vorher.zaehler, davor, `${fall} Schritt ${i + 1}`);
    });
    assert.deepEqual(m.abschnitte.flat(), m.schritte.map((_, i) => i), fall);
    for (const [name, tiefe] of m.tiefen) {
      assert.equal(tiefe, Math.max(...r.schritte.flatMap((s) => s.stapel.filter((x) => x.name === name).map((x) => x.eintraege.length))), fall);
    }
  }
});

// What a result stands on besides the line: the leftover row's entries and
// passed-over characters, and direktrech's warning; nothing for a clean run
// or a run without a result.
test('a result names what its run left unused and what it was warned of', async () => {
  const { laufModell } = await import(path.join(wurzel, 'web/modell/laufmodell.js'));
  const faelle = [
    ['infrech', '(2*3+4)', { unbenutzt: [{ stapel: 'op', text: '*' }, { stapel: 'st', text: '2' }], uebergangen: [], warnung: null }],
    ['direktrech', '2^3', { unbenutzt: [{ stapel: 'od', text: '2' }], uebergangen: ['^'],
      warnung: 'Zahlen 2 statt Operatoren 0 + 1 = 1' }],
    ['direktrech', '2&&3#4', { unbenutzt: [{ stapel: 'od', text: '2' }, { stapel: 'od', text: '3' }], uebergangen: ['&&', '#'],
      warnung: 'Zahlen 3 statt Operatoren 0 + 1 = 1' }],
    ['direktrech', '2*(3+4)-3!', null],
    ['funkrech', '((2+3)*(sin(pi/2)))', null],
    ['infrech', '(1/0)', null],
  ];
  for (const [programm, zeile, vorbehalt] of faelle) {
    const r = lauf(programm, zeile);
    const m = laufModell(programm, zeile, { dialog: [], schritte: r.schritte, status: r.status, abbruch: null });
    assert.deepEqual(m.vorbehalt, vorbehalt, `${programm} ${zeile}`);
  }
});

// An operator that finds fewer operands than it takes counts each missing
// one as 0, the left one first: od lost only what it gave (weg), and the
// rest are missing. Step number -> missing operands on od.
test('the operands an operator lacked are those it takes less those od gave', async () => {
  const { laufModell } = await import(path.join(wurzel, 'web/modell/laufmodell.js'));
  const faelle = [
    ['-3+4', { 10: 1 }],
    ['2*', { 9: 1 }],
    ['*', { 8: 2 }],
    ['sin', { 8: 1 }],
    ['!', { 8: 1 }],
    // A division by 0 keeps its rule, with an operand missing too.
    ['/0', { 9: 1 }],
    ['4/0', {}],
    ['2*(3+4)-3!', {}],
  ];
  for (const [zeile, soll] of faelle) {
    const r = lauf('direktrech', zeile);
    const m = laufModell('direktrech', zeile, { dialog: [], schritte: r.schritte, status: r.status, abbruch: null });
    const ist = {};
    m.schritte.forEach((s, i) => {
      for (const a of s.stapel) if (a.fehlt) ist[i + 1] = a.name === 'od' ? a.fehlt : `${a.name} ${a.fehlt}`;
    });
    assert.deepEqual(ist, soll, zeile);
  }
});
