// Build step of the page, not part of it:
//   node einbetten.js NAME IN.wasm FOLDER
// writes the program's WebAssembly in its two forms for the page:
// NAME.wasm.deflate, the bytes deflated, which a served page compiles while
// it streams in; and NAME.wasm.js, the same deflated bytes as Base64 in a
// script, which a page opened from disk loads with a script element, as it
// may fetch no file there. The script hands its text to the element that
// loaded it, so that it sets no global.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [name, ein, ordner] = process.argv.slice(2);
if (!ordner || !/^[a-z]+$/.test(name)) {
  console.error('Aufruf: node einbetten.js NAME EIN.wasm ORDNER');
  process.exit(2);
}
// Level 9 and the default memory level: the same bytes on every build.
const gepackt = zlib.deflateRawSync(fs.readFileSync(ein), { level: 9 });
fs.writeFileSync(path.join(ordner, name + '.wasm.deflate'), gepackt);
fs.writeFileSync(path.join(ordner, name + '.wasm.js'),
  `// ${name} als WebAssembly, deflate-komprimiert, Base64\n` +
  `document.currentScript.dispatchEvent(new CustomEvent('wasm', { detail: '${gepackt.toString('base64')}' }));\n`);
