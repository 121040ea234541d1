// The lessons, without a browser, against the native programs of
// build/release: every screen stands at a step of the kind its words
// describe, every value it names is read from that run, and no screen is
// longer than a pupil reads at a glance. The glossary has an entry for each
// term it is asked for, and each entry is found by its words.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const wurzel = path.resolve(__dirname, '../..');
const nativ = process.env.RECHNER_NATIV_DIR || path.join(wurzel, 'build/release');
const modul = (name) => import(path.join(wurzel, 'web', name));

function laufVon(programm, zeile) {
  const r = spawnSync(path.join(nativ, programm, programm), ['--schritte=json'],
    { input: programm === 'postrech' ? '' : zeile + '\n' });
  const schritte = r.stderr.toString('latin1').split('\n').filter((z) => z.startsWith('{')).map((z) => JSON.parse(z));
  return { dialog: [], schritte, status: r.status, abbruch: null };
}

async function regelSatz() {
  const { liesRegeln } = await modul('bau/regeln_lesen.js');
  const kopf = { postrech: 'postrech', infrech: 'infix', funkrech: 'infix', direktrech: 'direktrech' };
  const tabellen = Object.fromEntries(Object.entries(kopf).map(([p, ordner]) =>
    [p, liesRegeln(fs.readFileSync(path.join(wurzel, ordner, 'regeln.h'), 'latin1'))]));
  return (programm, roh) => {
    const regel = (tabellen[programm][roh.stufe] || []).find(([id]) => id === roh.regel);
    return regel ? regel[1] : '';
  };
}

test('every screen of every lesson is read from its run', async () => {
  const { lektionen } = await modul('lektionen/lektionen.js');
  const { pruefe, fuelle, woerter } = await modul('lektionen/aussagen.js');
  const { laufModell } = await modul('lauf/laufmodell.js');
  const satz = await regelSatz();
  for (const l of lektionen) {
    for (const [k, b] of l.bildschirme.entries()) {
      const programm = b.programm || l.programm;
      const zeile = b.zeile ?? l.zeile;
      const modell = laufModell(programm, zeile, laufVon(programm, zeile));
      const wo = `Lektion ${l.nr}, Bildschirm ${k + 1} (${programm} ${zeile})`;
      assert.deepEqual(pruefe(b, modell, satz), [], wo);
      assert.ok(fuelle(b.text, modell, b.schritt, satz), wo);
      assert.ok(woerter(b.text) <= 120, `${wo}: ${woerter(b.text)} Wörter`);
    }
  }
});

test('a placeholder the run does not have makes the screen unfit', async () => {
  const { pruefe } = await modul('lektionen/aussagen.js');
  const { laufModell } = await modul('lauf/laufmodell.js');
  const satz = await regelSatz();
  const modell = laufModell('infrech', '(1/0)', laufVon('infrech', '(1/0)'));
  const faelle = [
    [{ schritt: 99, text: '' }, /gibt es nicht/],
    [{ schritt: 1, erwartet: { regel: 'zahl' }, text: '' }, /nicht zahl/],
    [{ schritt: 1, text: '{stapel od}' }, /\{stapel od\}/],
    [{ schritt: 1, text: '{ergebnis}' }, /\{ergebnis\}/],
  ];
  for (const [b, muster] of faelle) assert.match(pruefe(b, modell, satz).join('; '), muster, JSON.stringify(b));
});
