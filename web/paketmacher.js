// The script that the button "Für die Lernplattform speichern" loads, and
// only it: it brings the page's own files (inhalt.js, written at build
// time) and makes the package of a set from them. It sets no global: it
// hands the function that makes a package to its own element, where the
// page finds it once the script has run.
import { entpacke } from './wirkungen/lader.js';
import { gepackt, laengen, namen, zeit } from './inhalt.js';
import { paket, paketName } from './modell/lernplattform/paket.js';

async function dateien() {
  const roh = atob(gepackt);
  const bytes = new Uint8Array(roh.length);
  for (let i = 0; i < roh.length; i++) bytes[i] = roh.charCodeAt(i);
  const alle = await entpacke(bytes);
  let bei = 0;
  return namen.map((name, i) => {
    const inhalt = alle.subarray(bei, bei + laengen[i]);
    bei += laengen[i];
    return { name, inhalt };
  });
}

// u: the set ({ aufgabe, niveau, saat, anzahl, bestehen }). Resolves to
// { name, inhalt }: the file name and the zip's bytes.
document.currentScript.paket = async (u) => ({ name: paketName(u), inhalt: paket(u, await dateien(), zeit) });
