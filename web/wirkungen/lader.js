// Each program's WebAssembly comes in a script of its own beside the page
// (NAME.wasm.js: deflated, as Base64), which index.html names async, so
// that all of them load while the page does: a page opened from disk may
// load scripts but fetch no file, and served it is no slower so. A program's
// script puts its text on its element when it runs (data-wasm). Only the
// programs a run needs are inflated and compiled, each once.

const module = new Map();  // program -> Promise of its WebAssembly.Module

export class DateiFehlt extends Error {
  constructor(datei) {
    super(`Die Datei ${datei} fehlt im Ordner der Seite.`);
    this.datei = datei;
  }
}

// A script that brought a program that does not inflate or compile: a file
// cut short or changed on its way. grund is what the browser says.
export class DateiBeschaedigt extends Error {
  constructor(datei, grund) {
    super(`Die Datei ${datei} ist beschädigt: ${grund}`);
    this.datei = datei;
    this.grund = grund;
  }
}

// The text of a program's script: there once it has run, else when it
// has. A script that failed, or brought no program, by the time the page
// has loaded is missing.
function text(datei) {
  const s = document.querySelector(`script[src="${datei}"]`);
  return new Promise((fertig, fehler) => {
    const pruefe = () => (s && s.dataset.wasm ? fertig(s.dataset.wasm) : fehler(new DateiFehlt(datei)));
    if (!s || s.dataset.wasm || document.readyState === 'complete') return pruefe();
    s.addEventListener('load', pruefe, { once: true });
    s.addEventListener('error', pruefe, { once: true });
    window.addEventListener('load', pruefe, { once: true });
  });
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

// The program's module. Asked for early, it is ready when the run is.
export function modul(programm) {
  const datei = programm + '.wasm.js';
  if (!module.has(programm)) module.set(programm, text(datei).then((t) => kompiliere(datei, t)));
  return module.get(programm);
}
