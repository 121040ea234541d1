// A script of the page's folder that the page loads only when it needs it
// (a program, the lessons, the package maker), so that a link to a run
// costs none of the bytes it does not use. Such a script sets no global: it
// hands what it brings to its own element, under a name of its own.

export class DateiFehlt extends Error {
  constructor(datei) {
    super(`Die Datei ${datei} fehlt im Ordner der Seite.`);
    this.datei = datei;
  }
}

const geladen = new Map();  // file -> Promise of what it brought

// What the script datei hands to its element as name, once it has run; a
// script that failed is tried again next time.
export function skriptTeil(datei, name) {
  if (geladen.has(datei)) return geladen.get(datei);
  const s = document.createElement('script');
  s.src = datei;
  s.async = true;
  const teil = new Promise((fertig, fehler) => {
    s.addEventListener('load', () => (s[name] ? fertig(s[name]) : fehler(new DateiFehlt(datei))), { once: true });
    s.addEventListener('error', () => fehler(new DateiFehlt(datei)), { once: true });
    document.head.append(s);
  });
  geladen.set(datei, teil);
  teil.catch(() => {
    s.remove();
    geladen.delete(datei);
  });
  return teil;
}
