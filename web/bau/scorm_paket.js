//   node scorm_paket.js AUS.zip INHALT.js ORDNER [aufgabe=A] [stufe=S] [saat=N] [anzahl=N] [bestehen=P]
//                       [ablauf=A] [zeigen=Z] [verteilung=V]
// writes the package for a course platform of one set, with the teacher's
// choices (each its default where not given), as the page's button saves
// it: from the same files and time (INHALT.js, the module the build writes
// for that button, and the programs' scripts in the page's folder ORDNER,
// which the button loads) by the same code, so that both give the same
// bytes. make dist writes its example with it.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { paket } from '../modell/lernplattform/paket.js';
import { grundBestehen, grundPaket, paketWahlen } from '../modell/ueben/einstellungen.js';

const [aus, inhaltPfad, ordner, ...werte] = process.argv.slice(2);
if (!ordner) {
  console.error('Aufruf: node scorm_paket.js AUS.zip INHALT.js ORDNER [aufgabe=A] [stufe=S] [saat=N] [anzahl=N] [bestehen=P] [ablauf=A] [zeigen=Z] [verteilung=V]');
  process.exit(2);
}
// The command line names the level stufe, as the page's address does.
const parameter = { aufgabe: 'aufgabe', stufe: 'niveau', saat: 'saat', anzahl: 'anzahl', bestehen: 'bestehen' };
const u = { aufgabe: '', niveau: 1, saat: 1, anzahl: 10, bestehen: grundBestehen, paket: { ...grundPaket } };
for (const w of werte) {
  const [name, wert] = w.split('=');
  if (Object.hasOwn(paketWahlen, name) && Object.hasOwn(paketWahlen[name].namen, wert)) {
    u.paket[name] = wert;
    continue;
  }
  if (!Object.hasOwn(parameter, name)) {
    console.error(`scorm_paket.js: unbekannt: ${name}`);
    process.exit(2);
  }
  u[parameter[name]] = name === 'aufgabe' ? wert : Number(wert);
}
// Read as a module of its own, wherever it lies (no package.json there
// says that it is one).
const quelle = fs.readFileSync(inhaltPfad);
const { gepackt, laengen, namen, programme, zeit } = await import('data:text/javascript;base64,' + quelle.toString('base64'));
const alle = zlib.inflateRawSync(Buffer.from(gepackt, 'base64'));
let bei = 0;
let k = 0;
const dateien = namen.map((name, i) => {
  if (programme[i] !== null) return { name, inhalt: new Uint8Array(fs.readFileSync(path.join(ordner, name))) };
  const inhalt = new Uint8Array(alle.subarray(bei, bei + laengen[k]));
  bei += laengen[k++];
  return { name, inhalt };
});
fs.writeFileSync(aus, paket(u, dateien, zeit));
