// The questions of "Selbst rechnen": before a step is shown, the learner
// predicts it. Each question is made from the run model alone, so that it
// works for every program and line: what the step will do to the stacks
// (put something on one, take something off, move it from one to another,
// compute, open or close a bracket level, or nothing), or what will then
// lie on top of a stack, chosen among the entries that could, or typed as a
// number where the step computes one. A step that shows no stack and no
// counter has nothing to predict and gets no question.
import { istWert, oben } from '../laufmodell.js';
import { teile } from '../lesestelle.js';
import { abschnittVon, ebene } from '../programme.js';
import { regelOperatorWartet, regelErstAnwenden, stufeCalcAusdruck } from '../../fakten.js';
import { passtZahl } from './zahlen.js';

// What a step does, in the order the choices are offered. A key names
// the stacks too: "ablegen:op", "entnehmen:st", "umlegen:op:ausdr".
const handlungen = {
  oeffnen: () => 'Klammerebene öffnen',
  ablegen: (a) => `auf ${a} ablegen`,
  umlegen: (a, b) => `von ${a} nach ${b} umlegen`,
  rechnen: () => 'rechnen (Operator anwenden)',
  entnehmen: (a) => `von ${a} entnehmen`,
  schliessen: () => 'Klammerebene schließen',
  nichts: () => 'nichts ändert sich',
};
const reihenfolge = Object.keys(handlungen);

export function benenne(schluessel) {
  const [art, ...stapel] = schluessel.split(':');
  return handlungen[art](...stapel);
}

// The token a step reads, or null.
function token(s) {
  const t = (teile(s.roh.eingabe) || []).find((x) => x.art === 'token');
  return t ? t.text : null;
}

// An operator or a function: no value, no number in the brackets of the
// postfix text, no bracket.
function istOperator(text) {
  return text !== null && !istWert(text) && !/^[[()]/.test(text);
}

const hatWertOben = (a) => a.eintraege.length > 0 && istWert(oben(a.eintraege));

// How the bracket level moved in the step, or null where it shows none:
// from the last value shown, also where the row before shows no counters.
function ebeneVon(s) {
  const z = s.zaehler.find((x) => x.name === ebene);
  return z ? { alt: z.zuvor ?? 0, neu: z.wert } : null;
}

// The key of what the step did. A result may look like an operand (0 * 5
// leaves 0, 1! leaves 1): an operator read or used up says that the step
// computed all the same.
const auswertung = abschnittVon(stufeCalcAusdruck);

function handlung(s) {
  // The operation that faulted computes, whatever its stacks show.
  if (s.fehler) return 'rechnen';
  const e = ebeneVon(s);
  if (e && e.neu !== e.alt) return e.neu > e.alt ? 'oeffnen' : 'schliessen';
  const dazu = s.stapel.filter((a) => a.neu.length > 0);
  const weg = s.stapel.filter((a) => a.weg.length > 0);
  if (dazu.some((a) => weg.includes(a))) return 'rechnen';
  if (dazu.length > 0 && weg.length > 0) {
    for (const von of weg) {
      const nach = dazu.find((d) => d.neu.some((x) => von.weg.includes(x)));
      if (nach) return `umlegen:${von.name}:${nach.name}`;
    }
    return 'rechnen';
  }
  if (dazu.length > 0) return 'ablegen:' + dazu[0].name;
  const liestOperator = istOperator(token(s));
  if (weg.length > 0) {
    const operatorWeg = weg.some((a) => a.weg.some((x) => !istWert(x)));
    return liestOperator || operatorWeg ? 'rechnen' : 'entnehmen:' + weg[0].name;
  }
  // An operator read by the evaluation that leaves only values as they
  // were computes all the same (0 * 5 = 0 on a stack of values); the
  // conversion passing over a word it does not know computes nothing, and
  // so does a word passed over with every stack empty.
  const nurWerte = s.stapel.some((a) => a.eintraege.length > 0) && s.stapel.every((a) => a.eintraege.every(istWert));
  return liestOperator && nurWerte && s.abschnitt === auswertung ? 'rechnen' : 'nichts';
}

// A long list of entries cut short for one line.
function kurz(liste) {
  return liste.length > 6 ? [...liste.slice(0, 3), '…', ...liste.slice(-2)].join(' ') : liste.join(' ');
}

// Why the answer is what it is, in one line: the program's own words for
// the step, and what it did to each stack (and the step's reason, added by
// the question).
function erklaere(s) {
  const teile = [];
  const e = ebeneVon(s);
  if (e && e.neu !== e.alt) teile.push(`${ebene} ${e.alt} → ${e.neu}`);
  // Several entries read bottom to top, as the stacks are drawn; said
  // where they come or go at once, or "das erste oben" would read as the
  // first one named.
  const reihe = (liste) => kurz(liste) + (liste.length > 1 ? ' (unten zuerst)' : '');
  for (const a of s.stapel) {
    if (a.weg.length > 0 && a.neu.length > 0) teile.push(`${a.name}: ${reihe(a.weg)} weg, ${reihe(a.neu)} neu`);
    else if (a.neu.length > 0) teile.push(`${reihe(a.neu)} neu auf ${a.name}`);
    else if (a.weg.length > 0) teile.push(`${reihe(a.weg)} weg von ${a.name}`);
  }
  if (teile.length === 0) teile.push('kein Stapel ändert sich');
  return `»${s.roh.vorgang}«: ${teile.join(', ')}.`;
}

// The entries that could come to lie on top of the stack ziel, the right
// one among them: the far end of what comes (a reversed order is the
// question), what lies on the other stacks, what lay on top, the token
// read. At most six, in an order that gives nothing away.
function kandidaten(s, ziel) {
  const richtig = oben(ziel.eintraege);
  const andere = [
    ziel.neu[0],
    ...s.stapel.filter((a) => a !== ziel).flatMap((a) => [...a.vorher].reverse()),
    oben(ziel.vorher),
    token(s),
    ...[...ziel.neu].reverse(),
  ].filter((e) => typeof e === 'string' && e !== richtig);
  const auswahl = [richtig, ...new Set(andere)].slice(0, 6);
  return auswahl.sort((x, y) => x.localeCompare(y, 'de', { numeric: true }));
}

// direktrech decides for each operator it reads whether it may wait on
// ot (it is pushed there) or may not yet (the top of ot is applied first):
// that decision, told by the row's rule, is the question.
export const entscheidungen = Object.freeze({
  ja: 'Ja: er kommt auf ot und wartet',
  nein: 'Nein: er darf noch nicht warten, erst wird der oberste Operator von ot angewandt',
});
const antwortNachRegel = { [regelOperatorWartet]: 'ja', [regelErstAnwenden]: 'nein' };

// The hint a first wrong answer gets: the step's rule and the values it
// works on, never the answer. An operator: what it takes from its stack;
// which rule applies: the token read and the tops of the stacks before;
// else the rule's sentence, which says what such a step does.
function tippZu(s, art, stapel, regeln) {
  const r = s.roh;
  const werte = r.operanden || [];
  if (art === 'zahl' && werte.length > 0) {
    const fehlen = r.ergaenzt > 0 ? ` (${r.ergaenzt === 1 && werte.length === 2 ? 'der linke fehlt und zählt' : 'was fehlt, zählt'} als 0)` : '';
    const was = werte.length === 2 ? `die zwei obersten Werte von ${stapel}: ${werte[0]} und ${werte[1]}` : `den obersten Wert von ${stapel}: ${werte[0]}`;
    return `'${r.token}' nimmt ${was}${fehlen}.`;
  }
  if (art === 'regel') {
    const stapel = s.stapel.map((a) => (a.vorher.length > 0 ? `oben auf ${a.name} liegt '${oben(a.vorher)}'` : `${a.name} ist leer`));
    return `Gelesen wird '${token(s)}'; ${stapel.join(', ')}.`;
  }
  const regel = regeln.find(([id]) => id === r.regel);
  return regel ? `Die Regel dieses Schritts: „${regel[1]}“` : '';
}

// The question for a step, or null; regeln: its stage's rules, [[id,
// Satz], ...]; teile: the parts of its stage's algorithm to choose among
// ([{ nr, text, regeln }], or null where the panel shows none). A decision
// is asked as such: whether an operator may wait, or, where the step
// decides otherwise (a bracket in the conversion), which rule of its stage
// applies; a computed value is typed; where an entry moves or several come
// at once, its top is chosen; otherwise what the step does, among what
// steps of its section of the work do in this run. Each question carries
// the hint to a first wrong answer.
function frageZu(s, h, angebot, regeln, teile) {
  const f = frageOhneTipp(s, h, angebot, regeln, teile);
  return { ...f, tipp: tippZu(s, f.art, f.stapel, regeln) };
}

function frageOhneTipp(s, h, angebot, regeln, teile) {
  const warum = erklaere(s) + (s.roh.grund ? ` Warum: ${s.roh.grund}.` : '');
  const entscheidung = antwortNachRegel[s.roh.regel];
  const operator = token(s);
  if (entscheidung && s.stufe === stufeCalcAusdruck && operator && s.stapel.some((a) => a.name === 'ot')) {
    return { art: 'entscheidung', operator, richtig: entscheidung, optionen: ['ja', 'nein'], handlung: h, warum };
  }
  if (h === 'rechnen' && !s.fehler) {
    const ziel = s.stapel.find((a) => (a.neu.length > 0 || a.weg.length > 0) && hatWertOben(a)) ||
      s.stapel.find((a) => hatWertOben(a));
    if (ziel) return { art: 'zahl', stapel: ziel.name, richtig: oben(ziel.eintraege), handlung: h, warum };
  }
  // Where the panel shows the algorithm, what a step does or which rule
  // it follows is asked as the part of the algorithm that comes now:
  // right is each part that names the row's rule.
  const teil = teile && teile.find((t) => t.regeln.includes(s.roh.regel));
  const wieRegel = s.roh.grund && !s.fehler && regeln.some(([id]) => id === s.roh.regel) && regeln.length > 1;
  if (teil && (wieRegel || !frageNachOben(s, h))) {
    return { art: 'teil', richtig: String(teil.nr), optionen: teile.map((t) => String(t.nr)), teile, regel: s.roh.regel, handlung: h, warum };
  }
  if (wieRegel) {
    return { art: 'regel', richtig: s.roh.regel, optionen: regeln.map(([id]) => id), regeln, handlung: h, warum };
  }
  const o = frageNachOben(s, h);
  if (o) return { ...o, handlung: h, warum };
  return { art: 'handlung', richtig: h, optionen: angebot, handlung: h, warum };
}

// Where an entry moves or several come at once, the question of what then
// lies on top, or null. One entry moved, with nothing else that could lie
// on top, is no question of which: there the question is what the step
// does.
function frageNachOben(s, h) {
  const mehrere = s.stapel.find((a) => a.neu.length > 1 && a.weg.length === 0);
  const ziel = mehrere || (h.startsWith('umlegen:') && s.stapel.find((a) => a.name === h.split(':')[2]));
  const optionen = ziel ? kandidaten(s, ziel) : [];
  return optionen.length > 1 ? { art: 'oben', stapel: ziel.name, richtig: oben(ziel.eintraege), optionen } : null;
}

// The questions of a run model, one per step (null where there is none);
// regelnVon(programm, stufe) gives a stage's rules, teileVon(programm,
// stufe), where given, the parts of its algorithm to choose among.
export function fuerLauf(modell, regelnVon, teileVon = null) {
  const schritte = modell.schritte;
  const was = schritte.map(handlung);
  // The choices of what a step does: what the steps of its section of the
  // work do in this run (direktrech computes in stages of their own, amid
  // its evaluation), and one more where that is all.
  const jeAbschnitt = new Map();
  schritte.forEach((s, i) => {
    if (!jeAbschnitt.has(s.abschnitt)) jeAbschnitt.set(s.abschnitt, new Set());
    jeAbschnitt.get(s.abschnitt).add(was[i]);
  });
  const angebot = (s) => {
    const keys = [...jeAbschnitt.get(s.abschnitt)];
    if (keys.length < 2 && !keys.includes('nichts')) keys.push('nichts');
    if (keys.length < 2) keys.push(s.stapel.length > 0 ? 'ablegen:' + s.stapel[0].name : 'rechnen');
    const rang = (k) => reihenfolge.indexOf(k.split(':')[0]);
    return keys.sort((x, y) => rang(x) - rang(y));
  };
  return schritte.map((s, i) => (s.roh.stapel.length === 0 && s.roh.zaehler.length === 0 ? null :
    frageZu(s, was[i], angebot(s), regelnVon(modell.programm, s.stufe), teileVon && teileVon(modell.programm, s.stufe))));
}

export function pruefe(frage, antwort) {
  if (frage.art === 'teil') return frage.teile.some((t) => String(t.nr) === antwort && t.regeln.includes(frage.regel));
  return frage.art === 'zahl' ? passtZahl(antwort, frage.richtig) : antwort === frage.richtig;
}
