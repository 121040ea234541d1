// The runs of a line, each by its program in the page (lauf.js), as the run
// models the state holds (laufmodell.js).
import { starte } from './lauf.js';
import { laufModell } from '../modell/laufmodell.js';

// The models of each program's run of zeile, in their order.
export const laeufe = (programme, zeile) => Promise.all(programme.map(async (p) => laufModell(p, zeile, await starte(p, zeile))));

// direktrech's run of zeile, or null where it did not come to run.
export async function direktrechLauf(zeile) {
  const r = await starte('direktrech', zeile).catch(() => ({ fehlt: true }));
  return r.fehlt || r.status === null ? null : laufModell('direktrech', zeile, r);
}
