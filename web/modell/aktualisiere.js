// Every change of the page's state is a named transition: aktualisiere(z,
// nachricht) takes the state and a message ({ art, ... }: a control, a key,
// an event of the browser, or what an effect brought back) and gives the
// new state and the effects it asks for, as data that the page carries out
// after drawing (seite.js):
//   starte { nr, programme, zeile, fragen }  the runs of a line (with the help beside a refused one, and
//                                    "Selbst rechnen"'s script where fragen), back as geladen
//   ratenSkript { nachricht }        "Selbst rechnen"'s script, back as ratenGeladen, then nachricht again
//   lade { programme }               programs' files asked for before a run needs them
//   aufgabensatz { nr, ueben, lehrkraft }  a set made with its solutions (and the script of what only
//                                    teachers use, where lehrkraft), back as aufgabensatzGeladen
//   tipps { aufgabensatz, aufgaben } the hints to first wrong answers, back as tippsGeladen
//   lektionen { ziel, imVerlauf }    the lessons' script, back as lektionenGeladen
//   handzettel { nr, laeufe }        a lesson's runs for its handout, back as handzettelGeladen
//   adresse { ziel, neu }            the address to show, neu: as an entry of the history of its own
//   zurueck                          one entry back in the history
//   fertig { nr, zeigtStatus }       a run or set is shown
//   fokus { ziel, id, wo, nr }       where the keyboard goes after drawing
//   gleite { wo }                    the entries a step put on slide there
//   kopiere { adresse }              an address for the clipboard, back as kopiert
//   liesFortschritt, speichere { fortschritt }   the progress in the browser's storage
//   verbinde                         the course platform looked for, back as lernplattform
//   melde { verbindung, werte, festschreiben }   values told to it, back as gemeldet
//   beende { verbindung, werte }     the end of its session
//   versuchskanal { name }           the other windows of one graded attempt listened to, heard as anderswoBewertet
//   verkuende { name, prozent }      to them: this window graded it
//   rahmen { nachricht }             the score to the page around a frame
//   paket { ueben }                  a set's package saved, back as paketGespeichert
//   drucke                           the browser's print
//   algorithmusSkript { sofort }     the panel "Algorithmus"'s script, back as algorithmusGeladen: at
//                                    once, or else after the first frame
//   kompaktStil                      the page's style in a frame, which the first frame waits for
//   imBlick                          each panel's lit part in view in its own box
import { adresse } from './adresse.js';
import { zeigt } from './zustand.js';
import { istAn } from './raten/raten.js';
import { besucht, gesehen } from './lektionen/fortschritt.js';
import { uebergaenge as laeufe } from './uebergaenge/laeufe.js';
import { uebergaenge as uebungssatz } from './uebergaenge/uebungssatz.js';
import { uebergaenge as lektionswege } from './uebergaenge/lektionswege.js';
import { uebergaenge as aufruf } from './uebergaenge/aufruf.js';
import { begleitend, uebergaenge as algorithmus } from './uebergaenge/algorithmus.js';

const uebergaenge = { ...laeufe, ...uebungssatz, ...lektionswege, ...aufruf, ...algorithmus };

// A lesson's screen that is shown is seen, and the one to go on from:
// kept as its progress. It shows once the lessons are there and its run
// or set is.
function gesehenIn([neu, wirkungen]) {
  const l = neu.lektion;
  if (!l || l.nr === 0 || !neu.lektionen || neu.wartet !== null) return [neu, wirkungen];
  const fortschritt = besucht(gesehen(neu.fortschritt, l.nr, l.bildschirm), l.nr, l.bildschirm);
  if (fortschritt === neu.fortschritt) return [neu, wirkungen];
  return [{ ...neu, fortschritt }, [...wirkungen, { art: 'speichere', fortschritt }]];
}

// What goes with the next change: what "Link kopieren" said, with a change
// of what is shown; the number typed for a question, with the step or the
// answers; where the keyboard stood in a tree, with what the trees show;
// the glossary's entry marked, with the glossary.
function vergeht(alt, neu, n) {
  let z = neu;
  const andereBaeume = z.position !== alt.position || z.modelle !== alt.modelle || z.aufgabensatz !== alt.aufgabensatz;
  if (z.baumStand !== null && andereBaeume) z = { ...z, baumStand: null };
  if (z.kopie !== null && z !== alt && n.art !== 'kopiere' && n.art !== 'kopiert') z = { ...z, kopie: null };
  if (z.frageZahl !== '' && (z.position !== alt.position || z.modelle !== alt.modelle || z.antworten !== alt.antworten)) z = { ...z, frageZahl: '', keineZahl: false };
  if (z.gesucht !== null && !z.glossar) z = { ...z, gesucht: null };
  return z;
}

// A move to the next step shows what moved; a jump or a new run does not.
function gleitet(alt, z) {
  const wo = zeigt(z);
  if ((wo !== 'einzeln' && wo !== 'paar') || z.modelle !== alt.modelle || z.position !== alt.position + 1) return [];
  return [{ art: 'gleite', wo }];
}

// The address follows what is shown. A new run gets an entry of the
// history of its own; a step or a change of view only changes the
// address, or every step would be one. In a frame the history is that of
// the page around it: there a run only changes the address too (a new
// set of exercises, immer, gets its entry everywhere). A page that shows
// nothing of its own yet keeps its address.
function mitAdresse(z, w) {
  if (w.art !== 'adresse') return w;
  if (z.modus !== 'ueben' && z.modelle.length === 0 && !z.lektion && !z.glossar) return null;
  return { art: 'adresse', ziel: adresse(z), neu: Boolean(w.neu) && (Boolean(w.immer) || !z.ansicht.kompakt) };
}

// The page shown in a frame for the first time: its style.
const imRahmen = (alt, neu) => (neu.ansicht.kompakt && !alt.ansicht.kompakt ? [{ art: 'kompaktStil' }] : []);

// "Selbst rechnen" asks with what its script brings (fragen). A run that
// is made first and asks waits for it with its programs; a change that
// would ask in the run shown leaves the state as it is until the script
// is there, and then comes again (once: the script is there then): the
// questions never come after the step.
const fragtBald = (z) => z.wartet !== null && Boolean(z.wartet.ziel) && istAn(z.wartet.ziel) && z.wartet.ziel.programme.length === 1;
function mitFragen(z, n, [neu, wirkungen]) {
  if (neu.fragen || !(istAn(neu) || fragtBald(neu))) return [neu, wirkungen];
  if (wirkungen.some((w) => w.art === 'starte')) return [neu, wirkungen.map((w) => (w.art === 'starte' ? { ...w, fragen: true } : w))];
  if (neu.wartet !== null || neu.modelle.length === 0 || z.fragen) return [neu, wirkungen];
  return [z, [{ art: 'ratenSkript', nachricht: n }]];
}

// The transition named by n: the page's, or one of a set shown or of
// the answers to questions, which the exercises' and the questions'
// scripts brought into the state; a message of a part that is not there
// changes nothing.
const uebergang = (z, n) => uebergaenge[n.art] || (z.satzwege && z.satzwege[n.art]) || (z.fragen && z.fragen.uebergaenge[n.art]) || ((x) => [x, []]);

// The new state after the message n, and the effects it asks for.
export function aktualisiere(z, n) {
  const [roh, wirkungen] = gesehenIn(mitFragen(z, n, uebergang(z, n)(z, n)));
  const neu = vergeht(z, roh, n);
  return {
    zustand: neu,
    wirkungen: [...imRahmen(z, neu), ...gleitet(z, neu), ...wirkungen.map((w) => mitAdresse(neu, w)).filter(Boolean), ...begleitend(z, neu)],
  };
}
