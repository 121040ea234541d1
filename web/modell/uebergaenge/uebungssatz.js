// The transitions of a set of exercises: a set asked for and shown, the
// answers typed and chosen, "Auswerten" with what the course platform and a
// page around a frame are told, "Noch einmal", the settings and the
// package for a course platform, and the platform's connection.
import { bleibend, grundzustand } from '../zustand.js';
import { uebenAusWahl, wahlVon } from '../adresse.js';
import {
  alleAbgaben, aufgabenStand, gespeicherteAbgaben, mitAbgabe, plattformErgebnis, pruefe, punkte, rahmenNachricht,
} from '../ueben/bewertung.js';
import { gewertet } from '../lektionen/fortschritt.js';

// A set of exercises; one without a seed gets one when it is made.
export function aufgabensatz(z, { ziel, imVerlauf }) {
  const nr = z.laufNr + 1;
  return [{ ...z, laufNr: nr, wartet: { ziel, imVerlauf } }, [{ art: 'aufgabensatz', nr, ueben: ziel.ueben }]];
}

// Another set from the settings chosen, in the view the page is in; neu:
// with a seed drawn afresh.
function ausDerWahl(z, neu) {
  const ueben = uebenAusWahl(z.uebenWahl, neu ? null : z.uebenWahl.saat);
  const ziel = { ...grundzustand(), modus: 'ueben', ueben, ansicht: { kompakt: z.ansicht.kompakt, alle: false, blatt: false }, fest: z.fest };
  return aufgabensatz(z, { ziel, imVerlauf: true });
}

// A set hints at a first wrong answer and gives a second try, but where a
// course platform grades its one attempt.
const mitTipps = (z) => z.lernplattform === null;

export const uebergaenge = {
  aufgabensatz,

  // The set asked for last is there (ueben: its settings, with the seed it
  // was made from). The answers the course platform kept for this set come
  // back, graded.
  aufgabensatzGeladen(z, { nr, ueben, aufgabensatz: satz }) {
    if (nr !== z.laufNr) return [z, []];
    const { ziel, imVerlauf } = z.wartet;
    const gespeichert = gespeicherteAbgaben(z.lernplattform, ueben, satz);
    const gezeigt = {
      ...ziel, ...bleibend(z), ueben, uebenWahl: wahlVon(ueben), aufgabensatz: satz, laufNr: nr, wartet: null, antworten: new Map(),
      abgaben: gespeichert || new Map(), bewertet: Boolean(gespeichert && gespeichert.size > 0), versuche: new Map(), tipps: new Map(), paket: null,
    };
    return [gezeigt, [{ art: 'adresse', neu: imVerlauf, immer: true }, { art: 'fertig', nr }]];
  },

  // An answer as it is typed (text), or a decision's choice at an
  // operator; a task done takes none, and one whose form was named is
  // named no more.
  abgabe(z, n) {
    if (z.bewertet) return [z, []];
    const a = z.aufgabensatz[n.i];
    const v = z.versuche.get(n.i);
    if (a && !['offen', 'tipp'].includes(aufgabenStand(a, v, mitTipps(z)))) return [z, []];
    const versuche = v && v.form ? new Map(z.versuche).set(n.i, { ...v, form: null }) : z.versuche;
    return [{ ...z, abgaben: mitAbgabe(z.aufgabensatz, z.abgaben, n), versuche }, []];
  },

  // "Auswerten": each task not done takes its answer as a try; a first
  // wrong one gets a hint and a second try (not where a course platform
  // grades the one attempt). Once every task is done the set is graded, a
  // new attempt: its score goes to the page around a frame and to the
  // course platform, in a lesson into its progress. The keyboard goes to
  // the score.
  auswerten(z) {
    if (z.modus !== 'ueben' || z.bewertet) return [z, []];
    const { versuche, fertig } = pruefe(z.aufgabensatz, z.abgaben, z.versuche, mitTipps(z));
    if (!fertig) {
      // The hints to the first wrong answers come with the help's script.
      const aufgaben = z.aufgabensatz.flatMap((aufgabe, i) => (aufgabenStand(aufgabe, versuche.get(i), true) === 'tipp' && !z.tipps.has(i)
        ? [{ i, aufgabe, antwort: versuche.get(i).antworten[0] }] : []));
      const tipps = aufgaben.length > 0 ? [{ art: 'tipps', aufgabensatz: z.aufgabensatz, aufgaben }] : [];
      return [{ ...z, versuche }, [...tipps, { art: 'fokus', ziel: 'wertung' }]];
    }
    const abgaben = alleAbgaben(z.aufgabensatz, z.abgaben);
    const versuch = z.versuch + 1;
    let neu = { ...z, abgaben, versuche, bewertet: true, versuch };
    const wirkungen = [{ art: 'rahmen', nachricht: rahmenNachricht(z.ueben, z.aufgabensatz, abgaben, versuch, versuche) }];
    if (z.lernplattform) {
      wirkungen.push({ art: 'melde', verbindung: z.lernplattform, ergebnis: plattformErgebnis(z.ueben, z.aufgabensatz, abgaben) });
    }
    if (z.lektion && z.lektion.nr > 0) {
      neu = { ...neu, fortschritt: gewertet(z.fortschritt, z.lektion.nr, punkte(z.aufgabensatz, abgaben, versuche), z.aufgabensatz.length) };
      wirkungen.push({ art: 'speichere', fortschritt: neu.fortschritt });
    }
    return [neu, [...wirkungen, { art: 'fokus', ziel: 'wertung' }]];
  },

  // The hints to first wrong answers are there ([i, text] pairs), for the
  // set they were asked for.
  tippsGeladen(z, { aufgabensatz: satz, tipps }) {
    if (satz !== z.aufgabensatz || tipps.length === 0) return [z, []];
    return [{ ...z, tipps: new Map([...z.tipps, ...tipps]) }, []];
  },

  // "Noch einmal": the answers cleared, for the next attempt.
  neuerVersuch: (z) => [{ ...z, abgaben: new Map(), versuche: new Map(), tipps: new Map(), bewertet: false }, []],

  // A setting of the set as chosen (feld: aufgabe, niveau, anzahl, saat or
  // bestehen), and "Satz zeigen" or "Neuer Satz".
  wahl(z, { feld, wert }) {
    if (!(feld in z.uebenWahl)) return [z, []];
    return [{ ...z, uebenWahl: { ...z.uebenWahl, [feld]: String(wert) } }, []];
  },
  satzZeigen: (z) => ausDerWahl(z, false),
  neuerSatz: (z) => ausDerWahl(z, true),

  // The worksheet's "Drucken".
  druckeBlatt: (z) => [z, [{ art: 'drucke' }]],

  // "Für die Lernplattform speichern": the package of the set shown, and
  // what became of it (name: the file saved; fehler: why not).
  paket: (z) => [{ ...z, paket: { text: 'Das Paket wird gepackt …' } }, [{ art: 'paket', ueben: z.ueben }]],
  paketGespeichert(z, { ueben, name, fehler }) {
    if (ueben !== z.ueben) return [z, []];
    return [{ ...z, paket: { text: fehler ?? `Gespeichert: ${name}` } }, []];
  },

  // The course platform's connection as it stands: once the page found
  // it, and after each score told.
  lernplattform: (z, { verbindung }) => [{ ...z, lernplattform: verbindung }, []],

  // The page is left: its session with the platform ends.
  verlassen(z) {
    const v = z.lernplattform;
    if (!v || !v.bereit) return [z, []];
    return [{ ...z, lernplattform: { ...v, bereit: false } }, [{ art: 'beende', verbindung: v }]];
  },
};
