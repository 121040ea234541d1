// The transitions of the answers of "Selbst rechnen": a choice, a number
// typed and checked, "Noch einmal von vorn". They come with its script
// (ratenteil.js), as the questions do, which are always there when one of
// them is asked: the update looks them up in the state (fragen).
import { fertig, frageVon, offen } from '../raten/raten.js';
import { pruefe } from '../raten/fragen.js';
import { istZahlText } from '../raten/zahlen.js';
import { geraten } from '../lektionen/fortschritt.js';
import { jetztDu } from '../lektionen/lektionsziel.js';
import { frisch } from '../zustand.js';

// The tally as numbers, for the progress of a lesson: right of answered.
function zaehlung(z) {
  const gegeben = [...z.antworten.values()].filter((a) => !a.nochmal && a.antwort !== null);
  return { richtig: gegeben.filter((a) => a.richtig).length, von: gegeben.length };
}

// The answers with step i's answer added (null: "Weiß nicht"), or null
// where it cannot be given: the choice already tried is off. A first
// wrong answer may be tried once more where a second choice still leaves
// something to think about (not between two); the second answer counts as
// wrong, right or not, and is kept with the first.
function mitAntwort(z, m, i, antwort) {
  const f = frageVon(m, i, z);
  const erster = z.antworten.get(i);
  if (erster?.nochmal && f.art !== 'zahl' && antwort === erster.antwort) return null;
  const richtig = antwort !== null && pruefe(f, antwort);
  const zweiterVersuch = f.art === 'zahl' || f.optionen.length > 2;
  let eintrag = { antwort, richtig };
  if (erster?.nochmal) eintrag = { antwort, richtig: false, erst: erster.antwort, dannRichtig: richtig };
  else if (!richtig && antwort !== null && zweiterVersuch) eintrag = { antwort, richtig: false, nochmal: true };
  return new Map(z.antworten).set(i, eintrag);
}

export const uebergaenge = {
  // An answer to the question of step index i (null: "Weiß nicht"); the
  // keyboard goes to the question while it is still open, else on. The
  // choice already tried once is off.
  antwort(z, { i, antwort }) {
    const m = z.modelle[0];
    if (!m || !offen(z, m, i)) return [z, []];
    const antworten = mitAntwort(z, m, i, antwort);
    if (!antworten) return [z, []];
    const neu = { ...z, antworten };
    // "Jetzt du" answered through: its tally goes into the lesson's progress.
    if (jetztDu(z) && fertig(neu, m)) {
      const fortschritt = geraten(z.fortschritt, z.lektion.nr, zaehlung(neu));
      return [{ ...neu, fortschritt }, [{ art: 'speichere', fortschritt }, { art: 'fokus', ziel: 'antwort' }]];
    }
    return [neu, [{ art: 'fokus', ziel: 'antwort' }]];
  },

  // The number typed for the open question, and "Prüfen" (or Enter):
  // it counts once something is typed.
  // A text that is no number is named so and costs no try.
  frageZahl: (z, { text }) => [{ ...z, frageZahl: text, keineZahl: false }, []],
  pruefeZahl(z, { i }) {
    if (z.frageZahl.trim() === '') return [z, []];
    if (!istZahlText(z.frageZahl)) return [{ ...z, keineZahl: true }, []];
    return uebergaenge.antwort(z, { i, antwort: z.frageZahl });
  },

  // "Noch einmal von vorn": a fresh tally from the first step.
  nochmal: (z) => [frisch({ ...z, position: 1 }, 0), [{ art: 'adresse' }, { art: 'fokus', ziel: 'anfang' }]],
};
