// The hook that seitenmodule.js registers: a page module's import of the
// generated fakten.js, regeln.js or quelltexte.js gets the module that the
// build step writes, made from the sources of this tree.
import { fileURLToPath } from 'node:url';
import { faktenModul } from '../../web/bau/fakten_lesen.js';
import { koepfe, regelnModul } from '../../web/bau/regeln_lesen.js';
import { quelltexteModul } from '../../web/bau/algorithmus_lesen.js';

const seite = new URL('../../web/', import.meta.url).href;
const wurzel = fileURLToPath(new URL('../..', import.meta.url));
const erzeugt = {
  'fakten.js': () => faktenModul(wurzel).text,
  'regeln.js': () => regelnModul(koepfe(wurzel)).text,
  'quelltexte.js': () => quelltexteModul(wurzel).text,
};
const adressen = {};

export async function resolve(name, kontext, weiter) {
  const datei = name.split('/').pop();
  if (datei in erzeugt && (kontext.parentURL || '').startsWith(seite)) {
    adressen[datei] ||= 'data:text/javascript,' + encodeURIComponent(erzeugt[datei]());
    return { url: adressen[datei], shortCircuit: true };
  }
  return weiter(name, kontext);
}
