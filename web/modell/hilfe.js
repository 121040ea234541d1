// Help where a program refuses a line, warns, or leaves part of it unused:
// beside the program's own words, a plain sentence for each thing that
// went wrong, saying what in the line caused it, with its place to light
// in the line as the program read it (orte.js); and where there is one, a
// line that runs clean, to run with one press. The help is read from the
// run model alone: the rows' rules, their warnings (warnung), what the run
// left unused (nicht_verwendet), a fault's row (fehler); the messages it
// names are the programs' own texts, read from their sources (fakten.js).
//
// A corrected line for infrech and funkrech is the line's fully bracketed
// form, read from direktrech's tree of it (klammern.js): direktrech knows
// precedence, so its tree is what the line says as school writes it. So
// each help names a probe, the line direktrech is to run for it (the
// page's effect 'angebot'), and korrektur() reads the answer.
import {
  meldungAbbruch, meldungAnzahl, meldungArgStack, meldungDirektAbbruch, meldungDirektKeinAusdruck, meldungDivision,
  meldungErstesZeichen, meldungFehlerhaft, meldungKeinAusdruck, meldungKlammern, meldungOperatorenLeer,
  regelAbgelehnt, regelAnzahlen, regelDurchNull, regelErstesZeichen, regelKlammern, regelKlammerZuLeer, regelKlammerZuOhne,
  regelOperandFehlt, regelWortUebergangen, regelZuTief, stufeCheckAusdruck, stapelOp, raenge,
} from '../fakten.js';
import { gelesenerText, liegenGeblieben, ortInZeile, uebergangen } from './orte.js';
import { baum } from './baum/baum.js';
import { ohneForm, zeilenform } from './baum/klammern.js';
import { aufgezaehlt } from './worte.js';

const ohneEnde = (t) => t.replace(/\n$/, '');
const direktrech = 'direktrech';
const worte = ['sin', 'cos', 'tan', 'cot', 'pi', 'e'];
const operatoren = raenge.map(([z]) => z);
// A power as a product in the program's form: direktrech reads 2*2*2, a
// program of fully bracketed lines needs each product in its own pair
// ((2*2*2) gives 4 in infrech: one ')' takes one operator).
const hochSatz = (p) => `'^' ist kein Operator dieser Programme: sie kennen ${aufgezaehlt(operatoren)}. ` +
  `Eine Potenz schreibt man als Produkt, etwa ${p === direktrech ? '2*2*2' : '((2*2)*2)'}.`;

// The messages the help explains, each as the program writes it (without
// its line end), for the test that every message a line can cause has
// its sentence.
export const erklaerteMeldungen = Object.freeze([
  meldungErstesZeichen, meldungKlammern, meldungAnzahl, meldungKeinAusdruck, meldungOperatorenLeer, meldungDivision,
  meldungFehlerhaft, meldungAbbruch, meldungDirektKeinAusdruck, meldungDirektAbbruch, meldungArgStack,
].map(ohneEnde));

const punkt = (satz, stelle = null, meldungen = []) => ({ satz, stelle, meldungen: meldungen.map(ohneEnde) });
const zeichenOrt = (von, laenge = 1) => (von === null || von < 0 ? null : { von, bis: von + laenge });

// The brackets of a text that no other closes: each ')' with no '(' open
// before it, and each '(' still open at the end.
function offeneKlammern(text) {
  const auf = [];
  const zu = [];
  [...text].forEach((c, i) => {
    if (c === '(') auf.push(i);
    else if (c === ')' && auf.length > 0) auf.pop();
    else if (c === ')') zu.push(i);
  });
  return { auf, zu };
}

// The text with its brackets balanced as far as that is clear: a ')'
// that closes nothing is taken out, a '(' left open is closed at the end.
function ausgeglichen(text) {
  const { auf, zu } = offeneKlammern(text);
  const ohne = [...text].filter((_, i) => !zu.includes(i)).join('');
  return ohne + ')'.repeat(auf.length);
}

// A '-' with no value before it: the start of the line or of a bracket,
// or right after another operator.
const ohneZahlDavor = (text) => [...text.matchAll(/(?:^|[(+\-*/])\s*(-)/g)].map((m) => m.index + m[0].length - 1);
// A comma between two digits, which the programs read as two numbers.
const kommas = (text) => [...text.matchAll(/[0-9](,)[0-9]/g)].map((m) => m.index + 1);
const mitPunkt = (text) => text.replace(/([0-9]),(?=[0-9])/g, '$1.');
// A power of a number to a small whole exponent as the product the
// programs can read, in brackets of its own (8/2^3 is 8/(2*2*2)).
const mitProdukt = (text) => text.replace(/([0-9]+(?:\.[0-9]+)?)\^([1-9])(?![0-9.])/g, (_, basis, n) => `(${Array(Number(n)).fill(basis).join('*')})`);
// The line with what the help says of it mended: a '-' without a number
// before it, a comma for the point, a power.
const verbessert = (text) => mitProdukt(mitPunkt(mitNull(text)));
const mitNull = (text) => {
  let t = text;
  for (const i of ohneZahlDavor(text).reverse()) t = t.slice(0, i) + '0' + t.slice(i);
  return t;
};
// The first constant, or else the first function, that funkrech reads
// and infrech does not.
const wortIn = (text) => {
  const m = /pi|e/.exec(text.replace(/sin|cos|tan|cot/g, (w) => ' '.repeat(w.length))) || /sin|cos|tan|cot/.exec(text);
  return m ? { wort: m[0], von: m.index } : null;
};

// What the refusing check of infrech or funkrech says, and the probe.
function abgelehnt(m, text, regel) {
  const p = m.programm;
  const schluss = [meldungKeinAusdruck];
  if (regel === regelErstesZeichen) {
    if (text === '') return { punkte: [punkt(`Die Zeile ist leer: ${p} braucht einen Ausdruck, der mit '(' beginnt.`, null, [meldungErstesZeichen, ...schluss])], probe: null };
    if (text[0] === ' ' && text.trim().startsWith('(')) {
      return { punkte: [punkt('Vorn steht ein Leerzeichen, und auch ein Leerzeichen ist ein erstes Zeichen.', zeichenOrt(0), [meldungErstesZeichen, ...schluss])], probe: text.trim() };
    }
    return {
      punkte: [punkt(`${p} verlangt vorn ein '(' und jede Rechnung in ihrem eigenen Klammerpaar; hier steht vorn '${text[0]}'.`, zeichenOrt(0), [meldungErstesZeichen, ...schluss])],
      probe: text, direkt: true,
    };
  }
  if (regel === regelKlammern) return klammernUngleich(m, text, schluss);
  // The count of numbers against operators (+ - * /).
  const punkte = [];
  const w = p === 'infrech' ? wortIn(text) : null;
  if (w) {
    const was = /^[a-z]{3}$/.test(w.wort) ? `die Funktion '${w.wort}' übergeht es` : `'${w.wort}' zählt es nicht als Zahl`;
    punkte.push(punkt(`infrech kennt keine Konstanten und keine Funktionen: ${was}. funkrech kennt sie.`, zeichenOrt(w.von, w.wort.length)));
  }
  for (const i of ohneZahlDavor(text)) punkte.push(punkt("Vor diesem '-' steht keine Zahl: eine negative Zahl gibt es nicht, '-' ist immer ein Operator. Schreib sie als Rechnung, etwa (0-5).", zeichenOrt(i)));
  for (const i of kommas(text)) punkte.push(punkt('Das Komma trennt hier zwei Zahlen: eine Dezimalzahl schreibt man mit Punkt, etwa 1.5.', zeichenOrt(i)));
  if (text.includes('^')) punkte.push(punkt(hochSatz(m.programm), zeichenOrt(text.indexOf('^'))));
  if (punkte.length === 0) {
    punkte.push(punkt('Zu jedem der Operatoren + - * / gehören zwei Operanden: es muss genau eine Zahl mehr geben als Operatoren. ' +
      'Hier fehlt einem Operator ein Operand, oder zwei Zahlen stehen ohne Operator nebeneinander.'));
  }
  punkte[0].meldungen.push(...[meldungAnzahl, ...schluss].map(ohneEnde));
  return { punkte, probe: verbessert(text) };
}

// More '(' than ')' or the other way round: the brackets that close
// nothing lit, and the line balanced, where that is clear, as the probe.
function klammernUngleich(m, text, schluss) {
  const { auf, zu } = offeneKlammern(text);
  const a = [...text].filter((c) => c === '(').length;
  const z = [...text].filter((c) => c === ')').length;
  const erste = Math.min(...auf, ...zu);
  const was = auf.length > 0 ? "dieses '(' schließt keine ')'" : "diese ')' schließt kein '('";
  return {
    punkte: [punkt(`Die Zeile hat ${a} '(' und ${z} ')': zu jeder '(' gehört eine ')', und ${was}.`, zeichenOrt(erste), [meldungKlammern, ...schluss])],
    // With both kinds left over, where each should go is not clear.
    probe: auf.length > 0 && zu.length > 0 ? null : ausgeglichen(text),
  };
}

// What a ')' that found no operator on op stood after: a pair round a
// number or constant alone, or the pair of a function's call, which the
// call's own brackets already were.
function leereKlammer(m, i) {
  const davor = m.schritte.slice(0, i).filter((s) => s.stufe === m.schritte[i].stufe).reverse();
  const vorher = davor[0];
  const op = vorher && vorher.stapel.find((a) => a.name === stapelOp);
  if (op && op.weg.length > 0 && /^[a-z]/.test(op.weg[op.weg.length - 1])) {
    const f = op.weg[op.weg.length - 1];
    return `${f} hat schon sein Klammerpaar, die Klammern seines Aufrufs; diese ')' ist eine zu viel und findet auf op nichts freizugeben.`;
  }
  if (davor.some((s) => s.roh.regel === regelWortUebergangen)) {
    return "Zu dieser ')' gehört wohl ein Name, den infrech übergangen hat: sie findet auf op nichts freizugeben.";
  }
  if (vorher && davor[1] && !vorher.roh.regel.startsWith('klammer') && davor[1].roh.regel.startsWith('klammer_auf')) {
    return "Um eine Zahl allein gehört kein Klammerpaar: diese ')' findet auf op nichts freizugeben.";
  }
  return "Diese ')' findet auf op nichts freizugeben: die Zeile hat ein Klammerpaar mehr, als sie Rechnungen hat.";
}

// What a run that came through left aside or warned about: each ')' that
// released nothing, each operator no ')' released, each word or character
// passed over, and where the count of numbers only warned (direktrech).
function uebrigPunkte(m, text) {
  const punkte = [];
  const p = m.programm;
  m.schritte.forEach((s, i) => {
    if (s.roh.regel === regelKlammerZuLeer) punkte.push(punkt(leereKlammer(m, i), ortInZeile(m, i), [s.roh.warnung || meldungOperatorenLeer]));
    if (s.roh.regel === regelOperandFehlt) {
      const fehlen = s.roh.ergaenzt > 1 ? 'keinen seiner Operanden' : 'einen Operanden nicht';
      punkte.push(punkt(`'${s.roh.token}' fand ${fehlen} auf dem Stapel: ${m.programm} rechnet mit 0 an seiner Stelle.`, ortInZeile(m, i)));
    }
    if (s.roh.regel === regelWortUebergangen) {
      punkte.push(punkt(`infrech kennt keine Funktionen und keine Konstanten: '${s.roh.token}' wird übergangen. funkrech kennt sie.`, ortInZeile(m, i)));
    }
  });
  for (const o of liegenGeblieben(m)) {
    const art = /^[a-z]/.test(o.token) ? 'Klammerpaar' : 'eigenes Klammerpaar';
    punkte.push(punkt(`${o.token} hat kein ${art}: keine ')' gibt es frei, es bleibt auf op liegen und wird verworfen, ` +
      'und was es rechnen sollte, bleibt unverbunden.', { von: o.von, bis: o.bis }));
  }
  const woerter = m.schritte.some((s) => s.roh.regel === regelWortUebergangen);
  for (const u of uebergangen(m)) {
    if (woerter && worte.some((w) => u.zeichen.includes(w))) continue;
    const stelle = u.von === null ? null : { von: u.von, bis: u.bis };
    if (u.zeichen === '^') {
      punkte.push(punkt(hochSatz(p), stelle));
    } else if (u.zeichen === ',') {
      punkte.push(punkt('Das Komma ist kein Dezimaltrennzeichen: es wird übergangen. Eine Dezimalzahl schreibt man mit Punkt, etwa 1.5.', stelle));
    } else {
      punkte.push(punkt(`'${u.zeichen}' kennt ${p} nicht: ${u.zeichen.length > 1 ? 'diese Zeichen werden' : 'das Zeichen wird'} übergangen.`, stelle));
    }
  }
  const warnung = m.schritte.find((s) => s.stufe === stufeCheckAusdruck && s.roh.regel === regelAnzahlen && s.roh.warnung);
  if (warnung) {
    const satz = text.trim() === '' ? 'Die Zeile ist leer: direktrech warnt und schreibt ein Ergebnis, obwohl es nichts gerechnet hat.'
      : ohneZahlDavor(text).length > 0 ? "Vor einem '-' steht keine Zahl: direktrech warnt und rechnet mit 0 an ihrer Stelle. Schreib die 0 selbst."
        : / [0-9.]/.test(text.trim()) && /[0-9.] +[0-9.]/.test(text) ? 'Die Prüfung zählt Zahlen, die ein Leerzeichen trennt, einzeln; danach nimmt direktrech die Leerzeichen heraus und liest sie als eine Zahl.'
          : `direktrech zählt die Zahlen gegen die Operatoren + - * / und warnt nur: ${warnung.roh.grund}.`;
    punkte.unshift(punkt(satz, null, [warnung.roh.warnung]));
  }
  return punkte;
}

// What a row that faulted computed, from its token and operands.
function rechnung(r) {
  const [a, b] = r.operanden || [];
  if (b !== undefined) return `${a} ${r.token} ${b}`;
  if (a === undefined) return `Die Zahl ${r.token}`;
  return r.token === '!' ? `${a}!` : `${r.token} ${a}`;
}

// A division by 0 the program found, or a floating-point fault that ended
// it: what it computed, lit in the line, and the program's own reason.
function fehlerPunkte(m) {
  const i = m.schritte.findIndex((s) => s.roh.regel === regelDurchNull || s.fehler);
  if (i < 0) return [];
  const s = m.schritte[i];
  if (s.fehler) return [punkt(`${s.roh.token === undefined ? s.roh.vorgang : rechnung(s.roh)}: ${s.roh.grund || s.roh.fehler}.`, ortInZeile(m, i))];
  const abbruch = m.programm === direktrech ? meldungDirektAbbruch : meldungAbbruch;
  const [x] = s.roh.operanden || [];
  return [punkt(`${x ?? 'Ein Wert'} wird durch 0 geteilt: das hat keinen Wert, und ${m.programm} bricht die Rechnung ab.`, ortInZeile(m, i),
    [meldungDivision, meldungFehlerhaft, abbruch])];
}

// direktrech's evaluation stopped at a bracket: a ')' that closes no '('
// (the check compares only the totals), or a level beyond the last.
function klammerAbbruch(m) {
  const i = m.schritte.findIndex((s) => s.roh.regel === regelKlammerZuOhne || s.roh.regel === regelZuTief);
  if (i < 0) return [];
  const satz = m.schritte[i].roh.regel === regelZuTief ? 'Mehr als 19 Klammerebenen ineinander kann direktrech nicht zählen: bei dieser ( bricht es ab.'
    : "Diese ')' schließt keine offene '(': die Prüfung zählt nur, wie viele es von beiden gibt, nicht ihre Reihenfolge.";
  return [punkt(satz, ortInZeile(m, i), [meldungArgStack, meldungDirektAbbruch])];
}

// The help for run model m, or null where the run went clean: { text
// (the line as the program read it), punkte ({ satz, stellen: the places
// to light, meldungen: the program's words it explains }), probe (the line direktrech is to run
// for a corrected one, or null), direkt (whether direktrech's run of the
// line is worth offering as it is) }.
export function hilfe(m) {
  if (m.programm === 'postrech' || m.fehlt || m.beschaedigt || m.status === null) return null;
  const text = gelesenerText(m);
  if (text === null) return null;
  const r = m.schritte.map((s) => s.roh);
  const ablehnung = r.findIndex((s) => s.regel === regelAbgelehnt);
  let h;
  if (ablehnung > 0) {
    h = abgelehnt(m, text, r[ablehnung - 1].regel);
  } else if (m.programm === direktrech && r.some((s) => s.stufe === stufeCheckAusdruck && s.regel === regelKlammern) && !r.some((s) => s.stufe !== stufeCheckAusdruck)) {
    h = klammernUngleich(m, text, [meldungDirektKeinAusdruck]);
  } else {
    const punkte = [...uebrigPunkte(m, text), ...klammerAbbruch(m), ...fehlerPunkte(m)];
    if (punkte.length === 0) return null;
    const bruch = fehlerPunkte(m).length > 0 || klammerAbbruch(m).length > 0;
    h = { punkte, probe: bruch ? null : verbessert(text) };
  }
  // A probe direktrech would read as the line it already read tells nothing.
  const probe = m.programm === direktrech && h.probe === text ? null : h.probe;
  return { text, direkt: false, ...h, punkte: zusammen(h.punkte), probe };
}

// Points that say the same of several places are one, with each place
// lit (stellen) and each of their messages named once.
function zusammen(punkte) {
  const je = new Map();
  for (const p of punkte) {
    const da = je.get(p.satz);
    if (!da) {
      je.set(p.satz, { satz: p.satz, stellen: p.stelle ? [p.stelle] : [], meldungen: [...p.meldungen] });
      continue;
    }
    if (p.stelle) da.stellen.push(p.stelle);
    for (const w of p.meldungen) if (!da.meldungen.includes(w)) da.meldungen.push(w);
  }
  return [...je.values()];
}

// Whether direktrech's run d read its line whole: a result, with nothing
// left unused, passed over or warned about (the probe writes the 0 before
// a '-' that had no value, so a count that still warns is a missing one).
const ganzGelesen = (d) => d !== null && d.wert !== null && !d.vorbehalt;

// The lines to offer for help h of run model m, once direktrech's run d of
// its probe is there (null: it did not run): { laeufe: [{ programm,
// zeile }], ohne: why there is none, or null }. For infrech and funkrech
// the probe's fully bracketed form, in funkrech where it has words infrech
// does not know; where there is none, direktrech's run of the probe; for
// direktrech the probe itself, where it reads whole and without a warning.
export function korrektur(m, h, d) {
  if (!h.probe) return { laeufe: [], ohne: null };
  if (!ganzGelesen(d)) return { laeufe: [], ohne: 'Eine Zeile, die ohne Meldung läuft, lässt sich hieraus nicht ablesen.' };
  if (m.programm === direktrech) return { laeufe: [{ programm: direktrech, zeile: h.probe }], ohne: null };
  const form = zeilenform(baum(d));
  const direkt = h.direkt || form.text === null ? [{ programm: direktrech, zeile: h.probe }] : [];
  if (form.text === null) return { laeufe: direkt, ohne: `Vollständig geklammert gibt es sie nicht: ${ohneForm[form.grund]}.` };
  const programm = m.programm === 'infrech' && /[a-z]/.test(form.text) ? 'funkrech' : m.programm;
  return { laeufe: [{ programm, zeile: form.text }, ...direkt], ohne: null };
}
