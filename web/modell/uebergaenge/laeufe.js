// The transitions of a run and its steps: a run asked for and shown, the
// controls that move through it, playing, the table, "Selbst rechnen" on
// and off (its answers' come with its script: ratenwege.js), the form, printing, "Link kopieren", and the help beside a
// refused line. Each takes the state and the message and gives [the new
// state, the effects it asks for] (see aktualisiere.js).
import {
  anzahl, ausFormular, bereinigt, bleibend, frisch, gleicherLauf, liestEine, positionMit, sichtbarBis, spieltWeiter, steuert, tempi,
} from '../zustand.js';
import { adresse } from '../adresse.js';
import { zeilenLaenge } from '../programme.js';
import { istAn, offen } from '../raten/raten.js';
import { jetztDu, lektionsPosition } from '../lektionen/lektionsziel.js';

// The form's choices for a run: the programs, and the line where one of
// them reads it (else the line typed stays for when one is chosen again;
// and so does a line typed longer than the console reads, of which the
// run has the start).
const formularFuer = (f, programme, zeile) =>
  ({ programme, zeile: liestEine(programme) && f.zeile.slice(0, zeilenLaenge) !== zeile ? zeile : f.zeile });

// Where a move of the controls leads: a step index, or one of the buttons'
// names.
function ziel(z, wohin) {
  const i = z.position - 1;
  const zuege = { erster: 0, zurueck: i - 1, weiter: i + 1, letzter: anzahl(z.modelle) - 1 };
  return wohin in zuege ? zuege[wohin] : Number(wohin);
}

// The runs shown, with the help beside a line that a program refused,
// warned about or read in part (made with the runs, wirkungen/hilfeskript.js).
const mitAngebot = (z, modelle, angebot) => ({ ...z, angebot: angebot && angebot.modell === modelle[0] ? angebot : null });

// A run from the form, an example, the address or the history. The
// same run as shown only moves within it; another one is made first,
// and nothing is drawn of it until it is there.
export function lauf(z, { ziel: neu, imVerlauf }) {
  const nr = z.laufNr + 1;
  const formular = formularFuer(z.formular, neu.programme, neu.zeile);
  if (z.modelle.length > 0 && gleicherLauf(neu, z)) {
    const position = positionMit(neu, z.modelle);
    const gezeigt = bereinigt({ ...neu, ...bleibend(z), position, modelle: z.modelle, angebot: z.angebot, laufNr: nr, wartet: null, formular });
    return [{ ...gezeigt, ratenAb: gezeigt.position - 1 },
      [{ art: 'adresse', neu: imVerlauf }, { art: 'fertig', nr, zeigtStatus: true }]];
  }
  return [{ ...z, laufNr: nr, wartet: { ziel: neu, imVerlauf }, formular },
    [{ art: 'starte', nr, programme: neu.programme, zeile: neu.zeile }]];
}

export const uebergaenge = {
  lauf,

  // The runs asked for last are there (with "Selbst rechnen"'s questions
  // where the run asks and they were not yet): a fresh tally, asking from
  // the step the run opens at.
  geladen(z, { nr, modelle, angebot = null, fragen = z.fragen }) {
    if (nr !== z.laufNr) return [z, []];
    const { ziel: neu, imVerlauf } = z.wartet;
    const position = positionMit(neu, modelle);
    const gezeigt = bereinigt({ ...neu, ...bleibend(z), fragen, position, modelle, laufNr: nr, wartet: null });
    return [mitAngebot(frisch(gezeigt, gezeigt.position - 1), modelle, angebot), [{ art: 'adresse', neu: imVerlauf }, { art: 'fertig', nr, zeigtStatus: true }]];
  },

  // A run from the form (the programs chosen, the line typed) or from an
  // example or an offer (programme and zeile given), in the mode and view
  // the page is in, with an entry of the history of its own.
  rechne(z, { programme = z.formular.programme, zeile = z.formular.zeile }) {
    return lauf(z, { ziel: ausFormular(z, programme, zeile), imVerlauf: true });
  },

  // The buttons, the slider and the keys of the set of controls in use
  // (wo: 'einzeln' or 'paar'), kept within the run and before an open
  // question. A question in place of the step: the keyboard goes to it.
  gehe(z, { wo, wohin }) {
    if (steuert(z) !== wo || anzahl(z.modelle) === 0) return [z, []];
    const i = Math.max(0, Math.min(sichtbarBis(z), ziel(z, wohin)));
    if (i === z.position - 1) return [z, []];
    const neu = { ...z, position: i + 1 };
    const fragt = wo === 'einzeln' && offen(neu, neu.modelle[0], i);
    return [neu, [{ art: 'adresse' }, ...(fragt ? [{ art: 'fokus', ziel: 'frage' }] : [])]];
  },

  // Back to the step (with two runs, the tick) a lesson's screen speaks
  // of; the keyboard then on the lesson's own way on.
  zurStelle(z) {
    const p = lektionsPosition(z);
    if (p === null) return [z, []];
    const [neu, wirkungen] = uebergaenge.gehe(z, { wo: z.modelle.length === 2 ? 'paar' : 'einzeln', wohin: p - 1 });
    return [neu, [...wirkungen, { art: 'fokus', ziel: 'lektion' }]];
  },

  // "Abspielen": from the step shown (from the first if it is the last),
  // or pause.
  spiele(z) {
    if (steuert(z) === null || anzahl(z.modelle) < 2) return [z, []];
    if (z.spielt) return [{ ...z, spielt: false }, []];
    return [{ ...z, spielt: true, position: z.position >= anzahl(z.modelle) ? 1 : z.position }, [{ art: 'adresse' }]];
  },

  // The next step while playing; at the last one it stops.
  weiterSpielen(z) {
    if (!spieltWeiter(z)) return [z, []];
    const i = z.position;
    return [{ ...z, position: i + 1, spielt: i < anzahl(z.modelle) - 1 }, [{ art: 'adresse' }]];
  },

  tempo: (z, { tempo }) => [{ ...z, tempo: tempi.includes(tempo) ? tempo : z.tempo }, [{ art: 'adresse' }]],

  // "Alle Schritte" on or off.
  alle: (z) => [bereinigt({ ...z, ansicht: { ...z.ansicht, alle: !z.ansicht.alle } }), [{ art: 'adresse' }]],

  // "Selbst rechnen" on from the step shown (those before it are given),
  // or off; either way a fresh tally. The table would give the steps
  // away: it goes while asking. On a lesson's "Jetzt du", whose words ask
  // for it, it stays on and starts afresh.
  raten(z) {
    const an = jetztDu(z) || !istAn(z);
    const neu = bereinigt({ ...z, modus: an ? 'raten' : 'ansehen', ansicht: { ...z.ansicht, alle: false } });
    return [frisch(neu, z.position - 1), [{ art: 'adresse' }]];
  },

  // "Selbst rechnen"'s script is there: what a run asks with, and the
  // transitions of its answers.
  ratenGeladen: (z, { fragen }) => [{ ...z, fragen }, []],

  // The form: the first program, the one beside it (never the first
  // again), the line as typed. A program chosen starts loading then, so
  // that it is there when the run is asked for.
  erstes(z, { programm: p }) {
    const zweites = z.formular.programme[1];
    return [{ ...z, formular: { ...z.formular, programme: zweites && zweites !== p ? [p, zweites] : [p] } },
      [{ art: 'lade', programme: [p] }]];
  },
  zweites(z, { programm: p }) {
    const erstes = z.formular.programme[0];
    return [{ ...z, formular: { ...z.formular, programme: p && p !== erstes ? [erstes, p] : [erstes] } },
      p ? [{ art: 'lade', programme: [p] }] : []];
  },
  tippe: (z, { zeile }) => [{ ...z, formular: { ...z.formular, zeile } }, []],

  // Between beforeprint and afterprint; after a print the worksheet's
  // tasks are the sheet that prints again, not the solutions.
  drucken: (z, { an }) => [{ ...z, druckt: an, blattDruck: an ? z.blattDruck : 'aufgaben' }, []],

  // A key or a click in a Termbaum (wo: its place): the node the keyboard
  // goes to, and the nodes folded there.
  baum: (z, { wo, nr, zugeklappt }) => [{ ...z, baumStand: { wo, nr, zugeklappt } }, [{ art: 'fokus', ziel: 'baum', wo, nr }]],

  // "Link kopieren": the address of what is shown, for the clipboard; the
  // page says whether it got there (text: the whole address, for the
  // field where it is to be copied by hand).
  kopiere: (z) => [{ ...z, kopie: { adresse: adresse(z), text: null, kopiert: null } }, [{ art: 'kopiere', adresse: adresse(z) }]],
  kopiert(z, { adresse: a, text, kopiert }) {
    if (!z.kopie || z.kopie.adresse !== a) return [z, []];
    return [{ ...z, kopie: { adresse: a, text, kopiert } }, kopiert ? [] : [{ art: 'fokus', ziel: 'kopie' }]];
  },
};
