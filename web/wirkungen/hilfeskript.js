// The help beside a run comes in a script of its own (hilfe.js, from
// hilfeteil.js), loaded when a run first needs it, once per page; a run
// that needs it is shown once the help is made, so that nothing moves when
// it comes: its sentences, and the corrected line read from direktrech's
// run of the help's probe. The exercises' hints come from there too.
import { skriptTeil } from './skript.js';
import { direktrechLauf } from './modelle.js';
import { brauchtHilfe } from '../modell/laufmodell.js';

// The help of the runs modelle (one program's run only), as the state
// keeps it, or null where there is none, or its script could not come.
// nimmAnsichten(ansichten) takes the views the script brings.
export async function hilfeFuer(modelle, nimmAnsichten) {
  if (modelle.length !== 1 || !brauchtHilfe(modelle[0])) return null;
  const m = modelle[0];
  try {
    const teil = await skriptTeil('hilfe.js', 'hilfe');
    nimmAnsichten(teil.ansichten);
    const h = teil.hilfe(m);
    if (!h) return null;
    const d = h.probe === null ? null : await direktrechLauf(h.probe);
    return { modell: m, ...h, korrektur: teil.korrektur(m, h, d) };
  } catch (e) {
    return null;
  }
}

// The hints to tasks answered wrong once, as [i, text] pairs; none where
// the script could not come. aufgaben: [{ i, aufgabe, antwort }].
export async function tippsFuer(aufgaben) {
  try {
    const teil = await skriptTeil('hilfe.js', 'hilfe');
    return aufgaben.map(({ i, aufgabe, antwort }) => [i, teil.tipp(aufgabe, antwort)]);
  } catch (e) {
    return [];
  }
}
