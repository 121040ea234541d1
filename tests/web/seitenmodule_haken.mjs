// The hook that seitenmodule.js registers: a page module's import of the
// generated fakten.js gets the module that the build step writes, made
// from the sources of this tree.
import { fileURLToPath } from 'node:url';
import { faktenModul } from '../../web/bau/fakten_lesen.js';

const seite = new URL('../../web/', import.meta.url).href;
const wurzel = fileURLToPath(new URL('../..', import.meta.url));
let adresse = null;

export async function resolve(name, kontext, weiter) {
  if (/(^|\/)fakten\.js$/.test(name) && (kontext.parentURL || '').startsWith(seite)) {
    adresse ||= 'data:text/javascript,' + encodeURIComponent(faktenModul(wurzel).text);
    return { url: adresse, shortCircuit: true };
  }
  return weiter(name, kontext);
}
