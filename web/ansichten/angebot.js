// What the help beside a run shows of the state: its drawing comes in the
// help's script (hilfe/kasten.js), once a run needs it; what it is given is
// taken here, in the page's own script.
import { adresse } from '../modell/adresse.js';
import { ausFormular, zeigt } from '../modell/zustand.js';

// The address of a run of programm on zeile in the mode and view the page
// is in, as the form would make it.
const adresseVon = (z, programm, zeile) => adresse(ausFormular(z, [programm], zeile));

// What the view shows of the state z, or null where there is no help.
export function auswahl(z) {
  const a = z.angebot;
  if (zeigt(z) !== 'einzeln' || !a || a.modell !== z.modelle[0]) return null;
  return { angebot: a, laeufe: a.korrektur.laeufe.map((l) => ({ ...l, href: adresseVon(z, l.programm, l.zeile) })) };
}
