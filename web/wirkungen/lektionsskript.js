// The lessons and the glossary come in a script of their own
// (lektionen.js), loaded when a lesson, the path or the glossary is first
// shown, once per page.
import { element } from '../ansichten/elemente.js';
import { DateiFehlt } from './lader.js';

const datei = 'lektionen.js';
let geladen = null;

// { lektionen, zeichneAbseits, zeichneGlossar, zeichneLektion, zeichnePfad } from the
// script once it has run; a script that failed is tried again next time.
export function ladeLektionen() {
  if (geladen) return geladen;
  const s = element('script', { src: datei, async: true });
  geladen = new Promise((fertig, fehler) => {
    s.addEventListener('load', () => (s.lektionen ? fertig(s.lektionen) : fehler(new DateiFehlt(datei))), { once: true });
    s.addEventListener('error', () => fehler(new DateiFehlt(datei)), { once: true });
    document.head.append(s);
  });
  geladen.catch(() => {
    s.remove();
    geladen = null;
  });
  return geladen;
}
