// The transitions of a set of exercises that the page has before the
// exercises' script: a set asked for, and the course platform's
// connection: what it took, what it refused, the commit a few seconds
// after answers, the end of the session. The set's own (it shown, the
// answers, "Auswerten", the settings, the package, the sheets) come with
// that script (satzwege.js), which every set is made with:
// aufgabensatzGeladen brings them into the state (satzwege) with the
// grading (bewertung), and the update looks them up there.
import { personAus } from '../adresse.js';
import { zusammen } from '../lernplattform/meldung.js';

// The course platform to tell, where the page is connected to one.
export const verbunden = (z) => (z.lernplattform && z.lernplattform.bereit ? z.lernplattform : null);

// The effect that tells the platform v the values werte (meldung.js), then
// commits them where festschreiben; it comes back as gemeldet.
export const melde = (v, werte, festschreiben) => ({ art: 'melde', verbindung: v, werte, festschreiben });

export const mitStand = (z, teil) => ({ ...z, plattformStand: { ...z.plattformStand, ...teil } });

// A set of exercises; one without a seed gets one when it is made. Launched
// from a package whose learners each get tasks of their own, they are the
// learner's the platform names. A set that shows what only teachers use
// (the sheets, or the box for a package beside a set not locked) asks for
// its script too (lehrkraft).
export function aufgabensatz(z, { ziel, imVerlauf }) {
  const nr = z.laufNr + 1;
  const v = verbunden(z);
  const person = ziel.ueben.paket && ziel.ueben.paket.verteilung === 'eigene' && v ? personAus(v.id) : null;
  const ueben = person ? { ...ziel.ueben, person } : ziel.ueben;
  const lehrkraft = ziel.ansicht.blatt || !(ziel.fest || ziel.lektion);
  return [{ ...z, laufNr: nr, wartet: { ziel: { ...ziel, ueben }, imVerlauf } }, [{ art: 'aufgabensatz', nr, ueben, lehrkraft }]];
}

export const uebergaenge = {
  aufgabensatz,

  // The set asked for last is there, with the exercises' script's
  // transitions of a set shown (satzwege), which take it from here.
  aufgabensatzGeladen(z, n) {
    if (n.nr !== z.laufNr) return [z, []];
    return n.satzwege.aufgabensatzGeladen({ ...z, satzwege: n.satzwege }, n);
  },

  // The course platform's connection as the page found it.
  lernplattform: (z, { verbindung }) => [{ ...z, lernplattform: verbindung }, []],

  // What the platform made of values told (werte, as the effect was
  // given them): refused, they are kept to be sent again, with any
  // refused before; taken when sent again, nothing is left to send.
  gemeldet(z, { werte, angenommen }) {
    const bisher = z.plattformStand.nichtAngenommen;
    if (!angenommen) return [mitStand(z, { nichtAngenommen: zusammen(bisher || [], werte) }), []];
    return werte === bisher ? [mitStand(z, { nichtAngenommen: null }), []] : [z, []];
  },

  // "Erneut senden": what the platform refused, once more.
  erneutSenden(z) {
    const v = verbunden(z);
    const werte = z.plattformStand.nichtAngenommen;
    return v && werte ? [z, [melde(v, werte, true)]] : [z, []];
  },

  // A few seconds after answers were set: they are committed.
  festschreiben(z) {
    const v = verbunden(z);
    if (!v || !z.plattformStand.festzuschreiben) return [z, []];
    return [mitStand(z, { festzuschreiben: false }), [melde(v, [], true)]];
  },

  // The page is left: its session with the platform ends, once, with what
  // the platform refused sent a last time.
  verlassen(z) {
    const v = verbunden(z);
    if (!v) return [z, []];
    return [{ ...mitStand(z, { nichtAngenommen: null, festzuschreiben: false }), lernplattform: { ...v, bereit: false } },
      [{ art: 'beende', verbindung: v, werte: z.plattformStand.nichtAngenommen || [] }]];
  },
};
