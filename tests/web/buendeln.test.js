// The build step that makes the page's scripts with esbuild, on small
// folders of sources: a module the build writes reaches the sources where
// they import it, the script runs as a classic one and lists what it read,
// its bytes do not depend on where the folder stands; a cycle or a dynamic
// import stops the build.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const vm = require('vm');

const wurzel = path.resolve(__dirname, '../..');

// A folder of sources (name -> text), with the build's own folder beside
// it, both in a new folder (unter: a path further down it).
function quellen(dateien, unter = '') {
  const ordner = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'buendeln-')), unter);
  for (const [name, text] of Object.entries({ 'package.json': '{ "type": "module" }', ...dateien })) {
    fs.mkdirSync(path.dirname(path.join(ordner, 'web', name)), { recursive: true });
    fs.writeFileSync(path.join(ordner, 'web', name), text);
  }
  fs.mkdirSync(path.join(ordner, 'bau'));
  return ordner;
}

// The bundler on EINGANG of that folder: { status, fehler, skript, liste }.
function buendle(ordner, eingang, ...erzeugt) {
  const aus = path.join(ordner, 'bau', path.basename(eingang));
  const r = spawnSync(process.execPath, [path.join(wurzel, 'web/bau/buendeln.js'), path.join(ordner, 'web'), eingang,
    aus, aus + '.d', ...erzeugt], { encoding: 'utf8' });
  const da = r.status === 0;
  return { status: r.status, fehler: r.stderr, skript: da ? fs.readFileSync(aus, 'utf8') : '', liste: da ? fs.readFileSync(aus + '.d', 'utf8') : '' };
}

const seite = {
  'start.js': "import { gruss } from './teile/gruss.js';\nimport { wert } from './wert.js';\n" +
    'document.currentScript.ergebnis = gruss(wert);\n',
  'teile/gruss.js': "// Nothing of this comment reaches the script.\nexport function gruss(w) { return `Grüße: ${w}`; }\n",
  'bau/werkzeug.js': "import fs from 'node:fs';\n",
};

test('a generated module is read where the sources import it; the script runs and lists its sources', () => {
  const ordner = quellen(seite);
  const erzeugt = path.join(ordner, 'bau', 'wert.js');
  fs.writeFileSync(erzeugt, 'export const wert = 42;\n');
  const r = buendle(ordner, 'start.js', `wert.js=${erzeugt}`);
  assert.equal(r.status, 0, r.fehler);
  assert.ok(!r.skript.includes('comment') && !r.skript.includes('\n  '), r.skript);
  const element = {};
  vm.runInNewContext(r.skript, { document: { currentScript: element } });
  assert.equal(element.ergebnis, 'Grüße: 42');
  const [ziel, gelesen] = r.liste.trim().split(': ');
  assert.equal(ziel, path.join(ordner, 'bau', 'start.js'));
  assert.deepEqual(gelesen.split(' ').sort(), [erzeugt, path.join(ordner, 'web/start.js'), path.join(ordner, 'web/teile/gruss.js')].sort());
});

test('the same sources give the same bytes wherever their folder stands', () => {
  const skripte = ['', 'ein tieferer/Ordner'].map((unter) => {
    const ordner = quellen(seite, unter);
    const erzeugt = path.join(ordner, 'bau', 'wert.js');
    fs.writeFileSync(erzeugt, 'export const wert = 42;\n');
    const r = buendle(ordner, 'start.js', `wert.js=${erzeugt}`);
    assert.equal(r.status, 0, r.fehler);
    return r.skript;
  });
  assert.equal(skripte[0], skripte[1]);
});

test('a module cycle, a dynamic import or a build script imported stops the build', () => {
  for (const [fall, dateien, meldung] of [
    ['cycle', { 'start.js': "import { b } from './b.js';\nexport const a = 1;\nb();\n",
      'b.js': "import { c } from './c.js';\nexport const b = () => c;\n",
      'c.js': "import { b } from './b.js';\nexport const c = () => b;\n" }, /Kreis: b\.js → c\.js → b\.js/],
    ['dynamic import', { 'start.js': "import('./b.js').then((m) => m.b);\n", 'b.js': 'export const b = 1;\n' },
      /start\.js lädt \.\/b\.js dynamisch/],
    ['computed dynamic import', { 'start.js': "const name = './b.js';\nimport(name).then((m) => m.b);\n" },
      /lädt ein anderes dynamisch/],
    ['build script', { 'start.js': "import { x } from './bau/werkzeug.js';\nx();\n", 'bau/werkzeug.js': 'export const x = 1;\n' },
      /esbuild scheitert/],
  ]) {
    const r = buendle(quellen(dateien), 'start.js');
    assert.equal(r.status, 1, fall);
    assert.match(r.fehler, meldung, fall);
  }
});
