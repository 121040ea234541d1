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
const { seitenModul } = require('./seitenmodule.js');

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

// A script the page loads after its own takes the modules the page's
// script hands on from it: one instance of each, with one state, and none
// of their code in the later script; a name it imports that is not handed
// on stops the build.
test('a later script takes the modules the page hands on from the page, not a copy', () => {
  const dateien = {
    'seite.js': "import { geteilt } from './geteilt.js';\nimport { zaehle } from './zaehler.js';\n" +
      'document.currentScript.geteilt = geteilt;\nzaehle();\n',
    'geteilt.js': "import { stand, zaehle } from './zaehler.js';\n\nexport const geteilt = {\n  'zaehler.js': { stand, zaehle },\n};\n",
    'zaehler.js': 'let n = 0;\nexport function zaehle() { n += 1; }\nexport const stand = () => `Stand ${n}`;\nexport const ungeteilt = 1;\n',
    'spaeter.js': "import { stand, zaehle } from './zaehler.js';\nzaehle();\ndocument.currentScript.ergebnis = stand();\n",
    'falsch.js': "import { ungeteilt } from './zaehler.js';\ndocument.currentScript.ergebnis = ungeteilt;\n",
  };
  const ordner = quellen(dateien);
  const seiteR = buendle(ordner, 'seite.js');
  const spaeter = buendle(ordner, 'spaeter.js', '@geteilt.js');
  assert.equal(seiteR.status, 0, seiteR.fehler);
  assert.equal(spaeter.status, 0, spaeter.fehler);
  assert.ok(!spaeter.skript.includes('Stand'), spaeter.skript);
  const seitenElement = {};
  const spaeterElement = {};
  const document = { currentScript: seitenElement, querySelector: (s) => (s === 'script[src="seite.js"]' ? seitenElement : null) };
  const welt = vm.createContext({ document });
  vm.runInContext(seiteR.skript, welt);
  document.currentScript = spaeterElement;
  vm.runInContext(spaeter.skript, welt);
  assert.equal(spaeterElement.ergebnis, 'Stand 2');
  const falsch = buendle(ordner, 'falsch.js', '@geteilt.js');
  assert.equal(falsch.status, 1);
  assert.match(falsch.fehler, /ungeteilt/);
});

// What the page's script hands on is, for each module, just the names its
// line imports: the later scripts take those, and no other.
test('the page hands on each module under its path with the names imported for it', async () => {
  const text = fs.readFileSync(path.join(wurzel, 'web/geteilt.js'), 'utf8');
  const zeilen = [...text.matchAll(/^import \{ ([^}]+) \} from '\.\/([^']+)';$/gm)].map(([, namen, ort]) => [ort, namen.split(', ').sort()]);
  const { geteilt } = await seitenModul('geteilt.js');
  assert.deepEqual(Object.entries(geteilt).map(([ort, teil]) => [ort, Object.keys(teil).sort()]).sort(), zeilen.sort());
  for (const [ort, teil] of Object.entries(geteilt)) {
    const modul = await seitenModul(ort);
    for (const [name, wert] of Object.entries(teil)) assert.equal(wert, modul[name], `${ort}: ${name}`);
  }
});
