// A page folder for a test: a copy of the built page in a temporary folder,
// changed as the test needs (a file missing, a program standing in for
// another), served on 127.0.0.1 like the page itself. The stand-in program
// is a WebAssembly module made here byte by byte: it writes the rows given
// to standard error, as a program writes its steps, and ends normally.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const seiteServer = require('../../tools/seite_server.js');

// LEB128, unsigned: the numbers of a WebAssembly module.
function zahl(n) {
  const bytes = [];
  do {
    let b = n & 0x7f;
    n >>>= 7;
    if (n) b |= 0x80;
    bytes.push(b);
  } while (n);
  return bytes;
}
const name = (text) => [...zahl(Buffer.byteLength(text)), ...Buffer.from(text)];
const vektor = (teile) => [...zahl(teile.length), ...teile.flat()];
const abschnitt = (id, inhalt) => [id, ...zahl(inhalt.length), ...inhalt];

// _start calls fd_write(2, iovec at 0, 1, count at 8) once: the iovec
// points to the text at 16.
function schreibtFehler(text) {
  const daten = Buffer.from(text);
  const iovec = Buffer.alloc(16);
  iovec.writeUInt32LE(16, 0);
  iovec.writeUInt32LE(daten.length, 4);
  const i32 = 0x7f;
  const konst = (n) => [0x41, ...zahl(n)];  // i32.const, small positive numbers only
  const rumpf = [0x00, ...konst(2), ...konst(0), ...konst(1), ...konst(8), 0x10, 0x00, 0x1a, 0x0b];
  const seiten = Math.ceil((16 + daten.length) / 65536);
  return Buffer.from([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
    ...abschnitt(1, vektor([[0x60, 4, i32, i32, i32, i32, 1, i32], [0x60, 0, 0]])),
    ...abschnitt(2, vektor([[...name('wasi_snapshot_preview1'), ...name('fd_write'), 0x00, 0]])),
    ...abschnitt(3, vektor([[1]])),
    ...abschnitt(5, vektor([[0x00, ...zahl(seiten)]])),
    ...abschnitt(7, vektor([[...name('memory'), 0x02, 0], [...name('_start'), 0x00, 1]])),
    ...abschnitt(10, vektor([[...zahl(rumpf.length), ...rumpf]])),
    ...abschnitt(11, vektor([[0x00, ...konst(0), 0x0b, ...zahl(16 + daten.length), ...iovec, ...daten]])),
  ]);
}

// The program's script in the folder, as the build writes it.
function legeProgrammAb(ordner, programm, wasm) {
  fs.writeFileSync(path.join(ordner, programm + '.wasm.js'),
    `document.currentScript.wasm = '${zlib.deflateRawSync(wasm).toString('base64')}';\n`);
}

// A copy of the page's folder: ohne lists files to leave out, zeilen maps a
// program to the rows its stand-in writes. Resolves to { ordner, url, ende }.
async function ersatzSeite(webOrdner, { ohne = [], zeilen = {} } = {}) {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'rechner-ersatz-'));
  for (const d of fs.readdirSync(webOrdner)) {
    if (!ohne.includes(d)) fs.copyFileSync(path.join(webOrdner, d), path.join(ordner, d));
  }
  for (const [programm, liste] of Object.entries(zeilen)) {
    // In ASCII, as the programs write their steps.
    const ascii = (z) => JSON.stringify(z).replace(/[^\x00-\x7e]/g, (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));
    legeProgrammAb(ordner, programm, schreibtFehler(liste.map((z) => ascii(z) + '\n').join('')));
  }
  const { server, url } = await seiteServer.starte(ordner);
  return {
    ordner,
    url,
    ende: () => {
      server.close();
      fs.rmSync(ordner, { recursive: true, force: true });
    },
  };
}

module.exports = { ersatzSeite };
