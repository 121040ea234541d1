//   node buendeln.js START.js AUS.js [AUS.d [NAME.js=PFAD ...]]
// joins START.js and every module it imports, in import order, into one
// classic script: a page opened from disk may run scripts beside it but no
// modules. Each module becomes a function scope whose exports are handed to
// the modules that import them, under the names they import. Only the forms
// the page uses are taken (named imports by a relative path,
// exported declarations); any other import or export stops the build, as
// would a cycle. Whole-line comments and indentation are left out of the
// script: the sources keep them. AUS.d lists the modules read, so that the
// build knows when to join them again. NAME.js=PFAD takes a module that the
// build writes (the programs' rules, their facts) from PFAD where a module
// imports a file NAME.js by any relative path.
import fs from 'node:fs';
import path from 'node:path';

const [start, aus, abhaengig, ...erzeugt] = process.argv.slice(2);
const anderswo = new Map(erzeugt.map((a) => a.split('=')));
if (!aus) {
  console.error('Aufruf: node buendeln.js START.js AUS.js [AUS.d [NAME.js=PFAD ...]]');
  process.exit(2);
}

function halt(datei, text) {
  console.error(`${path.basename(datei)}: ${text}`);
  process.exit(1);
}

const einfuhr = /^import\s*\{([^}]*)\}\s*from\s*'((?:\.\.?\/)+(?:[a-z_]+\/)*[a-z_]+\.js)';[ \t]*$/gm;
const ausfuhr = /^export\s+(?:async\s+)?(?:function\*?|const|class)\s+([A-Za-z_$][\w$]*)/gm;

// Reads a module: its imports { datei, namen: [[exportiert, hier]] }, its
// exported names and its text without the import lines and export keywords.
function lies(datei) {
  const text = fs.readFileSync(datei, 'utf8');
  const importe = [...text.matchAll(einfuhr)].map((m) => ({
    datei: anderswo.get(path.basename(m[2])) || path.join(path.dirname(datei), m[2]),
    namen: m[1].split(',').map((n) => n.trim()).filter(Boolean).map((n) => {
      const teile = n.split(/\s+as\s+/);
      return [teile[0], teile[1] || teile[0]];
    }),
  }));
  const exporte = [...text.matchAll(ausfuhr)].map((m) => m[1]);
  const rumpf = text.replace(einfuhr, '').replace(/^export\s+/gm, '');
  const fremd = /^(import|export)\b.*$/m.exec(rumpf);
  if (fremd) halt(datei, `nicht unterstützt: ${fremd[0]}`);
  return { datei, importe, exporte, rumpf };
}

// Depth first from the start: each module after those it imports.
const module = new Map();
const reihe = [];
function besuche(datei, pfad) {
  if (pfad.includes(datei)) halt(datei, 'Kreis: ' + [...pfad, datei].map((d) => path.basename(d)).join(' → '));
  if (module.has(datei)) return;
  if (!fs.existsSync(datei)) halt(pfad[pfad.length - 1] || datei, `importiert ${path.basename(datei)}, die fehlt`);
  const m = lies(datei);
  for (const i of m.importe) besuche(i.datei, [...pfad, datei]);
  module.set(datei, m);
  reihe.push(m);
}
besuche(path.resolve(start), []);

const variable = (datei) => 'modul_' + path.basename(datei, '.js');

// Whole-line comments and indentation go, unless a template literal spans
// lines in the module, whose lines must stay as they are.
function knapp(m) {
  const zeilen = m.rumpf.split('\n');
  if (zeilen.some((z) => (z.match(/`/g) || []).length % 2 === 1)) return m.rumpf;
  return zeilen.map((z) => z.trim()).filter((z) => z !== '' && !z.startsWith('//')).join('\n');
}

const teile = reihe.map((m) => {
  const name = path.basename(m.datei);
  for (const i of m.importe) {
    const ziel = module.get(i.datei);
    for (const [exportiert] of i.namen) {
      if (!ziel.exporte.includes(exportiert)) halt(m.datei, `${path.basename(i.datei)} exportiert kein ${exportiert}`);
    }
  }
  const importe = m.importe.map((i) => `const { ${i.namen.map(([e, h]) => (e === h ? e : `${e}: ${h}`)).join(', ')} } = ` +
    `${variable(i.datei)};`);
  return `// ${name}\nconst ${variable(m.datei)} = (() => {\n${importe.join('\n')}\n${knapp(m)}\n` +
    `return { ${m.exporte.join(', ')} };\n})();`;
});
fs.writeFileSync(aus, `// Die Seite in einem Skript, gebaut aus ${reihe.map((m) => path.basename(m.datei)).join(', ')}\n` +
  `'use strict';\n(() => {\n${teile.join('\n')}\n})();\n`);
if (abhaengig) {
  const leer = (p) => p.replace(/ /g, '\\ ');
  fs.writeFileSync(abhaengig, `${leer(path.resolve(aus))}: ${reihe.map((m) => leer(m.datei)).join(' ')}\n`);
}
