// Loads and compiles a program's WebAssembly, once per page. Served, the
// deflated file (NAME.wasm.deflate) is fetched and compiled while it
// streams in; opened from disk, where a page may fetch no file, a script
// beside the page (NAME.wasm.js) brings the same bytes as text. Either way
// the bytes are inflated on their way into the compiler. A file that cannot
// be loaded is named in the error (fehlt), and the next run tries again.

const module = new Map();  // program -> Promise of its WebAssembly.Module

export class DateiFehlt extends Error {
  constructor(datei) {
    super(`Die Datei ${datei} fehlt im Ordner der Seite.`);
    this.datei = datei;
  }
}

const vonPlatte = () => location.protocol === 'file:';

// The deflated bytes of a script opened from disk: it hands them to its
// element in an event as Base64.
function ausSkript(datei) {
  return new Promise((fertig, fehler) => {
    const s = document.createElement('script');
    s.src = datei;
    s.addEventListener('wasm', (e) => fertig(e.detail), { once: true });
    const weg = () => {
      s.remove();
      fehler(new DateiFehlt(datei));
    };
    s.onload = weg;  // loaded, but no program in it
    s.onerror = weg;
    document.head.append(s);
  }).then((text) => {
    const roh = atob(text);
    const bytes = new Uint8Array(roh.length);
    for (let i = 0; i < roh.length; i++) bytes[i] = roh.charCodeAt(i);
    // A stream of its own, not a Blob's: that would take a trip through
    // the browser's store of blobs.
    return new ReadableStream({
      start(strom) {
        strom.enqueue(bytes);
        strom.close();
      },
    });
  });
}

async function ausDatei(datei) {
  let antwort;
  try {
    antwort = await fetch(datei);
  } catch (e) {
    throw new DateiFehlt(datei);
  }
  if (!antwort.ok) throw new DateiFehlt(datei);
  return antwort.body;
}

async function kompiliere(programm) {
  const gepackt = vonPlatte() ? await ausSkript(programm + '.wasm.js') : await ausDatei(programm + '.wasm.deflate');
  const wasm = gepackt.pipeThrough(new DecompressionStream('deflate-raw'));
  return WebAssembly.compileStreaming(new Response(wasm, { headers: { 'Content-Type': 'application/wasm' } }));
}

// The program's module; started early, it loads while the page is built.
export function modul(programm) {
  if (!module.has(programm)) {
    const p = kompiliere(programm);
    p.catch(() => module.delete(programm));
    module.set(programm, p);
  }
  return module.get(programm);
}
