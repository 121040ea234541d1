//   node einbetten.js NAME IN.wasm OUT.js
// writes the program's WebAssembly, deflated, as Base64 into a script that
// the page adds when a run first needs the program: a page opened from disk
// may load scripts beside it but fetch no files. The script hands the text
// to its own element (wasm), so that it sets no global.
import fs from 'node:fs';
import zlib from 'node:zlib';
import { programmSkript } from '../modell/programmskript.js';

const [name, ein, aus] = process.argv.slice(2);
if (!aus) {
  console.error('Aufruf: node einbetten.js NAME EIN.wasm AUS.js');
  process.exit(2);
}
// Level 9 and the default memory level: the same bytes on every build.
const gepackt = zlib.deflateRawSync(fs.readFileSync(ein), { level: 9 });
fs.writeFileSync(aus, programmSkript(name, gepackt.toString('base64')));
