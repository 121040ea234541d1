// A set's answers graded, from the state alone: against each task's
// solution (loesung.js, from its program's run), and as what a course
// platform and a page around a frame are told of it.
import { richtig } from './loesung.js';
import { ausSicherung, sicherung } from '../lernplattform/sicherung.js';
import { formFehler } from './form.js';
import { anteil } from '../lernplattform/meldung.js';
import { satzSaat } from './person.js';

// The operators of a direktrech line to decide on, from the run: the
// solution knows where each one stands.
export const operatoren = (a) => (a.loesung ? a.loesung.entscheidungen : []);

// Whether answer antwort solves task a; a task whose program could not
// run cannot be answered right.
export const stimmt = (a, antwort) => Boolean(a.loesung && richtig(a, a.loesung, antwort));

// Whether task i is right: with the tries "Auswerten" took (versuche),
// right at the first; a second try's right answer counts as not right, as
// in "Selbst rechnen".
function rechtZuerst(a, i, abgaben, versuche) {
  const v = versuche && versuche.get(i);
  return v && v.antworten.length > 0 ? stimmt(a, v.antworten[0]) : stimmt(a, abgaben.get(i));
}

// Where a task stands after the tries "Auswerten" took of it (v: {
// antworten, form }, or none): 'offen' (none yet), 'tipp' (a first wrong
// one, with its hint, a second to come), 'richtig', 'zweiter' (right at
// the second), 'falsch' (done, and wrong). Without hints (mitTipps false:
// a course platform grades the one attempt) the first try is the last, as
// it is for a task whose program could not run.
export function aufgabenStand(a, v, mitTipps) {
  const antworten = v ? v.antworten : [];
  if (antworten.length === 0) return 'offen';
  // A task whose program could not run has no hint to give.
  if (!a.loesung) return 'falsch';
  const letzte = antworten[antworten.length - 1];
  if (stimmt(a, letzte)) return antworten.length === 1 ? 'richtig' : 'zweiter';
  return antworten.length >= (mitTipps ? 2 : 1) ? 'falsch' : 'tipp';
}

const fertigStand = ['richtig', 'zweiter', 'falsch'];

// "Auswerten" on the answers: each task not done takes its answer as a
// try, but an answer of no asked form, which is named (form) and costs
// none, and one left as its last try was. Gives the tries, and whether
// every task is done (the set graded).
export function pruefe(aufgabensatz, abgaben, versuche, mitTipps) {
  const neu = new Map(versuche);
  const alle = alleAbgaben(aufgabensatz, abgaben);
  aufgabensatz.forEach((a, i) => {
    const v = neu.get(i) || { antworten: [], form: null };
    if (fertigStand.includes(aufgabenStand(a, v, mitTipps))) return;
    const antwort = alle.get(i);
    // A task whose program could not run cannot be answered right: any
    // answer, none too, is its one try.
    const form = mitTipps && a.loesung ? formFehler(a, antwort) : null;
    // The wrong answer left as it was, while another task was mended, is
    // no second try: the one button grades every task at once.
    const gleichGetippt = (x) => JSON.stringify(typeof x === 'string' ? x.trim() : x);
    const wieZuvor = v.antworten.length > 0 && gleichGetippt(v.antworten[v.antworten.length - 1]) === gleichGetippt(antwort);
    if (wieZuvor && !form) return;
    neu.set(i, form ? { ...v, form } : { antworten: [...v.antworten, antwort], form: null });
  });
  const fertig = aufgabensatz.every((a, i) => fertigStand.includes(aufgabenStand(a, neu.get(i), mitTipps)));
  return { versuche: neu, fertig };
}

// Every task's answer as "Auswerten" takes it: what was typed ('' where
// nothing), for a decision one choice per operator (null where none).
export function alleAbgaben(aufgabensatz, abgaben) {
  return new Map(aufgabensatz.map((a, i) => {
    const da = abgaben.get(i);
    if (a.art !== 'entscheidung') return [i, typeof da === 'string' ? da : ''];
    return [i, operatoren(a).map((_, n) => (Array.isArray(da) ? da[n] ?? null : null))];
  }));
}

// The answers with task i's answer changed: a text as typed, or for a
// decision the choice at operator n.
export function mitAbgabe(aufgabensatz, abgaben, { i, text, operator, wahl }) {
  const a = aufgabensatz[i];
  if (!a) return abgaben;
  if (a.art !== 'entscheidung') return new Map(abgaben).set(i, String(text));
  const reihe = alleAbgaben(aufgabensatz, abgaben).get(i).slice();
  if (!(operator >= 0 && operator < reihe.length)) return abgaben;
  reihe[operator] = wahl;
  return new Map(abgaben).set(i, reihe);
}

// An answer and a solution as one line of text, as a course platform
// keeps them: a row of decisions as its words, comma-separated.
const alsZeile = (a, antwort) => (a.art === 'entscheidung' ? (antwort || []).map((w) => w || '-').join(',') : String(antwort ?? ''));
export function loesungAlsText(a) {
  const l = a.loesung;
  if (!l) return '';
  if (a.art === 'postfix') return l.postfix ?? '';
  if (a.art === 'ergebnis') return l.ergebnis ?? 'Fehler';
  if (a.art === 'baum') return (a.form === 'inorder' ? l.geklammert : l.postfix) ?? '';
  if (a.art === 'stapel') return l.stapel ? l.stapel.join(' ') : '';
  if (a.art === 'folge') return l.ergebnis ?? '';
  return l.entscheidungen.map((e) => (e.wartet ? 'wartet' : 'zuerst')).join(',');
}

// Each task's verdict on the answers given, as "Auswerten" grades them
// (with the tries it took, versuche, where a set gives a second try).
export const urteileVon = (aufgabensatz, abgaben, versuche = null) => aufgabensatz.map((a, i) => rechtZuerst(a, i, abgaben, versuche));
export const richtige = (urteile) => urteile.filter(Boolean).length;

// Which set a state saved in a course platform belongs to: with tasks of
// one's own, the seed they are drawn from.
export const kennung = (u) => `${u.aufgabe}/${u.niveau}/${satzSaat(u)}/${u.anzahl}`;

// The state the course platform (its connection v) kept for the set u,
// as ausSicherung gives it, the verdicts found again where it kept none;
// or null.
export function gespeicherterStand(v, u, aufgabensatz) {
  if (!v || !v.gespeichert) return null;
  const stand = ausSicherung(v.gespeichert, kennung(u),
    aufgabensatz.map((a) => ({ operatoren: a.art === 'entscheidung' ? operatoren(a).length : null })));
  if (!stand || !stand.bewertet || stand.urteile) return stand;
  return { ...stand, urteile: urteileVon(aufgabensatz, alleAbgaben(aufgabensatz, stand.abgaben)) };
}

// The state of the attempt as cmi.suspend_data: the answers, the verdicts
// once graded, the best share reported.
export const sicherungVon = (z) => sicherung({
  kennung: kennung(z.ueben),
  abgaben: z.aufgabensatz.map((_, i) => z.abgaben.get(i)),
  urteile: z.bewertet ? z.urteile : null,
  beste: z.beste ? z.beste.prozent : null,
});

// A round graded as the course platform is told it (meldung.js):
// { prozent, bestehen, aufgaben: [{ art, antwort, loesung, richtig }] (as
// texts) }.
export function plattformErgebnis(u, aufgabensatz, abgaben, urteile) {
  return {
    prozent: anteil(richtige(urteile), aufgabensatz.length),
    bestehen: u.bestehen,
    aufgaben: aufgabensatz.map((a, i) => ({
      art: a.art,
      antwort: alsZeile(a, abgaben.get(i)),
      loesung: loesungAlsText(a),
      richtig: urteile[i],
    })),
  };
}

// The score as the page around a frame is told it, and nothing else: the
// attempt, each task's answer as typed and its verdict, and the most
// tasks right in any round so far (beste), which is the score to keep.
export function rahmenNachricht(u, aufgabensatz, abgaben, urteile, versuch, beste) {
  return {
    quelle: 'rechner', aufgaben: aufgabensatz.length, richtig: richtige(urteile), beste, saat: u.saat, versuch,
    antworten: aufgabensatz.map((a, i) => ({ antwort: abgaben.get(i), richtig: urteile[i] })),
  };
}
