// The script that the button "Für die Lernplattform speichern" loads, and
// only it: it brings the page's own files (inhalt.js, written at build
// time) but the programs, which it loads from their own scripts, and makes
// the package of a set from them. It sets no global: it
// hands the function that makes a package to its own element, where the
// page finds it once the script has run.
import { entpacke } from './wirkungen/lader.js';
import { skriptTeil } from './wirkungen/skript.js';
import { gepackt, laengen, namen, programme, zeit } from './inhalt.js';
import { paket, paketName } from './modell/lernplattform/paket.js';
import { programmDatei, programmSkript } from './modell/programmskript.js';

// The page's files in the package's order: those that came with this
// script, and each program's script written again from what it hands
// over when loaded, as a run loads it (already there where one ran).
async function dateien() {
  const roh = atob(gepackt);
  const bytes = new Uint8Array(roh.length);
  for (let i = 0; i < roh.length; i++) bytes[i] = roh.charCodeAt(i);
  const alle = await entpacke(bytes);
  const mitgegeben = [];
  let bei = 0;
  for (const laenge of laengen) {
    mitgegeben.push(alle.subarray(bei, bei + laenge));
    bei += laenge;
  }
  const text = new TextEncoder();
  return Promise.all(namen.map(async (name, i) => {
    const p = programme[i];
    if (p === null) return { name, inhalt: mitgegeben.shift() };
    return { name, inhalt: text.encode(programmSkript(p, await skriptTeil(programmDatei(p), 'wasm'))) };
  }));
}

// u: the set ({ aufgabe, niveau, saat, anzahl, bestehen }). Resolves to
// { name, inhalt }: the file name and the zip's bytes.
document.currentScript.paket = async (u) => ({ name: paketName(u), inhalt: paket(u, await dateien(), zeit) });
