// The keys of the page as messages: ← → Home End move the set of controls
// in use, the space bar plays, 1 to 9 answer an open question by the
// number of its choice. Not in a field that needs the key itself (the
// line's cursor, the choice of program, the slider), and the space bar
// not where it types or presses.
import { steuert } from './modell/zustand.js';
import { frageVon, offen } from './modell/raten/raten.js';

const bewegungen = { ArrowLeft: 'zurueck', ArrowRight: 'weiter', Home: 'erster', End: 'letzter' };
const mitTaste = (e) => e.altKey || e.ctrlKey || e.metaKey;

function bewegung(e) {
  if (mitTaste(e) || e.shiftKey) return null;
  if (e.target instanceof HTMLInputElement || e.target instanceof HTMLSelectElement) return null;
  return bewegungen[e.key] || null;
}

const leertaste = (e) => e.key === ' ' && !mitTaste(e) && !e.target.closest('input, select, textarea, button, summary, a');

// The choice of the open question of step i that digit key e names:
// only the numbered answers ("Weiß nicht" has no key, or a slip of the
// finger would give the answer away); undefined where there is none.
function wahl(e, z, i) {
  if (!/^[1-9]$/.test(e.key) || mitTaste(e) || e.target instanceof HTMLInputElement) return undefined;
  const m = z.modelle[0];
  if (!offen(z, m, i)) return undefined;
  const f = frageVon(m, i, z);
  return f.art === 'zahl' ? undefined : f.optionen[Number(e.key) - 1];
}

// The message of key event e in the state z, or null.
export function nachricht(e, z) {
  const wo = steuert(z);
  if (!wo) return null;
  if (leertaste(e)) return { art: 'spiele' };
  const wohin = bewegung(e);
  if (wohin) return { art: 'gehe', wo, wohin };
  if (wo !== 'einzeln') return null;
  const antwort = wahl(e, z, z.position - 1);
  return antwort === undefined ? null : { art: 'antwort', i: z.position - 1, antwort };
}
