// The package maker for a course platform comes in a script of its own
// (lernplattform.js), with the page's files in it: it is loaded when a
// teacher asks for a package, never with the page, so that a link to a
// run costs none of its bytes.
import { element } from '../ansichten/elemente.js';
import { DateiFehlt } from './lader.js';

const datei = 'lernplattform.js';

// The function that makes a package, from the script once it has run.
function macher() {
  const da = document.querySelector(`script[src="${datei}"]`);
  if (da && da.paket) return Promise.resolve(da.paket);
  if (da) da.remove();  // one that failed before: try again
  const s = element('script', { src: datei, async: true });
  return new Promise((fertig, fehler) => {
    s.addEventListener('load', () => (s.paket ? fertig(s.paket) : fehler(new DateiFehlt(datei))), { once: true });
    s.addEventListener('error', () => fehler(new DateiFehlt(datei)), { once: true });
    document.head.append(s);
  });
}

// Saves the package of the set u as a file the browser downloads.
export async function speicherePaket(u) {
  const { name, inhalt } = await (await macher())(u);
  const url = URL.createObjectURL(new Blob([inhalt], { type: 'application/zip' }));
  const a = element('a', { href: url, download: name, hidden: true });
  document.body.append(a);
  a.click();
  a.remove();
  // The download has its bytes once it started; later the address can go.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
  return name;
}
