// The transitions of the lessons and the glossary: a lesson's screen, the
// path, the glossary, the lessons' script arriving, and the progress.
import { bereinigt } from '../zustand.js';
import { lektionsLaeufe, lektionsZiel } from '../lektionen/lektionsziel.js';
import { geloescht } from '../lektionen/fortschritt.js';
import { eintraege } from '../lektionen/glossar.js';
import { lauf } from './laeufe.js';
import { aufgabensatz } from './uebungssatz.js';

// Screen k of lesson nr (0: the path), as its run, its set or, for the
// path, at once; the address follows with an entry of its own. A lesson
// first shown asks for its runs too, so that it prints whole from any
// screen (the print takes what is there when it begins).
export function lektion(z, { nr, bildschirm, imVerlauf = true }) {
  if (!z.lektionen) return [z, [{ art: 'lektionen', ziel: { lektion: { nr, bildschirm }, glossar: false }, imVerlauf }]];
  const ziel = lektionsZiel({ ...z, spielt: false, antworten: new Map(), kopie: null }, nr, bildschirm);
  const [neu, wirkungen] = ziel.modus === 'ueben' ? aufgabensatz(z, { ziel, imVerlauf })
    : ziel.programme.length > 0 ? lauf(z, { ziel, imVerlauf }) : [ziel, [{ art: 'adresse', neu: imVerlauf }, { art: 'fertig', nr: z.laufNr }]];
  const l = z.lektionen[nr - 1];
  if (!l || (z.handzettel && z.handzettel.nr === nr)) return [neu, wirkungen];
  return [neu, [...wirkungen, { art: 'handzettel', nr, laeufe: lektionsLaeufe(l) }]];
}

// A page without a run of its own: the glossary, or (neither lesson nor
// glossary) the form with the run last shown, to look at.
// The glossary comes with the lessons' script.
export function ohneLauf(z, { ziel, imVerlauf = false }) {
  if (ziel.glossar && !z.lektionen) return [z, [{ art: 'lektionen', ziel, imVerlauf }]];
  const neu = bereinigt({ ...z, lektion: ziel.lektion, glossar: ziel.glossar, glossarVon: ziel.glossarVon ?? null, spielt: false, modus: 'ansehen',
    ansicht: { ...z.ansicht, alle: false, blatt: false } });
  return [neu, [{ art: 'adresse', neu: imVerlauf }, { art: 'fertig', nr: z.laufNr }]];
}

export const uebergaenge = {
  lektion,
  ohneLauf,

  // A lesson's runs for its handout are there.
  handzettelGeladen: (z, { nr, modelle }) => [{ ...z, handzettel: { nr, modelle } }, []],

  // "Weiter" (um 1) and "Zurück" (um -1) through the lesson's screens.
  blaettere(z, { um }) {
    if (!z.lektion || z.lektion.nr === 0) return [z, []];
    return lektion(z, { nr: z.lektion.nr, bildschirm: z.lektion.bildschirm + um });
  },

  // The lessons' script is there: what was asked for with it follows.
  // The lesson an address named is found only now (an unknown one is the
  // path), and stands so while its run is made. The glossary's entry that
  // the address names (gesucht) is marked and takes the keyboard: it was
  // not there when the browser looked for it.
  lektionenGeladen(z, { lektionen, ziel, imVerlauf, gesucht = null }) {
    const mit = { ...z, lektionen };
    if (ziel.glossar) {
      const [neu, wirkungen] = ohneLauf(mit, { ziel, imVerlauf });
      if (!eintraege.some((e) => e.id === gesucht)) return [neu, wirkungen];
      return [{ ...neu, gesucht }, [...wirkungen, { art: 'fokus', ziel: 'eintrag', id: gesucht }]];
    }
    const { nr, bildschirm } = ziel.lektion;
    return lektion({ ...mit, lektion: lektionsZiel(mit, nr, bildschirm).lektion }, { nr, bildschirm, imVerlauf });
  },

  // Progress as the browser kept it, and cleared.
  fortschritt: (z, { fortschritt }) => [{ ...z, fortschritt }, []],
  loeschen: (z) => [{ ...z, fortschritt: geloescht() }, [{ art: 'speichere', fortschritt: geloescht() }]],

  // The locked glossary's "Zurück": back where its term was.
  zurueck: (z) => [z, [{ art: 'zurueck' }]],
};
