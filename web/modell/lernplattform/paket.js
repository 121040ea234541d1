// A set of exercises as a package for a course platform (SCORM 1.2): the
// page's own files and a manifest that names them and starts the page with
// the set, locked (fest=1), with its pass mark and the teacher's choices.
// The same set and choices and files give the same bytes, from the page's
// button as from make dist.
import { zipDatei } from './zip.js';
import { paketParameter, paketWahlen, satzWorte } from '../ueben/einstellungen.js';

const xml = (text) => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// The page's address that opens the set u ({ aufgabe, niveau, saat, anzahl,
// bestehen, paket: the choices }) as the platform shows it.
export function startAdresse(u) {
  return 'index.html?modus=ueben' + (u.aufgabe ? '&aufgabe=' + u.aufgabe : '') +
    `&stufe=${u.niveau}&saat=${u.saat}&anzahl=${u.anzahl}&fest=1&bestehen=${u.bestehen}` + paketParameter(u.paket);
}

// The choices in words, as the title names them; and as one word each,
// for a file's name and an identifier.
const wahlNamen = (u) => Object.entries(paketWahlen).map(([feld, w]) => w.namen[u.paket[feld]]);
const wahlWorte = (u) => Object.keys(paketWahlen).map((feld) => u.paket[feld]);

export const titel = (u) => `Stapelrechner üben: ${satzWorte(u).join(', ')} (${wahlNamen(u).join(', ')})`;

// The manifest: one organisation with one item, whose one resource (a SCO)
// is the page with the set, holding every file of the package. The pass
// mark stands in it too, so that a platform that judges by itself judges
// as the page does (the page reports the score in percent).
export function manifest(u, namen) {
  const kennung = `rechner-uebung-${u.aufgabe || 'gemischt'}-${u.niveau}-${u.saat}-${u.anzahl}-${u.bestehen}-${wahlWorte(u).join('-')}`;
  return '<?xml version="1.0" encoding="UTF-8"?>\n' +
    `<manifest identifier="${xml(kennung)}" version="1.0"\n` +
    '          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"\n' +
    '          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">\n' +
    '  <metadata>\n    <schema>ADL SCORM</schema>\n    <schemaversion>1.2</schemaversion>\n  </metadata>\n' +
    '  <organizations default="kurs">\n    <organization identifier="kurs">\n' +
    `      <title>${xml(titel(u))}</title>\n` +
    '      <item identifier="uebung" identifierref="seite" isvisible="true">\n' +
    `        <title>${xml(titel(u))}</title>\n` +
    `        <adlcp:masteryscore>${u.bestehen}</adlcp:masteryscore>\n` +
    '      </item>\n    </organization>\n  </organizations>\n' +
    '  <resources>\n' +
    `    <resource identifier="seite" type="webcontent" adlcp:scormtype="sco" href="${xml(startAdresse(u))}">\n` +
    [...namen].sort().map((n) => `      <file href="${xml(n)}"/>\n`).join('') +
    '    </resource>\n  </resources>\n</manifest>\n';
}

// The file name a teacher gets for the set u: two packages of one set
// with another pass mark or other choices are told apart by it.
export const paketName = (u) =>
  `rechner-uebung-${u.aufgabe || 'gemischt'}-stufe${u.niveau}-satz${u.saat}-${u.anzahl}-ab${u.bestehen}-${wahlWorte(u).join('-')}-scorm12.zip`;

// The package of the set u (with its choices): dateien [{ name, inhalt }],
// the page's files;
// sekunden the time of every entry (the commit's).
export function paket(u, dateien, sekunden) {
  const text = new TextEncoder().encode(manifest(u, dateien.map((d) => d.name)));
  return zipDatei([...dateien, { name: 'imsmanifest.xml', inhalt: text }], sekunden);
}
