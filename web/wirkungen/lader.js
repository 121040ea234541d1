// Each program's WebAssembly comes in a script of its own beside the page
// (NAME.wasm.js: deflated, as Base64): a page opened from disk may load
// scripts but fetch no file. A program's script is loaded as any script of
// the folder is (skript.js) when a run first needs it, or when the page
// asks early for the programs an address names, so that a link loads only
// the programs it runs; the script hands its text to its own element
// (wasm). Each program is inflated and compiled once.
import { skriptTeil } from './skript.js';
import { programmDatei } from '../modell/programmskript.js';

const module = new Map();  // program -> Promise of its WebAssembly.Module

// A script that brought a program that does not inflate or compile: a file
// cut short or changed on its way. grund is what the browser says.
export class DateiBeschaedigt extends Error {
  constructor(datei, grund) {
    super(`Die Datei ${datei} ist beschädigt: ${grund}`);
    this.datei = datei;
    this.grund = grund;
  }
}

// The browser's own inflater, written to and read from directly: a Blob or
// a Response around it would cost trips through the browser, each a wait.
export async function entpacke(bytes) {
  const strom = new DecompressionStream('deflate-raw');
  const schreiber = strom.writable.getWriter();
  // A damaged stream fails the writing as well as the reading: the reading
  // reports it, and the writing's failure must not escape as a page error.
  Promise.all([schreiber.write(bytes), schreiber.close()]).catch(() => {});
  const teile = [];
  const leser = strom.readable.getReader();
  for (let t = await leser.read(); !t.done; t = await leser.read()) teile.push(t.value);
  const aus = new Uint8Array(teile.reduce((n, t) => n + t.length, 0));
  teile.reduce((n, t) => (aus.set(t, n), n + t.length), 0);
  return aus;
}

async function kompiliere(datei, base64) {
  try {
    const roh = atob(base64);
    const bytes = new Uint8Array(roh.length);
    for (let i = 0; i < roh.length; i++) bytes[i] = roh.charCodeAt(i);
    // A few dozen kilobytes compile at once, with no wait for a compiler
    // thread.
    return new WebAssembly.Module(await entpacke(bytes));
  } catch (e) {
    throw new DateiBeschaedigt(datei, String(e && e.message ? e.message : e).replace(/\.$/, ''));
  }
}

// The program's module: asked for early, it is ready when the run is. A
// program whose file is missing is asked for again by the next run that
// needs it.
export function modul(programm) {
  const datei = programmDatei(programm);
  if (!module.has(programm)) {
    const geladen = skriptTeil(datei, 'wasm').then((t) => kompiliere(datei, t));
    module.set(programm, geladen);
    geladen.catch(() => module.delete(programm));
  }
  return module.get(programm);
}
