// The transitions of a set shown: it there, the answers typed and
// chosen, "Auswerten" with what the course platform and a page around a
// frame are told, "Noch einmal", the settings, the package for a course
// platform and the teacher's choices for it, a learner's own tasks for the
// teacher, the sheets to print. They come with the exercises' script
// (uebenteil.js), as the grading (modell/ueben/bewertung.js) does, which
// they take from the state (bewertung); the page's update looks them up
// in the state (satzwege) once a set was made.
import { bleibend, grundzustand } from '../zustand.js';
import { personAus, uebenAusWahl, wahlVon } from '../adresse.js';
import { anteil, begonnen, bewertet, gesichert } from '../lernplattform/meldung.js';
import { einVersuch, mitTipps, paketWahlen } from '../ueben/einstellungen.js';
import { gewertet } from '../lektionen/fortschritt.js';
import { gleich } from '../gleich.js';
import { aufgabensatz, melde, mitStand, verbunden } from './uebungssatz.js';

// The score the platform keeps for this attempt, in percent, or null: what
// it gives back is outside input.
function bisherGemeldet(v) {
  if (!v || !/^[0-9]{1,3}(\.[0-9]+)?$/.test(v.roh ?? '')) return null;
  const p = Math.floor(Number(v.roh));
  return p <= 100 ? p : null;
}

// A status that says the attempt was begun already.
const begonneneStati = ['incomplete', 'passed', 'failed', 'completed'];

// One attempt of a package's "Prüfung" may be open in two windows at
// once, each with its own session, and the platform keeps what comes
// last: the verdicts seen in one would raise the grade sent from the
// other. So the windows of one attempt (one set, one learner) hear of
// each other: the first graded is the grade, the others lock.
const versuchskanal = (v, u, b) => `rechner-versuch:${b.kennung(u)}:${v.id ?? ''}`;

// Another set from the settings chosen, in the view the page is in; neu:
// with a seed drawn afresh.
function ausDerWahl(z, neu) {
  const ueben = uebenAusWahl(z.uebenWahl, neu ? null : z.uebenWahl.saat);
  const ziel = { ...grundzustand(), modus: 'ueben', ueben, ansicht: { kompakt: z.ansicht.kompakt, alle: false, blatt: false }, fest: z.fest };
  return aufgabensatz(z, { ziel, imVerlauf: true });
}


export const uebergaenge = {
  // The set asked for last is there (ueben: its settings, with the seed it
  // was made from). What the course platform kept of this set comes back:
  // the answers, graded where they were, and the best score reported. A
  // new attempt is not done until it is graded: the platform hears so at
  // once.
  aufgabensatzGeladen(z, { nr, ueben, aufgabensatz: satz, bewertung }) {
    const { ziel, imVerlauf } = z.wartet;
    const v = verbunden(z);
    const stand = bewertung.gespeicherterStand(v, ueben, satz);
    const bisher = [stand && stand.beste, bisherGemeldet(v)].filter((p) => p !== null);
    // In a package saved as "Prüfung", an attempt the platform holds as
    // graded is over, though what it kept of the answers was lost: no
    // second graded round, its verdicts unknown (urteile null).
    const vorbei = !(stand && stand.bewertet) && einVersuch(ueben) && v !== null && ['passed', 'failed'].includes(v.status);
    const gezeigt = {
      ...ziel, ...bleibend(z), ueben, uebenWahl: wahlVon(ueben), aufgabensatz: satz, laufNr: nr, wartet: null, antworten: new Map(),
      abgaben: stand ? stand.abgaben : new Map(), bewertet: Boolean(stand && stand.bewertet) || vorbei,
      urteile: stand && stand.bewertet ? stand.urteile : vorbei ? null : [],
      beste: bisher.length > 0 ? { richtig: null, prozent: Math.max(...bisher) } : null, paket: null,
      versuche: new Map(), tipps: new Map(), bewertung,
    };
    const wirkungen = [{ art: 'adresse', neu: imVerlauf, immer: true }, { art: 'fertig', nr }];
    if (v && !(stand && stand.bewertet) && !begonneneStati.includes(v.status)) wirkungen.push(melde(v, begonnen, true));
    if (v && einVersuch(ueben) && !gezeigt.bewertet) wirkungen.push({ art: 'versuchskanal', name: versuchskanal(v, ueben, bewertung) });
    return [gezeigt, wirkungen];
  },

  // Another window of this attempt graded it (prozent, as it reported):
  // this one sends nothing of its own, and says so. What comes from the
  // other window is checked as any outside input.
  anderswoBewertet(z, { name, prozent }) {
    const v = verbunden(z);
    if (!v || z.bewertet || z.modus !== 'ueben' || !einVersuch(z.ueben) || name !== versuchskanal(v, z.ueben, z.bewertung)) return [z, []];
    const p = Number.isInteger(prozent) && prozent >= 0 && prozent <= 100 ? prozent : null;
    return [{ ...z, bewertet: true, urteile: null, beste: p === null ? z.beste : { richtig: null, prozent: p } }, []];
  },

  // An answer as it is typed (text), or a decision's choice at an
  // operator; a task done takes none, and one whose form was named is
  // named no more. The platform keeps it at once, and commits it soon.
  abgabe(z, n) {
    const b = z.bewertung;
    if (z.bewertet || !b) return [z, []];
    const a = z.aufgabensatz[n.i];
    const alt = z.versuche.get(n.i);
    if (a && !['offen', 'tipp'].includes(b.aufgabenStand(a, alt, mitTipps(z)))) return [z, []];
    const versuche = alt && alt.form ? new Map(z.versuche).set(n.i, { ...alt, form: null }) : z.versuche;
    const neu = { ...z, abgaben: b.mitAbgabe(z.aufgabensatz, z.abgaben, n), versuche };
    const v = verbunden(z);
    if (!v || neu.abgaben === z.abgaben) return [neu, []];
    return [mitStand(neu, { festzuschreiben: true }), [melde(v, gesichert(b.sicherungVon(neu)), false)]];
  },

  // "Auswerten": each task not done takes its answer as a try; a first
  // wrong one gets a hint and a second try (not in a package or with a
  // course platform, which grade the one attempt). Once every task is done
  // the set is graded, a new round: its score goes to the page around a
  // frame and to the course platform, in a lesson into its progress; the
  // keyboard to the score. In a package saved as "Prüfung" it ends the
  // attempt: its round is reported, once. Elsewhere the best round counts:
  // a round below it reports nothing but the answers.
  auswerten(z) {
    const b = z.bewertung;
    if (z.modus !== 'ueben' || z.bewertet || !b) return [z, []];
    const { versuche, fertig } = b.pruefe(z.aufgabensatz, z.abgaben, z.versuche, mitTipps(z));
    if (!fertig) {
      // The hints to the first wrong answers come with the help's script.
      const aufgaben = z.aufgabensatz.flatMap((aufgabe, i) => (b.aufgabenStand(aufgabe, versuche.get(i), true) === 'tipp' && !z.tipps.has(i)
        ? [{ i, aufgabe, antwort: versuche.get(i).antworten[0] }] : []));
      const tipps = aufgaben.length > 0 ? [{ art: 'tipps', aufgabensatz: z.aufgabensatz, aufgaben }] : [];
      return [{ ...z, versuche }, [...tipps, { art: 'fokus', ziel: 'wertung' }]];
    }
    const abgaben = b.alleAbgaben(z.aufgabensatz, z.abgaben);
    const urteile = b.urteileVon(z.aufgabensatz, abgaben, versuche);
    const richtig = b.richtige(urteile);
    const prozent = anteil(richtig, z.aufgabensatz.length);
    const meldet = einVersuch(z.ueben) || !z.beste || prozent > z.beste.prozent;
    const beste = meldet ? { richtig, prozent } : z.beste;
    const versuch = z.versuch + 1;
    let neu = { ...z, abgaben, versuche, urteile, bewertet: true, versuch, beste };
    const wirkungen = [{ art: 'rahmen',
      nachricht: b.rahmenNachricht(z.ueben, z.aufgabensatz, abgaben, urteile, versuch, Math.max(richtig, beste.richtig ?? 0)) }];
    const v = verbunden(z);
    if (v) {
      const runde = meldet ? bewertet(b.plattformErgebnis(z.ueben, z.aufgabensatz, abgaben, urteile)) : [];
      neu = mitStand(neu, { festzuschreiben: false });
      wirkungen.push(melde(v, [...runde, ...gesichert(b.sicherungVon(neu))], true));
      if (einVersuch(z.ueben)) wirkungen.push({ art: 'verkuende', name: versuchskanal(v, z.ueben, b), prozent });
    }
    if (z.lektion && z.lektion.nr > 0) {
      neu = { ...neu, fortschritt: gewertet(z.fortschritt, z.lektion.nr, richtig, z.aufgabensatz.length) };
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

  // "Noch einmal": the answers cleared, for the next round; not in a
  // package saved as "Prüfung", whose attempt is over once graded.
  neuerVersuch(z) {
    if (!z.bewertet || einVersuch(z.ueben)) return [z, []];
    const neu = { ...z, abgaben: new Map(), urteile: [], versuche: new Map(), tipps: new Map(), bewertet: false };
    const v = verbunden(z);
    return v ? [mitStand(neu, { festzuschreiben: true }), [melde(v, gesichert(z.bewertung.sicherungVon(neu)), false)]] : [neu, []];
  },

  // A setting of the set as chosen (feld: aufgabe, niveau, anzahl, saat or
  // bestehen), and "Satz zeigen" or "Neuer Satz".
  wahl(z, { feld, wert }) {
    if (!(feld in z.uebenWahl)) return [z, []];
    return [{ ...z, uebenWahl: { ...z.uebenWahl, [feld]: String(wert) } }, []];
  },
  satzZeigen: (z) => ausDerWahl(z, false),
  neuerSatz: (z) => ausDerWahl(z, true),

  // The tasks of their own that the learner with the id typed gets from
  // the set shown, for the teacher: as worksheet and solution sheet.
  personWahl: (z, { wert }) => [{ ...z, personWahl: String(wert) }, []],
  personZeigen(z) {
    const person = personAus(z.personWahl);
    if (!person || z.ueben.saat === null) return [z, []];
    const ziel = {
      ...grundzustand(), modus: 'ueben', ueben: { ...z.ueben, person, paket: null },
      ansicht: { kompakt: z.ansicht.kompakt, alle: false, blatt: true }, fest: z.fest,
    };
    return aufgabensatz(z, { ziel, imVerlauf: true });
  },

  // The worksheet's "Arbeitsblatt drucken" and "Lösungsblatt drucken":
  // the one sheet printed.
  druckeBlatt: (z, { blatt }) => [{ ...z, blattDruck: blatt === 'loesungen' ? 'loesungen' : 'aufgaben' }, [{ art: 'drucke' }]],

  // A choice for the package (feld: ablauf, zeigen or verteilung).
  paketWahl(z, { feld, wert }) {
    if (!Object.hasOwn(paketWahlen, feld) || !Object.hasOwn(paketWahlen[feld].namen, wert)) return [z, []];
    return [{ ...z, paketWahl: { ...z.paketWahl, [feld]: wert } }, []];
  },

  // "Für die Lernplattform speichern": the package of the set shown, with
  // the choices made for it, and what became of it (name: the file saved;
  // fehler: why not).
  // The package holds the set shown: settings typed but not yet shown
  // (a pass mark changed alone shows nothing new) are not taken unseen.
  paket(z) {
    if (!gleich(wahlVon(uebenAusWahl(z.uebenWahl)), wahlVon(z.ueben))) {
      return [{ ...z, paket: { text: 'Erst „Satz zeigen“: Die Einstellungen darüber sind noch nicht übernommen, und das Paket nimmt den Satz, der hier steht.' } }, []];
    }
    return [{ ...z, paket: { text: 'Das Paket wird gepackt …' } }, [{ art: 'paket', ueben: z.ueben, wahl: z.paketWahl }]];
  },
  paketGespeichert(z, { ueben, name, fehler }) {
    if (ueben !== z.ueben) return [z, []];
    return [{ ...z, paket: { text: fehler ?? `Gespeichert: ${name}` } }, []];
  },

};
