// The page's modules stand in folders by role, lowest first: the model
// (the state, its transitions and what they are made of, no document),
// the views that draw it, the effects that act on the browser, and at the
// top the three scripts' entries and the page's runner. Read from the
// sources' imports, without a browser: no module imports one of a higher
// folder, none imports itself round a circle, and only views build the
// document with its helper. The build's scripts (bau/) stand beside the
// page and take from its model alone.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');

const web = path.resolve(__dirname, '../../web');
const stockwerke = ['modell', 'ansichten', 'wirkungen', ''];
// What the build writes from the programs' sources and the page's files.
const erzeugt = new Set(['fakten.js', 'regeln.js', 'inhalt.js', 'quelltexte.js', 'algorithmus_stil.js', 'ueben_stil.js', 'raten_stil.js', 'hilfe_stil.js', 'lektionen_stil.js', 'kompakt_stil.js']);

function module(ordner) {
  return fs.readdirSync(ordner, { withFileTypes: true }).flatMap((e) => {
    const p = path.join(ordner, e.name);
    if (e.isDirectory()) return module(p);
    return e.name.endsWith('.js') ? [p] : [];
  });
}

// The relative imports of a module, as the files they name.
function importe(datei) {
  const text = fs.readFileSync(datei, 'utf8');
  return [...text.matchAll(/^import\s*(?:\{[^}]*\}|\w+)\s*from\s*'(\.[^']*)';/gm)].map((m) => path.resolve(path.dirname(datei), m[1]));
}

// The folder of a module: its index in stockwerke, or bau.
const ordnerVon = (datei) => {
  const teil = path.relative(web, datei).split(path.sep);
  return teil.length === 1 ? '' : teil[0];
};

const alle = module(web);
const seite = alle.filter((d) => ordnerVon(d) !== 'bau');

test('no module of the page imports one of a higher folder, nor one that is not there', () => {
  const falsch = [];
  for (const datei of seite) {
    const unten = stockwerke.indexOf(ordnerVon(datei));
    assert.notEqual(unten, -1, `${path.relative(web, datei)} steht in keinem Stockwerk`);
    for (const ziel of importe(datei)) {
      if (erzeugt.has(path.basename(ziel))) continue;
      const wo = `${path.relative(web, datei)} → ${path.relative(web, ziel)}`;
      if (!fs.existsSync(ziel)) falsch.push(`${wo} fehlt`);
      else if (stockwerke.indexOf(ordnerVon(ziel)) > unten) falsch.push(wo);
    }
  }
  assert.deepEqual(falsch, []);
});

test('the build\'s scripts take from the page\'s model alone', () => {
  const falsch = alle.filter((d) => ordnerVon(d) === 'bau').flatMap((datei) => importe(datei)
    .filter((ziel) => !['bau', 'modell'].includes(ordnerVon(ziel)))
    .map((ziel) => `${path.relative(web, datei)} → ${path.relative(web, ziel)}`));
  assert.deepEqual(falsch, []);
});

test('no circle of imports, and only views build the document', () => {
  const helfer = path.join(web, 'ansichten/elemente.js');
  // geteilt.js builds nothing: it hands the helper on to the later
  // scripts' views.
  const weiter = path.join(web, 'geteilt.js');
  const fremd = seite.filter((d) => ordnerVon(d) !== 'ansichten' && d !== weiter && importe(d).includes(helfer));
  assert.deepEqual(fremd.map((d) => path.relative(web, d)), []);
  // Depth first: a module met again on the way down closes a circle.
  const fertig = new Set();
  const kreise = [];
  const besuche = (datei, weg) => {
    if (weg.includes(datei)) {
      kreise.push([...weg.slice(weg.indexOf(datei)), datei].map((d) => path.relative(web, d)).join(' → '));
      return;
    }
    if (fertig.has(datei) || !fs.existsSync(datei)) return;
    for (const ziel of importe(datei)) besuche(ziel, [...weg, datei]);
    fertig.add(datei);
  };
  for (const datei of seite) besuche(datei, []);
  assert.deepEqual(kreise, []);
});
