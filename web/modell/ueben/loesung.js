// The solution of a task, read from its program's run and from nothing
// else: the postfix text and the result as the program writes them, its
// message where it gives no result, and at each operator of a direktrech
// line the decision its rows record. r: { dialog: [{ art, text }],
// schritte, status }, as a run in the page (lauf.js) gives it.
import { passtZahl } from '../raten/zahlen.js';
import { ersterUnterschied } from './unterschied.js';
import { laufModell } from '../laufmodell.js';
import { geklammert } from '../baum/baum.js';
import { alsFloatGenau, imProgrammFormat, lesbar, nurEinfacheGenauigkeit, wertDerZeile } from './genau.js';
import { ergebnisKopf, postfixKopf } from '../ausgabe.js';
import {
  statusNormal, stufeCalcAusdruck, stufeOneStep, regelOperatorWartet, regelErstAnwenden, stapelOt, stapelSt, zaehlerWartend,
} from '../../fakten.js';

// The program's own lines after the typed one, the prompt left out.
function ausgabeZeilen(dialog) {
  const echo = dialog.findIndex((t) => t.art === 'echo');
  return dialog.slice(echo + 1).filter((t) => t.art !== 'echo').map((t) => t.text).join('')
    .split('\n').filter((z) => z.trim() !== '');
}

// The value of a "Kopf   : wert" line, exactly as written after ": ".
function wertNach(zeilen, kopf) {
  const z = zeilen.find((zeile) => zeile.includes(kopf));
  if (z === undefined) return null;
  const rest = z.slice(z.indexOf(kopf));
  return rest.slice(rest.indexOf(':') + 1).replace(/^ /, '');
}

// An operator row's decision: it waits on ot, or the top of ot is applied
// first and it is looked at again.
const entscheidend = (s) => s.stufe === stufeCalcAusdruck && (s.regel === regelOperatorWartet || s.regel === regelErstAnwenden);

// One entry per operator of the line, in reading order: { stelle, zeichen,
// wartet, grund, zuerst: the steps applied before it could wait, oben:
// what lay on top of ot on its level when it came (null: nothing) }.
function entscheidungen(zeile, schritte) {
  const liste = [];
  let zuerstFuer = null;  // the operator whose steps-first are being gathered
  for (const s of schritte) {
    if (entscheidend(s)) {
      const stelle = s.eingabe.von;
      let e = liste.find((x) => x.stelle === stelle);
      if (!e) {
        e = { stelle, zeichen: zeile.slice(stelle, s.eingabe.bis), wartet: s.regel === regelOperatorWartet, grund: s.grund || '', zuerst: [], oben: obenAufOt(s) };
        liste.push(e);
      }
      zuerstFuer = s.regel === regelErstAnwenden ? e : null;
    } else if (zuerstFuer && s.stufe === stufeOneStep) {
      zuerstFuer.zuerst.push(s.vorgang);
    } else {
      zuerstFuer = null;
    }
  }
  return liste;
}

// What lay on top of ot on the operator's level when it came: a row that
// lets it wait shows it on top already, one that does not shows what was.
function obenAufOt(s) {
  const ot = s.stapel.find((x) => x.name === stapelOt);
  const wartend = s.zaehler.find((z) => z.name === zaehlerWartend);
  const liste = ot ? ot.eintraege.slice(0, s.regel === regelOperatorWartet ? -1 : undefined) : [];
  const aufEbene = wartend ? wartend.wert - (s.regel === regelOperatorWartet ? 1 : 0) : liste.length;
  return aufEbene > 0 && liste.length > 0 ? liste[liste.length - 1] : null;
}

// The first operation the run computes, { token, operanden }, or null:
// its rows in the evaluation (direktrech's one_step) that take operands.
function ersteRechnung(schritte) {
  const s = schritte.find((x) => (x.stufe === stufeCalcAusdruck || x.stufe === stufeOneStep) && Array.isArray(x.operanden));
  return s ? { token: s.token, operanden: s.operanden } : null;
}

// The exact value of the line where the program's result differs from it
// by single precision alone, as a second answer that counts (genau); and
// where the program's digits are not those of the exact value, what the
// solution says of the two (abweichung: the exact value, and a number of
// the line, or one it computes, that a float cannot hold).
function genauigkeit(zeile, ergebnis) {
  const z = ergebnis === null ? null : wertDerZeile(zeile);
  if (!z || !nurEinfacheGenauigkeit(ergebnis, z)) return { genau: null, abweichung: null };
  if (imProgrammFormat(z.wert) === ergebnis) return { genau: z.wert, abweichung: null };
  const ungenau = [...z.zahlen, ...z.werte, z.wert].find((x) => !alsFloatGenau(x));
  // A partial result that is the line's value is the result itself, its
  // sign and all: a number of the line is named by its digits.
  const istErgebnis = ungenau && ungenau[0] * z.wert[1] === z.wert[0] * ungenau[1];
  const betrag = (x) => [x[0] < 0n ? -x[0] : x[0], x[1]];
  return {
    genau: z.wert,
    abweichung: { genau: lesbar(z.wert), ungenau: !ungenau ? null : lesbar(istErgebnis ? z.wert : betrag(ungenau)) },
  };
}

export function loesung(aufgabe, r) {
  const zeilen = ausgabeZeilen(r.dialog);
  const ergebnis = r.status === statusNormal ? wertNach(zeilen, ergebnisKopf) : null;
  return {
    postfix: wertNach(zeilen, postfixKopf),
    ergebnis,
    ...genauigkeit(aufgabe.zeile, ergebnis),
    // What the program says where it gives no result.
    meldung: ergebnis === null ? zeilen.join(' ') + (r.status !== statusNormal ? ` (Exit-Status ${r.status})` : '') : null,
    entscheidungen: aufgabe.programm === 'direktrech' ? entscheidungen(aufgabe.zeile, r.schritte) : [],
    erste: ersteRechnung(r.schritte),
    ...(aufgabe.art === 'baum' ? baumLoesung(aufgabe, r) : {}),
    ...(aufgabe.art === 'stapel' ? stapelNach(aufgabe.nach, r.schritte) : {}),
  };
}

// What lies on the evaluation's value stack after the row that reads its
// token nach (counted from 1), bottom to top, and that token: { token,
// stapel }; null each where the run has no such row.
function stapelNach(nach, schritte) {
  const gelesen = schritte.filter((s) => s.stufe === stufeCalcAusdruck && s.eingabe && s.eingabe.von !== undefined);
  const s = gelesen[nach - 1];
  const st = s && s.stapel.find((x) => x.name === stapelSt);
  return { token: s ? s.eingabe.text.slice(s.eingabe.von, s.eingabe.bis) : null, stapel: st ? st.eintraege : null };
}

// A tree to read: the run's model, which draws it, and direktrech's tree
// fully bracketed (the postorder is the program's postfix text).
function baumLoesung(aufgabe, r) {
  const modell = laufModell(aufgabe.programm, aufgabe.zeile, r);
  return { modell, geklammert: aufgabe.form === 'inorder' ? geklammert(modell).text : null };
}


// Whether an answer is right. postfix: the text, character for character
// (blanks around it aside); ergebnis: the result, right to the places
// typed, or the line's exact value where the result differs from it by
// single precision alone, or "Fehler" where the program gives none;
// entscheidung: one 'wartet' or 'zuerst' per operator, in order.
export function richtig(aufgabe, l, antwort) {
  // baum: the postorder as postfix, or the bracketed inorder, blanks aside.
  if (aufgabe.art === 'baum' && aufgabe.form === 'inorder') {
    return l.geklammert !== null && String(antwort).replace(/\s+/g, '') === l.geklammert;
  }
  if (aufgabe.art === 'baum') return l.postfix !== null && ersterUnterschied(String(antwort).trim(), l.postfix) < 0;
  if (aufgabe.art === 'postfix') return l.postfix !== null && ersterUnterschied(String(antwort).trim(), l.postfix) < 0;
  // stapel: the entries bottom to top, blanks between, each right to the
  // places typed; folge: the result, as for a line's.
  if (aufgabe.art === 'stapel') {
    const teile = String(antwort).trim().split(/\s+/).filter(Boolean);
    return l.stapel !== null && teile.length === l.stapel.length && teile.every((t, i) => passtZahl(t, l.stapel[i]));
  }
  if (aufgabe.art === 'folge') return l.ergebnis !== null && passtZahl(antwort, l.ergebnis, l.genau);
  if (aufgabe.art === 'ergebnis') {
    if (l.ergebnis === null) return String(antwort).trim().toLowerCase() === 'fehler';
    return passtZahl(antwort, l.ergebnis, l.genau);
  }
  return Array.isArray(antwort) && antwort.length === l.entscheidungen.length &&
    l.entscheidungen.every((e, i) => antwort[i] === (e.wartet ? 'wartet' : 'zuerst'));
}
