// The transitions of the page's start and of an address come back through
// the history: the state an address names, as a run, a set, a lesson, the
// glossary, or (naming none) the page as it is.
import { beispiele } from '../beispiele.js';
import { lauf } from './laeufe.js';
import { aufgabensatz } from './uebungssatz.js';
import { lektion, ohneLauf } from './lektionswege.js';

export const uebergaenge = {
  // The page opens with the state its address names (ziel), before that
  // state's run or set is asked for: the form holds its run (or the first
  // example), the progress is read from storage, and where there are
  // exercises to report the course platform is looked for.
  anfang(z, { ziel }) {
    const erster = ziel.programme.length > 0 ? ziel : { ...ziel, ...beispiele[0] };
    const wirkungen = [{ art: 'liesFortschritt' }];
    if (ziel.modus === 'ueben') wirkungen.push({ art: 'verbinde' });
    return [{ ...ziel, formular: { programme: erster.programme, zeile: erster.zeile } }, wirkungen];
  },

  // The address ziel names, at the start or from the history (imVerlauf:
  // with an entry of its own).
  aufruf(z, { ziel, imVerlauf = false }) {
    if (ziel.lektion) return lektion(z, { nr: ziel.lektion.nr, bildschirm: ziel.lektion.bildschirm, imVerlauf });
    if (ziel.glossar || (z.lektion && ziel.programme.length === 0 && ziel.modus !== 'ueben')) return ohneLauf(z, { ziel, imVerlauf });
    if (ziel.modus === 'ueben') return aufgabensatz(z, { ziel, imVerlauf });
    if (ziel.programme.length > 0) return lauf(z, { ziel, imVerlauf });
    // Naming nothing, it leaves the page as it is, but for its view.
    if (z.ansicht.kompakt === ziel.ansicht.kompakt) return [z, []];
    return [{ ...z, ansicht: { ...z.ansicht, kompakt: ziel.ansicht.kompakt } }, []];
  },
};
