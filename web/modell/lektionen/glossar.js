// The glossary: every term the page shows a learner, with the code's names
// beside the German ones where the page shows those too. An entry's id is
// what a link to it names (?glossar#id); `namen` are the words the page
// writes for it, so that a term standing on the page can lead to its entry.
// These go with every link to a run, which marks its terms; what each entry
// says stands in glossar_texte.js, with the lessons, in a script of their
// own. The names of the programs' stacks, counters, stages and sections
// are theirs.
import {
  stufeCalcAusdruck, stufeCheckAusdruck, stufeCheckBrackets, stufeCnvAusdruck, stufeEntferneKlammer, stufeFormatString,
  stufeOneStep, stufeParse, zaehlerEbene, zaehlerWartend, stapelArg, stapelAusdr, stapelOd, stapelOp, stapelOt, stapelS, stapelSt,
} from '../../fakten.js';
import { abschnitte } from '../programme.js';

export const eintraege = Object.freeze([
  { id: 'stapel', begriff: 'Stapel', namen: ['Stapel', 'stack'] },
  { id: 'push-pop', begriff: 'Ablegen und Wegnehmen', namen: ['push', 'pop', 'abgelegt', 'weg'] },
  { id: 'operand', begriff: 'Operand', namen: ['Operand', 'Operanden'] },
  { id: 'operator', begriff: 'Operator', namen: ['Operator', 'Operatoren'] },
  { id: 'infix', begriff: 'Infix', namen: ['Infix', 'Infix-Notation'] },
  { id: 'postfix', begriff: 'Postfix', namen: ['Postfix', 'Postfix-Notation', 'Postfix-Form', 'Postfix-Ausdruck'] },
  { id: 'postfix-folge', begriff: 'Postfix-Folge', namen: ['Postfix-Folge', 'Folge'] },
  { id: 'eingabe', begriff: 'Eingabe', namen: ['Eingabe'] },
  { id: 'token', begriff: 'Token', namen: ['Token'] },
  { id: 'konstante', begriff: 'Konstante', namen: ['Konstante', 'Konstanten', 'pi', 'e'] },
  { id: 'funktion', begriff: 'Funktion', namen: ['Funktion', 'Funktionen', 'sin', 'cos', 'tan', 'cot'] },
  { id: 'fakultaet', begriff: 'Fakultät', namen: ['Fakultät', '!', 'fak'] },
  { id: 'bogenmass', begriff: 'Bogenmaß', namen: ['Bogenmaß', 'Radiant'] },
  { id: 'vorrang', begriff: 'Vorrang', namen: ['Vorrang', 'Vorrangregeln', 'Punkt vor Strich'] },
  { id: 'rang', begriff: 'Rang', namen: ['Rang'] },
  { id: 'klammerebene', begriff: zaehlerEbene, namen: [zaehlerEbene, 'Klammerebene', 'kl_cnt'] },
  { id: 'wartend', begriff: zaehlerWartend, namen: [zaehlerWartend, 'anz_ops'] },
  { id: 'od', begriff: stapelOd, namen: [stapelOd, 'Operanden'] },
  { id: 'ot', begriff: stapelOt, namen: [stapelOt, 'Operatoren', 'last_ot'] },
  { id: 'arg', begriff: stapelArg, namen: [stapelArg] },
  { id: 'op', begriff: stapelOp, namen: [stapelOp] },
  { id: 'ausdr', begriff: stapelAusdr, namen: [stapelAusdr] },
  { id: 's', begriff: stapelS, namen: [stapelS] },
  { id: 'st', begriff: stapelSt, namen: [stapelSt] },
  { id: 'normalisierte-form', begriff: 'normalisierte Form', namen: ['normalisierte Form'] },
  { id: 'termbaum', begriff: 'Termbaum', namen: ['Termbaum', 'Baum', 'Knoten', 'Teilbaum', 'Blatt', 'Wurzel'] },
  { id: 'ordnungen', begriff: 'Preorder, Inorder, Postorder', namen: ['Preorder', 'Inorder', 'Postorder'] },
  { id: 'stufe', begriff: 'Stufe', namen: ['Stufe', stufeCheckAusdruck, stufeFormatString, stufeCheckBrackets, stufeEntferneKlammer,
    stufeParse, stufeCnvAusdruck, stufeCalcAusdruck, stufeOneStep] },
  { id: 'abschnitt', begriff: 'Abschnitt', namen: ['Abschnitt', ...abschnitte.map((a) => a.name)] },
  { id: 'regel', begriff: 'Regel', namen: ['Regel', 'Regeln', 'Warum'] },
  { id: 'ergebnis', begriff: 'Ergebnis', namen: ['Ergebnis', 'ergebnis'] },
  { id: 'exit-status', begriff: 'Exit-Status', namen: ['Exit-Status'] },
  { id: 'gleitkommafehler', begriff: 'Gleitkommafehler', namen: ['Gleitkommafehler', 'Overflow', 'Divide by 0', 'Domain'] },
  { id: 'einfache-genauigkeit', begriff: 'einfache Genauigkeit', namen: ['einfache Genauigkeit', 'float'] },
  { id: 'takt', begriff: 'Takt', namen: ['Takt'] },
  { id: 'dialog', begriff: 'Dialog', namen: ['Dialog', 'Terminal', 'Konsole'] },
  { id: 'algorithmus', begriff: 'Algorithmus', namen: ['Algorithmus'] },
  { id: 'pseudocode', begriff: 'Pseudocode', namen: ['Pseudocode'] },
  { id: 'struktogramm', begriff: 'Struktogramm', namen: ['Struktogramm', 'Nassi-Shneiderman-Diagramm'] },
  { id: 'sequenz', begriff: 'Sequenz', namen: ['Sequenz', 'Anweisung'] },
  { id: 'verzweigung', begriff: 'Verzweigung', namen: ['Verzweigung'] },
  { id: 'schleife', begriff: 'Schleife', namen: ['Schleife'] },
  { id: 'fallauswahl', begriff: 'Fallauswahl', namen: ['Fallauswahl'] },
].map(Object.freeze));

// An entry's element: its own name, as the page already has elements
// called eingabe, ergebnis and dialog.
export const eintragsId = (id) => 'begriff-' + id;

// The words the page writes for a term, longest first, so that
// "Postfix-Folge" is found before "Postfix"; a word stands alone, never as
// part of a longer one.
const woerter = eintraege.flatMap((e) => e.namen.map((n) => [n, e.id])).sort((a, b) => b[0].length - a[0].length);
const zuId = new Map([...woerter].reverse());
const maskiert = (t) => t.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
export const woerterMuster = new RegExp(`(?<![\\p{L}\\p{N}_-])(${woerter.map(([n]) => maskiert(n)).join('|')})(?![\\p{L}\\p{N}_-])`, 'gu');

// The entry of a word as the page writes it.
export const zuEintrag = (wort) => zuId.get(wort);

// The entry of a word the page shows, or undefined. A counter shown with
// its index (anz_ops[kl_cnt]) is the counter's name.
export const begriffId = (wort) => zuId.get(wort) || zuId.get(String(wort).replace(/\[.*\]$/, ''));
