// A set of exercises made: its tasks drawn from its seed, each run by its
// own program in the page, and its solution read from that run. The
// drawing and the reading (generator.js, loesung.js) come with the
// exercises' script, which hands them here (teil); the runs are the page's
// own. A set without a seed gets one here, to go into its address.
import { groessteSaat } from '../modell/ueben/einstellungen.js';
import { satzSaat } from '../modell/ueben/person.js';
import { starte } from './lauf.js';

// The settings u with a seed, and the tasks they give (a person's own,
// where u names one), each with the solution its program's run gives (null
// where the program could not run).
export async function macheAufgabensatz(u, { zieheAufgabensatz, loesung }) {
  const ueben = u.saat === null ? { ...u, saat: Math.floor(Math.random() * groessteSaat) + 1 } : u;
  const beginn = performance.now();
  const satz = zieheAufgabensatz(satzSaat(ueben), ueben.aufgabe, ueben.niveau, ueben.anzahl);
  const laeufe = await Promise.all(satz.map((a) => starte(a.programm, a.zeile)));
  const aufgabensatz = satz.map((a, i) => ({ ...a, loesung: laeufe[i].status === null ? null : loesung(a, laeufe[i]) }));
  // What making the set with its solutions took, for the benchmark.
  performance.measure('rechner:satz', { start: beginn });
  return { ueben, aufgabensatz };
}
