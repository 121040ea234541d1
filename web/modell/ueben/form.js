// Whether an answer is of the form its task asks: letters for a number,
// or a word in a postfix form, are no answer to it, are named so and cost
// no try (bewertung.js: pruefe); nor does a field left empty, or a row of
// decisions not chosen through: "Auswerten" pressed to see the others
// takes nothing from them.
import { istZahlText } from '../raten/zahlen.js';

const leer = (antwort) => String(antwort ?? '').trim() === '';
const postfixForm = /^(\[[^[\]]*\]|[-+*/!]|sin|cos|tan|cot|\s)+$/;
const inorderForm = /^([0-9.()+\-*/!\s]|sin|cos|tan|cot|pi|e)+$/;

// Why answer antwort is not of the form task a asks, or null.
export function formFehler(a, antwort) {
  if (a.art === 'entscheidung') return (antwort || []).some((w) => w === null) ? 'nicht für jeden Operator gewählt' : null;
  if (leer(antwort)) return 'das Feld ist leer';
  const t = String(antwort).trim();
  const zahl = 'ist keine Zahl; tippe eine Zahl, etwa 2.5 oder 0,67';
  if (a.art === 'folge' && !istZahlText(t)) return `„${t}“ ${zahl}`;
  if (a.art === 'ergebnis' && !istZahlText(t) && t.toLowerCase() !== 'fehler') return `„${t}“ ${zahl}${a.niveau === 3 ? ' oder „Fehler“' : ''}`;
  if (a.art === 'stapel' && !t.split(/\s+/).every(istZahlText)) return `„${t}“ sind nicht lauter Zahlen; tippe die Einträge durch Leerzeichen getrennt, etwa 5 17`;
  const inorder = a.art === 'baum' && a.form === 'inorder';
  if ((a.art === 'postfix' || (a.art === 'baum' && !inorder)) && !postfixForm.test(t)) {
    return `„${t}“ ist keine Postfix-Form: jede Zahl in eckigen Klammern, dazu die Operatoren, etwa [2][3]+`;
  }
  if (inorder && !inorderForm.test(t)) return `„${t}“ ist keine Rechnung: nur Zahlen, Operatoren und Klammern`;
  return null;
}
