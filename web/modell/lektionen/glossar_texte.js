// What each entry of the glossary (glossar.js) says, by its id, in plain
// German for a pupil who has never seen a stack.
//
// Each text says only what the programs do: a value or a rule it names is
// one that the programs' runs show, never an idea of the page's own; the
// ranks, the exit statuses and the result's heading come from the
// programs' sources (fakten.js).
import { statusGleitkomma, statusNormal } from '../../fakten.js';
import { ergebnisKopf } from '../ausgabe.js';
import { mitFunktionen, rangFolge, zeichenOhneWorte } from '../raenge.js';
import { aufgezaehlt } from '../worte.js';
import { klammerRegel } from '../baum/klammern.js';

// "! und die Funktionen haben Rang 3, * und / Rang 2, + und - Rang 1".
const raenge = rangFolge.map((rang, i) => {
  const wer = aufgezaehlt([...zeichenOhneWorte(rang), ...(mitFunktionen(rang) ? ['die Funktionen'] : [])]);
  return `${wer} ${i === 0 ? 'haben ' : ''}Rang ${rang}`;
}).join(', ');

// The lines the entries name, each as a program runs it and what the
// entry says it gives (the glossary's test runs them): an example that
// warned, or gave another value, would teach what is not so.
const floatBeispiel = Object.freeze({ programm: 'funkrech', zeile: '(0.1*208)', ergebnis: '20.800001' });
const bogenBeispiel = Object.freeze({ programm: 'direktrech', zeile: 'sin(pi/2)', ergebnis: '1' });
export const beispielZeilen = Object.freeze([floatBeispiel, bogenBeispiel]);

export const texte = Object.freeze({
  'stapel':
    'Eine Ablage, an die man nur oben herankommt, wie ein Stapel Teller: ' +
      'ablegen (push) geht nur oben, wegnehmen (pop) auch. Was zuletzt abgelegt wurde, ' +
      'wird als Erstes wieder weggenommen. Die Programme rechnen mit solchen Stapeln.',
  'push-pop':
    'push legt einen Eintrag oben auf einen Stapel, pop nimmt den obersten weg. ' +
      'Im Bild der Seite ist, was ein Schritt abgelegt hat, als „neu“ markiert, und was er ' +
      'weggenommen hat, steht blass über dem Stapel als „weg“.',
  'operand':
    'Ein Wert, mit dem gerechnet wird. In 2+3 sind 2 und 3 die Operanden von +. ' +
      'Ein Operand kann auch das Ergebnis einer Rechnung sein: in (2+3)*4 ist 2+3 der linke Operand von *.',
  'operator':
    'Ein Rechenzeichen: + - * / nehmen zwei Operanden, ! (Fakultät) und die Funktionen ' +
      'sin, cos, tan und cot nehmen einen.',
  'infix':
    'Die Schreibweise aus der Schule: der Operator steht zwischen seinen Operanden (2+3). ' +
      'Wer Infix liest, braucht Klammern oder Vorrangregeln, um zu wissen, was zuerst gerechnet wird.',
  'postfix':
    'Der Operator steht hinter seinen Operanden: 2 3 + statt 2+3. Postfix braucht weder ' +
      'Klammern noch Vorrang: von links gelesen kommt jede Zahl auf einen Stapel, und jeder ' +
      'Operator rechnet sofort mit den obersten Einträgen.',
  'postfix-folge':
    'Was infrech und funkrech aus der Eingabe machen: die Token in Postfix-Reihenfolge. ' +
      'Als Text schreiben die Programme jede Zahl in eckige Klammern, [2][3]+ heißt 2 3 +.',
  'eingabe':
    'Die Zeile, die man einem Programm gibt, so wie man sie an der Konsole tippt. ' +
      'Die Prüfung und die Umwandlung lesen sie Zeichen für Zeichen; was danach gelesen wird, ' +
      'hat das Programm aus ihr gemacht.',
  'token':
    'Ein Baustein, den ein Programm auf einmal liest: eine Zahl, ein Operator, eine ' +
      'Klammer, ein Funktionsname wie sin oder eine Konstante wie pi.',
  'konstante':
    'Ein Name für eine feste Zahl: pi (3.141593) und e (2.718282). Nur funkrech und ' +
      'direktrech kennen sie.',
  'funktion':
    'sin, cos, tan und cot nehmen einen Operanden, einen Winkel im Bogenmaß. Nur funkrech ' +
      'und direktrech kennen sie.',
  'fakultaet':
    '3! ist 1 · 2 · 3 = 6. Das Zeichen ! steht hinter seinem Operanden. Im Code heißt die ' +
      'Rechnung fak.',
  'bogenmass':
    'Winkel als Länge auf dem Einheitskreis: ein halber Kreis (180°) ist pi, ein rechter ' +
      `Winkel pi/2. Darum ist ${bogenBeispiel.zeile} gleich ${bogenBeispiel.ergebnis}.`,
  'vorrang':
    'Welcher Operator zuerst gerechnet wird, wenn keine Klammer es sagt: Punkt vor Strich. ' +
      'Nur direktrech kennt Vorrang; infrech und funkrech brauchen dafür Klammern.',
  'rang':
    `Die Zahl, mit der direktrech Vorrang vergleicht: ${raenge}. ` +
      'Ein Operator darf nur auf einem mit kleinerem Rang warten.',
  'klammerebene':
    'Wie viele Klammern in direktrech gerade offen sind: jede ( öffnet eine neue Ebene, ' +
      'jede ) schließt eine. Im Code heißt der Zähler kl_cnt.',
  'wartend':
    'Wie viele Operatoren auf der offenen Ebene auf dem Stapel ot warten. Im Code ist es ' +
      'anz_ops[kl_cnt]: für jede Ebene ein eigener Zähler.',
  'od':
    'Der Stapel der Operanden in direktrech: die Zahlen, die auf ihren Operator warten. ' +
      'Am Ende liegt dort das Ergebnis.',
  'ot':
    'Der Stapel der Operatoren in direktrech: die Operatoren, die noch nicht gerechnet ' +
      'werden dürfen. last_ot ist der oberste von ihnen.',
  'arg':
    'Der Stapel, auf den direktrech den Text zerlegt (parse): jedes Token ein Eintrag, ' +
      'das erste oben, sodass die Auswertung vorn zu lesen beginnt.',
  'op':
    'Der Stapel der Operatoren bei der Umwandlung nach Postfix (infrech, funkrech): ein ' +
      'Operator wartet dort, bis eine ) ihn freigibt.',
  'ausdr':
    'Der Stapel, auf dem infrech und funkrech die Postfix-Folge aufbauen: Zahlen kommen ' +
      'sofort dorthin, Operatoren, wenn ihre ) kommt.',
  's':
    'Die fertige Postfix-Folge, umgedreht übergeben: auf ausdr liegt das letzte Token oben, ' +
      'auf s das erste, damit die Auswertung vorn beginnt.',
  'st':
    'Der Stapel der Werte bei der Postfix-Auswertung (postrech, infrech, funkrech): jede ' +
      'Zahl kommt darauf, jeder Operator nimmt seine Operanden oben weg und legt das Ergebnis ab.',
  'normalisierte-form':
    'Der Text, den direktrech nach seiner Vorbereitung liest: ohne Leerzeichen, und ein ' +
      'Klammerpaar, das den ganzen Ausdruck umschließt, ist entfernt.',
  'termbaum':
    'Ein Bild dessen, was ein Programm gerechnet hat: jede Zahl ist ein Blatt, jeder Operator ein ' +
      'Knoten, dessen Kinder seine Operanden sind; oben, an der Wurzel, steht die letzte Rechnung. ' +
      'Jeder Knoten mit allem unter ihm ist ein Teilbaum.',
  'ordnungen':
    'Drei Arten, einen Termbaum der Reihe nach zu lesen. Preorder: erst der Knoten, dann seine ' +
      'Kinder. Inorder: das linke Kind, der Knoten, das rechte Kind, vollständig geklammert, so wie ' +
      `infrech und funkrech es lesen: ${klammerRegel}. ` +
      'Postorder: erst die Kinder, dann der Knoten; das ist Postfix.',
  'stufe':
    'Ein Teil eines Programms, der eine Aufgabe erledigt, eine nach der anderen: ' +
      'check_ausdruck prüft, format_string entfernt Leerzeichen, check_brackets und ' +
      'entferne_klammer kümmern sich um äußere Klammern, parse zerlegt, cnv_ausdruck wandelt ' +
      'nach Postfix um, calc_ausdruck rechnet, one_step ist ein Rechenschritt von direktrech.',
  'abschnitt':
    'Die Arbeit jedes Programms hat drei Abschnitte: die Prüfung des Textes, die Umformung ' +
      '(nach Postfix oder in Token) und die Auswertung.',
  'regel':
    'Was eine Stufe in einer Lage tut, in den Worten der Programme. Jeder Schritt nennt ' +
      'die Regel, die er anwendet, und wo er entscheidet, warum.',
  'ergebnis':
    'Der Wert, der am Ende oben auf dem letzten Stapel liegt. Die Programme schreiben ihn ' +
      `hinter „${ergebnisKopf}“.`,
  'exit-status':
    `Die Zahl, die ein Programm an seinem Ende dem System meldet: ${statusNormal} heißt normales Ende, ` +
      `auch nach einer Fehlermeldung des Programms; ${statusGleitkomma} heißt, ein Gleitkommafehler hat es abgebrochen.`,
  'gleitkommafehler':
    'Eine Rechnung, deren Ergebnis keine Zahl mehr ist: zu groß (Overflow), durch null ' +
      '(Divide by 0, etwa cot(0)) oder ungültig (Domain). Das Programm bricht dann sofort ab.',
  'einfache-genauigkeit':
    'Die Programme rechnen mit float: etwa sieben gültige Stellen. Viele Dezimalzahlen ' +
      `sind darin nicht genau darstellbar: ${floatBeispiel.programm} schreibt für ${floatBeispiel.zeile} ` +
      `das Ergebnis ${floatBeispiel.ergebnis}, denn 0.1 ist als float nur fast 0.1.`,
  'takt':
    'Wenn zwei Programme nebeneinander rechnen, bewegt ein Takt beide: jedes geht einen Schritt ' +
      'in dem Abschnitt weiter, in dem beide gerade sind. Wer dort weniger Schritte hat, wartet, ' +
      'bis der andere nachkommt.',
  'dialog':
    'Was ein Programm an der Konsole schreibt und liest, Zeichen für Zeichen: die ' +
      'Überschrift, die Aufforderung, die getippte Zeile, das Ergebnis oder eine Meldung.',
  'algorithmus':
    'Eine genaue Vorschrift, Schritt für Schritt, wie aus einer Eingabe ein Ergebnis wird. ' +
      'Jede Stufe der Programme folgt ihrem Algorithmus; die Seite zeigt ihn neben den Stapeln als ' +
      'Pseudocode, als Struktogramm und als den Quelltext in C++, mit dem das Programm wirklich läuft.',
  'pseudocode':
    'Ein Algorithmus in kurzen deutschen Sätzen, eingerückt, wie er abläuft: wenn … dann … sonst, ' +
      'solange … wiederhole, für jedes … wiederhole, und am Ende jedes Blocks sein ende. Er ist für ' +
      'Menschen geschrieben; ein Programm sagt dasselbe in seiner Sprache.',
  'struktogramm':
    'Ein Algorithmus als Bild aus Kästen (nach Nassi und Shneiderman, in Deutschland nach DIN 66261): ' +
      'jede Anweisung ein Rechteck, von oben nach unten gelesen; Verzweigung, Schleife und Fallauswahl ' +
      'haben eigene Formen, und was in ihnen abläuft, steht in ihnen.',
  'sequenz':
    'Anweisungen, die nacheinander ausgeführt werden, jede genau einmal, von oben nach unten. Im ' +
      'Struktogramm stehen sie als Rechtecke untereinander.',
  'verzweigung':
    'wenn Bedingung dann … sonst …: je nachdem, ob die Bedingung gilt, wird der eine oder der andere ' +
      'Teil ausgeführt. Im Struktogramm steht die Bedingung im Kopf, darunter links der Teil für ja, ' +
      'rechts der für nein.',
  'schleife':
    'solange Bedingung wiederhole …: der Rumpf wird wieder und wieder ausgeführt, solange die Bedingung ' +
      'gilt; sie wird jedes Mal vorher geprüft. für jedes Zeichen … wiederhole geht so einmal durch alle ' +
      'Zeichen eines Textes. Im Struktogramm steht der Rumpf eingerückt unter dem Kopf.',
  'fallauswahl':
    'falls t …: je nachdem, was t ist, wird einer von mehreren Fällen ausgeführt, sonst der Fall ' +
      'sonst. Im Struktogramm stehen die Fälle nebeneinander unter dem Kopf.',
});
