// The lessons of the path, for a pupil who has never seen a stack: each a
// few short screens, each screen beside the real program's run at the step
// it speaks of. What a screen says of the run is a placeholder filled from
// that run (aussagen.js), and `erwartet` names the kind of step the words
// around it describe, so that the lessons' test can hold every screen
// against the native programs. A screen without its own program and line
// shows the lesson's run. A screen may point at a part of its step's
// algorithm (teil, the part's name in modell/algorithmus/ablaeufe.js),
// which the panel "Algorithmus" beside the run then marks; a lesson's
// handout prints the Struktogramm of its program's stage struktogramm.
//
// `bild` names the picture a screen's words speak of ('stapel' the
// stacks with their counters, 'baum' the Termbaum), which the lesson's
// layout brings beside the words (on a phone right under them).
//
// Each lesson ends with "Jetzt du": the learner predicts a run's steps
// ("Selbst rechnen", from its step `schritt`, which its words may speak
// of as a screen's do) on a line the screens did not show, then solves a
// few exercises of the generator.
import { eingebaut, meldungOperatorenLeer } from '../../fakten.js';

// postrech has only its own expression: the first lessons practise the
// stack on the postfix sequences infrech makes of a line, which it
// evaluates as postrech does.
const infrechsFolgen = 'infrech schreibt jede Zahl einer Postfix-Folge in eckige Klammern: [9] ist die Zahl 9. ' +
  'Ausgewertet wird sie wie bei postrech: jede Zahl kommt oben auf st, jeder Operator nimmt die zwei obersten Einträge ' +
  'und legt sein Ergebnis ab.';

export const lektionen = Object.freeze([
  {
    titel: 'Der Stapel',
    struktogramm: 'calc_ausdruck',
    ziel: 'Was ein Stapel ist: oben ablegen, oben wegnehmen.',
    programm: 'postrech',
    zeile: '',
    bildschirme: [
      {
        schritt: 1,
        bild: 'stapel',
        erwartet: { regel: 'zahl' },
        text: 'Ein Stapel ist eine Ablage, an die man nur oben herankommt, wie ein Stapel Teller: ' +
          'Man legt oben etwas ab oder nimmt oben etwas weg. Das Programm postrech rechnet mit so einem ' +
          `Stapel, er heißt st. Es liest den Ausdruck ${eingebaut} von links. Zuerst liest es {token}. ` +
          'Die Regel dazu: {regel} Jetzt liegt auf st: {stapel st}.',
      },
      {
        schritt: 3,
        bild: 'stapel',
        erwartet: { regel: 'zahl' },
        text: 'Zwei weitere Ziffern kommen dazu, jede oben drauf. Nach drei Schritten liegt auf st, ' +
          'von unten nach oben: {stapel st}. Oben liegt {oben st}, die Ziffer, die zuletzt kam. ' +
          'An die unteren Einträge kommt man erst wieder, wenn die oberen weg sind.',
      },
      {
        schritt: 4,
        bild: 'stapel',
        erwartet: { regel: 'rechnen' },
        text: 'Jetzt liest postrech {token}, einen Operator. Er nimmt die beiden obersten Einträge ' +
          'vom Stapel weg, rechnet mit ihnen und legt das Ergebnis oben ab: {vorgang}. ' +
          'Auf st liegt nun {stapel st}. Im Bild stehen die weggenommenen Einträge blass über dem Stapel.',
      },
      {
        schritt: 12,
        bild: 'stapel',
        erwartet: { regel: 'ergebnis' },
        text: 'Am Ende liegt nur noch ein Eintrag auf st. postrech nimmt ihn weg, und das ist das ' +
          'Ergebnis: {ergebnis}. Danach ist der Stapel {stapel st}. Mehr braucht es nicht: ablegen, ' +
          'wegnehmen, rechnen.',
      },
    ],
    jetztDu: {
      programm: 'infrech', zeile: '((9-4)*(1+2))', schritt: 19,
      text: `Jetzt du, auf einem neuen Ausdruck. ${infrechsFolgen} Hier ist die Folge {postfix}. ` +
        'Wo die Seite fragt, sag voraus, was nach dem Schritt auf st liegt, bevor du ihn siehst.',
    },
    aufgaben: { aufgabe: 'stapel', niveau: 1, anzahl: 3 },
    zuDenAufgaben: 'In jeder Aufgabe steht eine Postfix-Folge; gefragt ist, was nach einem ihrer Token auf st liegt.',
  },
  {
    titel: 'Postfix auswerten',
    struktogramm: 'calc_ausdruck',
    ziel: 'Warum Postfix weder Klammern noch Vorrang braucht.',
    programm: 'postrech',
    zeile: '',
    bildschirme: [
      {
        schritt: 1,
        bild: 'stapel',
        erwartet: { regel: 'zahl' },
        text: 'In der Schule schreibt man Infix: der Operator steht zwischen seinen Operanden, wie in ' +
          '2+3, und Klammern sagen, was zuerst kommt. In Postfix steht jeder Operator hinter seinen ' +
          'Operanden: 2 3 +. Der Ausdruck von postrech, {postfix}, ist Postfix. Er braucht keine ' +
          'Klammern und keinen Vorrang: jeder Operator rechnet mit dem, was gerade oben auf dem Stapel liegt.',
      },
      {
        schritt: 4,
        bild: 'stapel',
        erwartet: { regel: 'rechnen' },
        teil: 'rechnen',
        text: 'Jede Ziffer kommt auf den Stapel. Der erste Operator ist {token}: {vorgang}. ' +
          'Sein Ergebnis {neu st} bleibt oben liegen, bis ein späterer Operator es braucht.',
      },
      {
        schritt: 7,
        bild: 'stapel',
        erwartet: { regel: 'rechnen' },
        text: 'Es folgen zwei Ziffern und wieder ein Operator: {vorgang}. Auf st liegt jetzt ' +
          '{stapel st}. Was weiter unten liegt, wartet, bis ein Operator es braucht.',
      },
      {
        schritt: 8,
        bild: 'stapel',
        erwartet: { regel: 'rechnen' },
        text: 'Gleich danach noch ein Operator: {vorgang}. Er nimmt die beiden obersten Einträge, egal ' +
          'ob sie Ziffern aus dem Text oder Ergebnisse früherer Rechnungen sind. Genau das ersetzt die ' +
          'Klammern.',
      },
      {
        schritt: 11,
        bild: 'stapel',
        erwartet: { regel: 'rechnen' },
        text: 'Der letzte Operator: {vorgang}. Nun liegt ein einziger Eintrag auf st: {stapel st}, ' +
          'der Wert des ganzen Ausdrucks. Wer Postfix von links liest, muss nie vorausschauen.',
      },
    ],
    jetztDu: {
      programm: 'infrech', zeile: '(((8-5)*4)+(6/2))', schritt: 23,
      text: `Jetzt du, auf einem neuen Ausdruck. ${infrechsFolgen} Die Folge ist {postfix}. ` +
        'Sag jeden Schritt voraus, bevor du ihn siehst, bis zum Ergebnis.',
    },
    aufgaben: { aufgabe: 'folge', niveau: 1, anzahl: 3 },
    zuDenAufgaben: `In jeder Aufgabe steht eine Postfix-Folge: werte sie aus, wie der Stapel es tut. ${infrechsFolgen}`,
  },
  {
    titel: 'Von Infix nach Postfix',
    struktogramm: 'cnv_ausdruck',
    ziel: 'Wie infrech einen voll geklammerten Ausdruck nach Postfix umwandelt.',
    programm: 'infrech',
    zeile: '((2+3)*4)',
    bildschirme: [
      {
        schritt: 5,
        bild: 'stapel',
        erwartet: { regel: 'klammer_auf' },
        text: 'infrech liest Infix, aber voll geklammert: jede Rechnung mit zwei Operanden steht in ' +
          'ihrem eigenen Klammerpaar, wie in {zeile}. Zuerst wandelt es den Ausdruck nach Postfix um ' +
          '(cnv_ausdruck), dann rechnet es wie postrech. Eine ( trägt dabei nichts bei: {regel}',
      },
      {
        schritt: 7,
        bild: 'stapel',
        erwartet: { regel: 'zahl' },
        text: 'Eine Zahl kommt sofort in die Postfix-Folge, auf den Stapel ausdr: {vorgang}. ' +
          'In Postfix stehen die Zahlen in derselben Reihenfolge wie im Infix.',
      },
      {
        schritt: 8,
        bild: 'stapel',
        erwartet: { regel: 'operator_wartet' },
        text: 'Ein Operator darf noch nicht in die Folge, denn sein zweiter Operand kommt erst noch. ' +
          'Er wartet auf dem Stapel op: {vorgang}. Auf op liegt jetzt {stapel op}.',
      },
      {
        schritt: 10,
        bild: 'stapel',
        erwartet: { regel: 'klammer_zu' },
        teil: 'freigeben',
        text: 'Jede ) gibt den Operator frei, der zuletzt zu warten begann: {vorgang}. Er kommt ' +
          'hinter seine beiden Operanden. Auf ausdr steht jetzt {stapel ausdr}.',
      },
      {
        schritt: 14,
        bild: 'stapel',
        erwartet: { regel: 'umdrehen' },
        text: 'Am Ende ist die Postfix-Folge fertig: {postfix}. Auf ausdr liegt das letzte Token oben. ' +
          'Damit die Auswertung vorn beginnen kann, übergibt infrech die Folge umgedreht, auf dem Stapel s.',
      },
      {
        programm: 'infrech',
        zeile: '(2*3+4)',
        schritt: 12,
        bild: 'stapel',
        // The screen is about what the run leaves unused.
        erwartet: { regel: 'umdrehen', vorbehalt: true },
        text: 'Fehlt eine Klammer, merkt infrech das nicht immer. In {zeile} kommt nicht jeder ' +
          'Operator frei: {grund}. Die Folge ist {postfix}, das Ergebnis {ergebnis}, und übrig ' +
          'bleibt: {uebrig}. Darum gehört jede Rechnung in ihr eigenes Klammerpaar.',
      },
    ],
    jetztDu: { programm: 'infrech', zeile: '((8-2)/3)' },
    aufgaben: { aufgabe: 'postfix', niveau: 1, anzahl: 4 },
  },
  {
    titel: 'Funktionen, Konstanten, einfache Genauigkeit',
    struktogramm: 'calc_ausdruck',
    ziel: 'Was funkrech dazu kann: sin, cos, tan, cot, pi und e, und warum manche Zahl krumm herauskommt.',
    programm: 'funkrech',
    zeile: '((2+3)*(sin(pi/2)))',
    bildschirme: [
      {
        schritt: 13,
        bild: 'stapel',
        erwartet: { regel: 'funktion' },
        text: 'funkrech rechnet voll geklammert wie infrech, hier {zeile}, und kennt dazu die Funktionen ' +
          'sin, cos, tan und cot und die Konstanten pi und e. ' +
          'Eine Funktion wartet auf op wie ein Operator, bis die ) hinter ihrem Argument sie ' +
          'freigibt: {vorgang}.',
      },
      {
        schritt: 15,
        bild: 'stapel',
        erwartet: { regel: 'konstante' },
        text: 'Eine Konstante ist ein Name für eine feste Zahl und kommt wie eine Zahl sofort in die ' +
          'Folge: {vorgang}.',
      },
      {
        schritt: 19,
        bild: 'stapel',
        erwartet: { regel: 'klammer_zu' },
        text: 'Die ) hinter pi/2 hat eben / freigegeben. Für sin braucht es darum eine ) mehr: {vorgang}. ' +
          'Steht im Aufruf nur eine Zahl, wie in cos(0), ist die Klammer des Aufrufs schon das Paar der Funktion: ' +
          '(cos(0)+1). Ein Paar mehr, ((cos(0))+1), hätte eine ) zu viel, die auf op nichts freizugeben findet.',
        // The lines the words name, and what funkrech writes for each
        // beside its result.
        beispiele: [{ zeile: '(cos(0)+1)', meldung: null }, { zeile: '((cos(0))+1)', meldung: meldungOperatorenLeer }],
      },
      {
        schritt: 28,
        bild: 'stapel',
        erwartet: { regel: 'funktion' },
        text: 'sin rechnet im Bogenmaß: ein halber Kreis ist pi, also ist pi/2 ein rechter Winkel. ' +
          'Bei der Auswertung nimmt eine Funktion nur einen Operanden vom Stapel: {vorgang}. ' +
          'Auf st liegt danach {stapel st}.',
      },
      {
        programm: 'funkrech',
        zeile: '(0.1*208)',
        schritt: 13,
        bild: 'stapel',
        erwartet: { regel: 'rechnen' },
        text: 'Die Programme rechnen mit einfacher Genauigkeit (float), mit etwa sieben gültigen ' +
          'Stellen. 0.1 ist als float nicht genau darstellbar, nur fast. Darum ergibt {zeile} nicht ' +
          '20.8: {vorgang}. Das Ergebnis ist {ergebnis}.',
      },
    ],
    jetztDu: { programm: 'funkrech', zeile: '((1+2)*cos(0))' },
    zuDenAufgaben: 'In den Aufgaben kommt auch ! vor, die Fakultät: 4! ist 1·2·3·4 = 24, und 0! ist 1. ' +
      'Wie eine Funktion nimmt ! nur einen Operanden; in der Postfix-Folge steht es hinter ihm: [4]!.',
    aufgaben: { aufgabe: 'postfix', niveau: 3, anzahl: 3 },
  },
  {
    titel: 'Vorrang ohne Klammern',
    struktogramm: 'calc_ausdruck',
    ziel: 'Wie direktrech mit zwei Stapeln Punkt vor Strich rechnet.',
    programm: 'direktrech',
    zeile: '2-3*4+5',
    bildschirme: [
      {
        schritt: 6,
        bild: 'stapel',
        erwartet: { regel: 'zerlegen' },
        text: 'direktrech rechnet Infix direkt, mit Punkt vor Strich, ohne Umweg über Postfix, hier ' +
          '{zeile}. Zuerst zerlegt es den Text in Token und legt sie auf den Stapel arg, das letzte ' +
          'zuerst, so dass das erste oben liegt. Von unten nach oben: {stapel arg}.',
      },
      {
        schritt: 8,
        bild: 'stapel',
        erwartet: { regel: 'operator_wartet' },
        text: 'Zahlen kommen auf den Stapel od, Operatoren auf ot. Ein Operator wartet dort, bis ' +
          'klar ist, dass er rechnen darf: {vorgang}. Der Grund: {grund}.',
      },
      {
        schritt: 10,
        bild: 'stapel',
        erwartet: { regel: 'operator_wartet' },
        text: 'Jeder Operator hat einen Rang. Ein Operator darf auf ot warten, wenn oben einer mit ' +
          'kleinerem Rang liegt: {grund}. Der Zähler wartend zählt die Operatoren, die auf dieser ' +
          'Ebene warten; jetzt sind es {zaehler wartend}.',
      },
      {
        schritt: 12,
        bild: 'stapel',
        erwartet: { regel: 'erst_anwenden' },
        teil: 'zuerst',
        text: 'Jetzt kommt {token}. Es darf nicht warten: {grund}. Also wird erst gerechnet, ' +
          'und {token} bleibt so lange liegen.',
      },
      {
        schritt: 13,
        bild: 'stapel',
        erwartet: { stufe: 'one_step', regel: 'rechnen' },
        teil: 'rechnen',
        text: 'Ein Rechenschritt (one_step) nimmt den obersten Operator von ot und die beiden ' +
          'obersten Zahlen von od: {vorgang}. Das Ergebnis kommt zurück auf od: {stapel od}.',
      },
      {
        programm: 'direktrech',
        zeile: '2*(3+4)-3!',
        schritt: 9,
        bild: 'stapel',
        erwartet: { regel: 'klammer_auf' },
        text: 'Ein neuer Ausdruck, {zeile}: Klammern darf man trotzdem setzen. Eine ( öffnet eine neue Ebene: {vorgang}. ' +
          'Auf ihr wartet noch kein Operator: Ebene {zaehler Ebene}, wartend {zaehler wartend}. ' +
          'Was in der Klammer steht, wird auf dieser Ebene fertig gerechnet.',
      },
      {
        programm: 'direktrech',
        zeile: '2*(3+4)-3!',
        schritt: 14,
        bild: 'stapel',
        erwartet: { regel: 'klammer_zu' },
        text: 'Die Klammer ist ausgerechnet: {vorgang}. direktrech ist wieder auf Ebene ' +
          '{zaehler Ebene}, wo {oben ot} noch wartet.',
      },
    ],
    jetztDu: { programm: 'direktrech', zeile: '8-2*3+1' },
    aufgaben: { aufgabe: 'entscheidung', niveau: 1, anzahl: 3 },
  },
  {
    titel: 'Zwei Wege im Vergleich',
    struktogramm: 'cnv_ausdruck',
    ziel: 'Derselbe Ausdruck über Postfix und direkt.',
    programm: 'funkrech',
    zeile: '((2+3)*4)',
    vergleich: 'direktrech',
    bildschirme: [
      {
        schritt: 14,
        erwartet: { regel: 'umdrehen' },
        text: 'Beide Wege rechnen mit Stapeln. funkrech wandelt erst den ganzen Ausdruck nach ' +
          'Postfix um und rechnet dann: die Folge ist {postfix}.',
      },
      {
        programm: 'direktrech',
        zeile: '((2+3)*4)',
        schritt: 12,
        erwartet: { stufe: 'one_step', regel: 'rechnen' },
        text: 'direktrech rechnet schon, während es liest: sobald eine ) kommt oder ein Operator, der ' +
          'nicht warten darf (sein Rang ist nicht größer als der des wartenden), wird gerechnet: {vorgang}.',
      },
      {
        schritt: 20,
        erwartet: { regel: 'ergebnis' },
        text: 'funkrech kommt auf {ergebnis}. Der Weg über Postfix braucht op und ausdr für die ' +
          'Umwandlung und st für die Auswertung, und er verlangt alle Klammern.',
      },
      {
        programm: 'direktrech',
        zeile: '((2+3)*4)',
        schritt: 17,
        erwartet: { regel: 'ergebnis' },
        text: 'direktrech kommt auf {ergebnis}. Es rechnet mit od und ot zugleich und kennt Vorrang: ' +
          'dieselbe Rechnung ginge auch ohne die äußeren Klammern.',
      },
    ],
    jetztDu: { programm: 'direktrech', zeile: '(5-1)*3' },
    aufgaben: { aufgabe: 'ergebnis', niveau: 2, anzahl: 4 },
  },
  {
    titel: 'Der Termbaum',
    ziel: 'Wie ein Lauf einen Baum baut, und die drei Arten, ihn zu lesen.',
    baum: true,  // the lesson of the tree: before it, the tree is folded
    programm: 'direktrech',
    zeile: '2*(3+4)-3!',
    bildschirme: [
      {
        schritt: 13,
        bild: 'baum',
        erwartet: { stufe: 'one_step', regel: 'rechnen' },
        text: 'Was ein Programm rechnet, lässt sich als Baum zeichnen, den Termbaum: jede Zahl ist ein ' +
          'Blatt, jeder Operator ein Knoten, dessen Kinder seine Operanden sind. Er wächst mit dem Lauf, ' +
          'Schritt für Schritt. direktrech rechnet gerade {vorgang}: ein Knoten mit seinen beiden Operanden ' +
          'als Kindern entsteht. Voll geklammert ist dieser Teilbaum {inorder}. Solange nicht alles ' +
          'verbunden ist, stehen mehrere Teilbäume nebeneinander, jeder mit seinem Wert auf od: {stapel od}.',
      },
      {
        schritt: 16,
        bild: 'baum',
        erwartet: { stufe: 'one_step', regel: 'rechnen' },
        text: 'Nun {vorgang}. Der neue Knoten hat als ein Kind den ganzen Teilbaum von eben. Liest man ' +
          'den Baum von oben, erst den Knoten, dann seine Kinder, heißt das Preorder: {preorder}.',
      },
      {
        schritt: 22,
        bild: 'baum',
        erwartet: { regel: 'ergebnis' },
        text: 'Am Ende steht der ganze Ausdruck als ein Baum da, das Ergebnis {ergebnis} an seiner Wurzel. ' +
          'Inorder, jede Rechnung in ihren eigenen Klammern: {inorder}. Postorder, erst die Kinder, dann ' +
          'der Knoten: {postorder}. Die Postorder ist Postfix.',
      },
      {
        programm: 'funkrech',
        zeile: '((2*(3+4))-(3!))',
        schritt: 30,
        bild: 'baum',
        erwartet: { regel: 'ergebnis', gleich: ['postfix', 'postorder'] },
        text: 'funkrech rechnet dieselbe Rechnung voll geklammert. Seine Postfix-Folge ist {postfix}, und ' +
          'die Postorder seines Baums ist {postorder}: dasselbe. Wer Postfix auswertet, geht den Baum in ' +
          'Postorder ab.',
      },
    ],
    jetztDu: { programm: 'funkrech', zeile: '((1+2)*(3-4))' },
    aufgaben: { aufgabe: 'baum', niveau: 1, anzahl: 3 },
  },
].map((l, i) => Object.freeze({ ...l, nr: i + 1 })));
