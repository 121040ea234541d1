//   node buendeln.js QUELLEN EINGANG AUS AUS.d [ORT=PFAD ...] [@LISTE]
// makes one file of the page with esbuild (RECHNER_ESBUILD, else the one on
// the PATH): a script (EINGANG.js and every module it imports, joined into
// one classic script, since a page opened from disk may run scripts beside
// it but no modules) or the style sheet (EINGANG.css), each minified. Every
// link loads them; the sources keep what explains them. A style sheet made
// into AUS.js becomes a module that exports its text as stil, for a script
// of its own that brings its style along (the panel "Algorithmus"). QUELLEN is the
// folder of the page's sources, EINGANG its path there. ORT=PFAD hands in a
// module that the build writes (the programs' rules, their facts, the
// package maker's files): the sources import it as if it stood at ORT among
// them, so the sources are copied, with it, into a folder beside AUS.d
// that mirrors QUELLEN, and esbuild reads them there, as Node's tests
// import them. The build scripts (QUELLEN/bau) are left out: no page module
// may import one. @LISTE (for a script that the page loads after its own)
// names the module of the page's script that hands parts of its modules to
// the scripts of the folder (import { a, b } from './PFAD', one a line, in
// an object under their paths): each of those modules that the script
// imports is read from there, from what the page's script handed its
// element, not copied into the script, so that no module is there twice
// nor runs twice; a name it imports that is not handed on stops esbuild.
//
// Two rules of the page's modules stop the build, from the import graph
// that esbuild writes: no cycle, since a module of a cycle runs before one
// it imports is ready; and no dynamic import, which a page from disk
// cannot load (esbuild would join one into the script, loaded with it, not
// apart). A warning of esbuild stops it too. AUS.d lists the sources read,
// so that the build knows when to make AUS again. The bytes depend on the
// sources alone: esbuild runs in that folder and writes no path, no time.
import fs from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';

const [quellen, eingang, aus, abhaengig, ...weitere] = process.argv.slice(2);
if (!abhaengig) {
  console.error('Aufruf: node buendeln.js QUELLEN EINGANG AUS AUS.d [ORT=PFAD ...] [@LISTE]');
  process.exit(2);
}
const erzeugt = weitere.filter((a) => !a.startsWith('@'));
const liste = weitere.filter((a) => a.startsWith('@')).map((a) => a.slice(1))[0];

function halt(text) {
  console.error(`${eingang}: ${text}`);
  process.exit(1);
}

// The browsers that run the page: those that inflate 'deflate-raw' by
// themselves (DecompressionStream), which the programs' loader needs.
const ziel = 'chrome103,firefox113,safari16.4';

// The folder esbuild reads: the sources as they are, and the generated
// modules where the sources import them. Made afresh each time, so that a
// source removed is gone from it too.
const ordner = path.join(path.dirname(abhaengig), path.basename(aus) + '.quellen');
fs.rmSync(ordner, { recursive: true, force: true });
const bau = path.resolve(quellen, 'bau');
fs.cpSync(quellen, ordner, {
  recursive: true,
  filter: (q) => path.resolve(q) !== bau && (fs.statSync(q).isDirectory() || /\.(js|css)$|^package\.json$/.test(path.basename(q))),
});
const herkunft = new Map();  // a file in ordner -> where it came from
for (const a of erzeugt) {
  const [ort, pfad] = a.split('=');
  if (fs.existsSync(path.join(ordner, ort))) halt(`${ort} kommt vom Bau und steht doch unter den Quellen`);
  fs.mkdirSync(path.dirname(path.join(ordner, ort)), { recursive: true });
  fs.copyFileSync(pfad, path.join(ordner, ort));
  herkunft.set(path.normalize(ort), path.resolve(pfad));
}

// The modules the page's script hands on, each replaced in that folder by
// one that takes the names handed on from there, through one module that
// finds the page's script element (once, not once per module).
const seitenSkript = 'seite.js';
if (liste) {
  const text = fs.readFileSync(path.join(ordner, liste), 'utf8');
  const geteilt = [...text.matchAll(/^import \{ ([^}]+) \} from '\.\/([^']+)';$/gm)];
  if (geteilt.length === 0) halt(`${liste} gibt nichts weiter`);
  const von = '.von_der_seite.js';
  fs.writeFileSync(path.join(ordner, von), `export const geteilt = document.querySelector('script[src="${seitenSkript}"]').geteilt;\n`);
  for (const [, namen, m] of geteilt) {
    const zu = path.relative(path.dirname(path.join(ordner, m)), path.join(ordner, von));
    fs.writeFileSync(path.join(ordner, m), `import { geteilt } from './${zu.split(path.sep).join('/')}';\n` +
      `export const { ${namen} } = geteilt[${JSON.stringify(m)}];\n`);
  }
}

const skript = eingang.endsWith('.js');
const entwurf = 'entwurf' + path.extname(eingang);
const karte = 'karte.json';
const lauf = spawnSync(process.env.RECHNER_ESBUILD || 'esbuild', [
  eingang, '--minify', '--charset=utf8', `--target=${ziel}`, '--legal-comments=none', '--log-level=warning',
  ...(skript ? ['--bundle', '--format=iife', '--platform=browser'] : []),
  `--metafile=${karte}`, `--outfile=${entwurf}`,
], { cwd: ordner, encoding: 'utf8' });
if (lauf.error) halt(`esbuild startet nicht (${lauf.error.message}): tools/pakete.sh esbuild`);
if (lauf.status !== 0 || lauf.stderr.trim()) {
  process.stderr.write(lauf.stderr);
  halt(lauf.status !== 0 ? 'esbuild scheitert' : 'esbuild warnt');
}

// The import graph: what each module imports, and how.
const { inputs } = JSON.parse(fs.readFileSync(path.join(ordner, karte), 'utf8'));
for (const [datei, { imports }] of Object.entries(inputs)) {
  for (const i of imports) {
    if (i.kind === 'dynamic-import') halt(`${datei} lädt ${i.original} dynamisch: eine Seite von der Platte lädt kein Modul nach`);
    if (i.kind.startsWith('require')) halt(`${datei} lädt ${i.original} mit require: die Seite ist aus ES-Modulen`);
    if (i.external) halt(`${datei} lädt ${i.original}, das nicht unter den Quellen steht`);
  }
}
const fertig = new Set();
function besuche(datei, weg) {
  if (weg.includes(datei)) halt('Kreis: ' + [...weg.slice(weg.indexOf(datei)), datei].join(' → '));
  if (fertig.has(datei)) return;
  for (const i of inputs[datei].imports) besuche(i.path, [...weg, datei]);
  fertig.add(datei);
}
// From the entry first, so that a cycle is named in the order it is met.
for (const datei of [eingang, ...Object.keys(inputs)]) besuche(datei, []);

// An import() of a computed name is not in the graph, and esbuild leaves it
// as it is in the script.
const text = fs.readFileSync(path.join(ordner, entwurf), 'utf8');
if (skript && /(^|[^\w$.])import\s*\(/.test(text)) halt('ein Modul lädt ein anderes dynamisch: eine Seite von der Platte lädt kein Modul nach');

fs.writeFileSync(aus, !skript && aus.endsWith('.js') ? `export const stil = ${JSON.stringify(text.trim())};\n` : text);
const leer = (p) => p.replace(/ /g, '\\ ');
// What the page hands on decides what the script holds: the list is read
// too; the module that finds the page's script is the build's own.
const gelesen = [...Object.keys(inputs).map((d) => herkunft.get(path.normalize(d)) || path.resolve(quellen, d)),
  ...(liste ? [path.resolve(quellen, liste)] : [])].filter((d) => fs.existsSync(d));
fs.writeFileSync(abhaengig, `${leer(path.resolve(aus))}: ${gelesen.map(leer).join(' ')}\n`);
