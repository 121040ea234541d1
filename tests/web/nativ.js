// The native programs of build/release (RECHNER_NATIV_DIR for another
// build), run as a user would: the line on standard input, the steps as
// JSON on standard error. The tests hold the page against these runs.
'use strict';
const { spawnSync } = require('child_process');
const path = require('path');

const nativ = process.env.RECHNER_NATIV_DIR || path.join(__dirname, '../../build/release');

// A run of programm on zeile (postrech reads none): what it wrote, its rows
// and its exit status (3: its last row is the fault's).
function nativLauf(programm, zeile) {
  const r = spawnSync(path.join(nativ, programm, programm), ['--schritte=json'],
    { input: programm === 'postrech' ? '' : zeile + '\n' });
  const fehler = r.stderr.toString('latin1');
  return {
    status: r.status,
    ausgabe: r.stdout.toString('latin1'),
    fehler,
    schritte: fehler.split('\n').filter((z) => z.startsWith('{')).map((z) => JSON.parse(z)),
  };
}

module.exports = { nativ, nativLauf };
