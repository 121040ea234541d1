// Build step of the page, not part of it: node einbetten.js NAME IN.wasm OUT.js
// writes the program's WebAssembly into a script (Base64) that the page
// loads with a script element. A page opened straight from disk may load
// scripts beside it, but fetch no files.
'use strict';
const fs = require('fs');

const [name, ein, aus] = process.argv.slice(2);
if (!aus) {
  console.error('Aufruf: node einbetten.js NAME EIN.wasm AUS.js');
  process.exit(2);
}
const base64 = fs.readFileSync(ein).toString('base64');
fs.writeFileSync(aus,
  `// ${name} als WebAssembly (Base64), gebaut aus ${name}.wasm\n` +
  `(self.rechner_wasm = self.rechner_wasm || {})[${JSON.stringify(name)}] = '${base64}';\n`);
