// What a first wrong answer to a task gets before its solution: a hint,
// made from the rule the task is about and the values the program worked
// on (its solution's facts, loesung.js), never the answer itself. It comes
// with the help's script (hilfeteil.js): only an answer that was wrong
// needs it.
import { ersterUnterschied } from './unterschied.js';
import { klammerRegel } from '../baum/klammern.js';
import { raenge } from '../../fakten.js';

const rang = (z) => (raenge.find(([x]) => x === z) || [, null])[1];

// An operation as it reads: '+' with 9 and 8.
function rechnung({ token, operanden }) {
  return operanden.length === 2 ? `'${token}' mit ${operanden[0]} und ${operanden[1]}` : `'${token}' mit ${operanden[0]}`;
}

// The hint for task a after the wrong answer antwort; its solution l.
export function tipp(a, antwort) {
  const l = a.loesung;
  if (!l) return '';
  const bis = (richtig) => {
    const n = ersterUnterschied(String(antwort ?? '').replace(a.art === 'baum' && a.form === 'inorder' ? /\s+/g : /^\s+|\s+$/g, ''), richtig);
    return n > 0 ? `Bis Zeichen ${n} stimmt es. ` : '';
  };
  if (a.art === 'postfix' || (a.art === 'baum' && a.form === 'postorder')) {
    return bis(l.postfix || '') + 'Jede Zahl kommt sofort in die Folge, ein Operator erst, wenn seine ) kommt: hinter seine Operanden.';
  }
  if (a.art === 'baum') return bis(l.geklammert || '') + klammerRegel + '.';
  if (a.art === 'stapel') {
    const n = l.stapel ? l.stapel.length : 0;
    return `Nach dem ${a.nach}. Token ${n === 1 ? 'liegt 1 Eintrag' : `liegen ${n} Einträge`} auf st. ` +
      'Jede Zahl kommt oben auf st; ein Operator nimmt die zwei obersten Einträge (eine Funktion und ! den obersten) und legt sein Ergebnis ab.';
  }
  if (a.art === 'entscheidung') {
    const falsch = l.entscheidungen.findIndex((e, n) => !Array.isArray(antwort) || antwort[n] !== (e.wartet ? 'wartet' : 'zuerst'));
    const e = l.entscheidungen[Math.max(0, falsch)];
    if (!e) return '';
    const dort = e.oben === null ? 'auf seiner Ebene wartet dann noch kein Operator'
      : `oben auf ot liegt dann '${e.oben}' mit Rang ${rang(e.oben)}, '${e.zeichen}' hat Rang ${rang(e.zeichen)}`;
    return `Beim ${falsch + 1}. Operator '${e.zeichen}' an Stelle ${e.stelle + 1}: ${dort}. Ein Operator darf warten, wenn auf seiner Ebene keiner wartet oder oben einer mit kleinerem Rang liegt.`;
  }
  // A result: whether there is one at all, and where the program begins.
  if (l.ergebnis === null) return 'Schreibt das Programm hier überhaupt ein Ergebnis? Zähle die Klammern und sieh dir jeden Teiler an.';
  if (String(antwort).trim().toLowerCase() === 'fehler') return `${a.programm} schreibt hier ein Ergebnis.`;
  if (a.art === 'folge' && l.erste) {
    const werte = l.erste.operanden;
    return `Der erste Operator der Folge, '${l.erste.token}', nimmt ${werte.length === 2 ? `die zwei obersten Werte von st: ${werte[0]} und ${werte[1]}` : `den obersten Wert von st: ${werte[0]}`}.`;
  }
  const zuerst = l.erste ? `Zuerst rechnet ${a.programm} ${rechnung(l.erste)}. ` : '';
  const regel = a.programm === 'direktrech' ? 'Punkt vor Strich; bei gleichem Rang von links nach rechts.'
    : 'Jeder Operator nimmt, was oben auf st liegt, und legt sein Ergebnis ab.';
  return zuerst + regel;
}
