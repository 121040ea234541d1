// What the views of the lessons show of the state: their drawing comes in
// the lessons' script (lektionsteil.js), once it is there; what each is
// given is taken here, in the page's own script, from the state's model.
import { zeigt } from '../../modell/zustand.js';
import { glossarAdresse } from '../../modell/adresse.js';
import { lektionsPosition } from '../../modell/lektionen/lektionsziel.js';
import { regelSatz } from '../../modell/regelsatz.js';

export const pfad = (z) => (zeigt(z) === 'pfad' && z.lektionen ? { lektionen: z.lektionen, fortschritt: z.fortschritt } : null);

export const glossar = (z) => (zeigt(z) === 'glossar' ? { fest: z.fest, gesucht: z.gesucht, von: z.glossarVon } : null);

// A lesson's screen, beside its run, its "Jetzt du" or its set.
export function lektion(z) {
  if (!z.lektion || z.lektion.nr === 0 || z.glossar || !z.lektionen) return null;
  return {
    lektionen: z.lektionen, nr: z.lektion.nr, bildschirm: z.lektion.bildschirm, modelle: z.modelle, position: z.position,
    handzettel: z.handzettel && z.handzettel.nr === z.lektion.nr ? z.handzettel.modelle : null,
    ziel: lektionsPosition(z), glossar: glossarAdresse(z), regelSatz, algorithmen: z.algorithmen,
  };
}
