// The build step that reads the rules from the C++ headers: each program
// gets only the rules it has, where two programs share a header.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const wurzel = path.resolve(__dirname, '../..');

test('each program of a shared header gets only its own rules', async () => {
  const aus = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'regeln-')), 'regeln.mjs');
  const r = spawnSync(process.execPath, [path.join(wurzel, 'web/bau/regeln_lesen.js'), aus,
    `infrech,funkrech=${path.join(wurzel, 'infix/regeln.h')}`,
    `direktrech=${path.join(wurzel, 'direktrech/regeln.h')}`]);
  assert.equal(r.status, 0, r.stderr.toString());
  const { regelnVon } = await import(aus);
  const ids = (programm, stufe) => regelnVon(programm, stufe).map(([id]) => id);
  for (const [programm, stufe, hat, nicht] of [
    ['infrech', 'cnv_ausdruck', ['wort_uebergangen', 'zahl'], ['funktion', 'konstante']],
    ['funkrech', 'cnv_ausdruck', ['funktion', 'konstante', 'zahl'], ['wort_uebergangen']],
    ['infrech', 'calc_ausdruck', ['operand_fehlt', 'fakultaet'], ['funktion']],
    ['funkrech', 'calc_ausdruck', ['operand_fehlt', 'funktion'], []],
    ['direktrech', 'one_step', ['operand_fehlt', 'funktion'], []],
  ]) {
    const da = ids(programm, stufe);
    for (const id of hat) assert.ok(da.includes(id), `${programm} ${stufe} lacks ${id}`);
    for (const id of nicht) assert.ok(!da.includes(id), `${programm} ${stufe} has ${id}`);
  }
  // The rules both have stand in the same order in both.
  const gemeinsam = ids('funkrech', 'cnv_ausdruck').filter((id) => ids('infrech', 'cnv_ausdruck').includes(id));
  assert.deepEqual(gemeinsam, ids('infrech', 'cnv_ausdruck').filter((id) => id !== 'wort_uebergangen'));
});

test('a rule line that does not read as one stops the build', async () => {
  const { liesRegeln } = await import(path.join(wurzel, 'web/bau/regeln_lesen.js'));
  assert.throws(() => liesRegeln('namespace zahl {\n    {"zahl", "Eine Zahl.", nur_funkrech, x},\n'));
  assert.deepEqual(liesRegeln('namespace s {\n    {"a", "A.", nur_funkrech},\n    {"b", "B."},\n', 'infrech'),
    { s: [['b', 'B.']] });
});
