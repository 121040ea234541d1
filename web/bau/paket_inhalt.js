//   node paket_inhalt.js AUS.js ORDNER PROGRAMM,... DATEI...
// writes the module that brings the page's own files to the button that
// saves a set as a package for a course platform: a page opened from disk
// may load scripts but fetch no files, so the files come deflated, as
// Base64, inside the script that the button loads. The programs' scripts
// (of the programs PROGRAMM,...) are not among them: the button loads
// them as a run does, and writes their text again from what they hand
// over (modell/programmskript.js), so that no second copy of them lies in
// the folder. The module names them with the others, in the package's
// order. With them the time of
// every entry: SOURCE_DATE_EPOCH if set, else the commit time of the
// source's HEAD, as the page's zip has it. AUS.js is rewritten only when
// its bytes change, so that what is built from it is built again only then.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { programmDatei } from '../modell/programmskript.js';

const [aus, ordner, programmListe, ...namen] = process.argv.slice(2);
if (namen.length === 0) {
  console.error('Aufruf: node paket_inhalt.js AUS.js ORDNER PROGRAMM,... DATEI...');
  process.exit(2);
}
const programme = new Map(programmListe.split(',').map((p) => [programmDatei(p), p]));

function zeit() {
  if (process.env.SOURCE_DATE_EPOCH) return Number.parseInt(process.env.SOURCE_DATE_EPOCH, 10);
  try {
    const quelle = path.dirname(fileURLToPath(import.meta.url));
    return Number.parseInt(execFileSync('git', ['-C', quelle, 'log', '-1', '--format=%ct'], { encoding: 'utf8' }), 10);
  } catch (e) {
    return 0;  // the earliest a zip can hold
  }
}

const sortiert = [...namen].sort();
const mitgegeben = sortiert.filter((n) => !programme.has(n));
const inhalte = mitgegeben.map((n) => fs.readFileSync(path.join(ordner, n)));
// Level 9 and the default memory level: the same bytes on every build.
const gepackt = zlib.deflateRawSync(Buffer.concat(inhalte), { level: 9 });
const sekunden = zeit();
const text = '// Die Dateien der Seite für das Lernpaket, deflate-komprimiert, Base64\n' +
  `export const zeit = ${Number.isFinite(sekunden) ? sekunden : 0};\n` +
  `export const namen = ${JSON.stringify(sortiert)};\n` +
  "// Each file's program, where it is a program's script; null where it comes here.\n" +
  `export const programme = ${JSON.stringify(sortiert.map((n) => programme.get(n) ?? null))};\n` +
  `export const laengen = ${JSON.stringify(inhalte.map((i) => i.length))};\n` +
  `export const gepackt = '${gepackt.toString('base64')}';\n`;
let alt = null;
try {
  alt = fs.readFileSync(aus, 'utf8');
} catch (e) {
  // Not written yet.
}
if (alt !== text) fs.writeFileSync(aus, text);
