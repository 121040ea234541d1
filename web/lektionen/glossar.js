// The glossary: every term the page shows a learner, in plain German for a
// pupil who has never seen a stack, with the code's names beside the German
// ones where the page shows those too. An entry's id is what a link to it
// names (?glossar#id); `namen` are the words the page writes for it, so
// that a term standing on the page can lead to its entry.
//
// Each text says only what the programs do: a value or a rule it names is
// one that the programs' runs show (the ranks, the counters, the exit
// statuses), never an idea of the page's own.
export const eintraege = Object.freeze([
  {
    id: 'stapel',
    begriff: 'Stapel',
    namen: ['Stapel', 'stack'],
    text: 'Eine Ablage, an die man nur oben herankommt, wie ein Stapel Teller: ' +
      'ablegen (push) geht nur oben, wegnehmen (pop) auch. Was zuletzt abgelegt wurde, ' +
      'wird als Erstes wieder weggenommen. Die Programme rechnen mit solchen Stapeln.',
  },
  {
    id: 'push-pop',
    begriff: 'Ablegen und Wegnehmen',
    namen: ['push', 'pop', 'abgelegt', 'weg'],
    text: 'push legt einen Eintrag oben auf einen Stapel, pop nimmt den obersten weg. ' +
      'Im Bild der Seite ist, was ein Schritt abgelegt hat, als „neu“ markiert, und was er ' +
      'weggenommen hat, steht blass über dem Stapel als „weg“.',
  },
  {
    id: 'operand',
    begriff: 'Operand',
    namen: ['Operand', 'Operanden'],
    text: 'Ein Wert, mit dem gerechnet wird. In 2+3 sind 2 und 3 die Operanden von +. ' +
      'Ein Operand kann auch das Ergebnis einer Rechnung sein: in (2+3)*4 ist 2+3 der linke Operand von *.',
  },
  {
    id: 'operator',
    begriff: 'Operator',
    namen: ['Operator', 'Operatoren'],
    text: 'Ein Rechenzeichen: + - * / nehmen zwei Operanden, ! (Fakultät) und die Funktionen ' +
      'sin, cos, tan und cot nehmen einen.',
  },
  {
    id: 'infix',
    begriff: 'Infix',
    namen: ['Infix', 'Infix-Notation'],
    text: 'Die Schreibweise aus der Schule: der Operator steht zwischen seinen Operanden (2+3). ' +
      'Wer Infix liest, braucht Klammern oder Vorrangregeln, um zu wissen, was zuerst gerechnet wird.',
  },
  {
    id: 'postfix',
    begriff: 'Postfix',
    namen: ['Postfix', 'Postfix-Notation', 'Postfix-Form', 'Postfix-Ausdruck'],
    text: 'Der Operator steht hinter seinen Operanden: 2 3 + statt 2+3. Postfix braucht weder ' +
      'Klammern noch Vorrang: von links gelesen kommt jede Zahl auf einen Stapel, und jeder ' +
      'Operator rechnet sofort mit den obersten Einträgen.',
  },
  {
    id: 'postfix-folge',
    begriff: 'Postfix-Folge',
    namen: ['Postfix-Folge', 'Folge'],
    text: 'Was infrech und funkrech aus der Eingabe machen: die Token in Postfix-Reihenfolge. ' +
      'Als Text schreiben die Programme jede Zahl in eckige Klammern, [2][3]+ heißt 2 3 +.',
  },
  {
    id: 'eingabe',
    begriff: 'Eingabe',
    namen: ['Eingabe'],
    text: 'Die Zeile, die man einem Programm gibt, so wie man sie an der Konsole tippt. ' +
      'Die Prüfung und die Umwandlung lesen sie Zeichen für Zeichen; was danach gelesen wird, ' +
      'hat das Programm aus ihr gemacht.',
  },
  {
    id: 'token',
    begriff: 'Token',
    namen: ['Token'],
    text: 'Ein Baustein, den ein Programm auf einmal liest: eine Zahl, ein Operator, eine ' +
      'Klammer, ein Funktionsname wie sin oder eine Konstante wie pi.',
  },
  {
    id: 'konstante',
    begriff: 'Konstante',
    namen: ['Konstante', 'Konstanten', 'pi', 'e'],
    text: 'Ein Name für eine feste Zahl: pi (3.141593) und e (2.718282). Nur funkrech und ' +
      'direktrech kennen sie.',
  },
  {
    id: 'funktion',
    begriff: 'Funktion',
    namen: ['Funktion', 'Funktionen', 'sin', 'cos', 'tan', 'cot'],
    text: 'sin, cos, tan und cot nehmen einen Operanden, einen Winkel im Bogenmaß. Nur funkrech ' +
      'und direktrech kennen sie.',
  },
  {
    id: 'fakultaet',
    begriff: 'Fakultät',
    namen: ['Fakultät', '!', 'fak'],
    text: '3! ist 1 · 2 · 3 = 6. Das Zeichen ! steht hinter seinem Operanden. Im Code heißt die ' +
      'Rechnung fak.',
  },
  {
    id: 'bogenmass',
    begriff: 'Bogenmaß',
    namen: ['Bogenmaß', 'Radiant'],
    text: 'Winkel als Länge auf dem Einheitskreis: ein halber Kreis (180°) ist pi, ein rechter ' +
      'Winkel pi/2. Darum ist sin(pi/2) gleich 1.',
  },
  {
    id: 'vorrang',
    begriff: 'Vorrang',
    namen: ['Vorrang', 'Vorrangregeln', 'Punkt vor Strich'],
    text: 'Welcher Operator zuerst gerechnet wird, wenn keine Klammer es sagt: Punkt vor Strich. ' +
      'Nur direktrech kennt Vorrang; infrech und funkrech brauchen dafür Klammern.',
  },
  {
    id: 'rang',
    begriff: 'Rang',
    namen: ['Rang'],
    text: 'Die Zahl, mit der direktrech Vorrang vergleicht: ! und die Funktionen haben Rang 3, ' +
      '* und / Rang 2, + und - Rang 1. Ein Operator darf nur auf einem mit kleinerem Rang warten.',
  },
  {
    id: 'klammerebene',
    begriff: 'Ebene',
    namen: ['Ebene', 'Klammerebene', 'kl_cnt'],
    text: 'Wie viele Klammern in direktrech gerade offen sind: jede ( öffnet eine neue Ebene, ' +
      'jede ) schließt eine. Im Code heißt der Zähler kl_cnt.',
  },
  {
    id: 'wartend',
    begriff: 'wartend',
    namen: ['wartend', 'anz_ops'],
    text: 'Wie viele Operatoren auf der offenen Ebene auf dem Stapel ot warten. Im Code ist es ' +
      'anz_ops[kl_cnt]: für jede Ebene ein eigener Zähler.',
  },
  {
    id: 'od',
    begriff: 'od',
    namen: ['od', 'Operanden'],
    text: 'Der Stapel der Operanden in direktrech: die Zahlen, die auf ihren Operator warten. ' +
      'Am Ende liegt dort das Ergebnis.',
  },
  {
    id: 'ot',
    begriff: 'ot',
    namen: ['ot', 'Operatoren', 'last_ot'],
    text: 'Der Stapel der Operatoren in direktrech: die Operatoren, die noch nicht gerechnet ' +
      'werden dürfen. last_ot ist der oberste von ihnen.',
  },
  {
    id: 'arg',
    begriff: 'arg',
    namen: ['arg'],
    text: 'Der Stapel, auf den direktrech den Text zerlegt (parse): jedes Token ein Eintrag, ' +
      'das erste oben, sodass die Auswertung vorn zu lesen beginnt.',
  },
  {
    id: 'op',
    begriff: 'op',
    namen: ['op'],
    text: 'Der Stapel der Operatoren bei der Umwandlung nach Postfix (infrech, funkrech): ein ' +
      'Operator wartet dort, bis eine ) ihn freigibt.',
  },
  {
    id: 'ausdr',
    begriff: 'ausdr',
    namen: ['ausdr'],
    text: 'Der Stapel, auf dem infrech und funkrech die Postfix-Folge aufbauen: Zahlen kommen ' +
      'sofort dorthin, Operatoren, wenn ihre ) kommt.',
  },
  {
    id: 's',
    begriff: 's',
    namen: ['s'],
    text: 'Die fertige Postfix-Folge, umgedreht übergeben: auf ausdr liegt das letzte Token oben, ' +
      'auf s das erste, damit die Auswertung vorn beginnt.',
  },
  {
    id: 'st',
    begriff: 'st',
    namen: ['st'],
    text: 'Der Stapel der Werte bei der Postfix-Auswertung (postrech, infrech, funkrech): jede ' +
      'Zahl kommt darauf, jeder Operator nimmt seine Operanden oben weg und legt das Ergebnis ab.',
  },
  {
    id: 'normalisierte-form',
    begriff: 'normalisierte Form',
    namen: ['normalisierte Form'],
    text: 'Der Text, den direktrech nach seiner Vorbereitung liest: ohne Leerzeichen, und ein ' +
      'Klammerpaar, das den ganzen Ausdruck umschließt, ist entfernt.',
  },
  {
    id: 'stufe',
    begriff: 'Stufe',
    namen: ['Stufe', 'check_ausdruck', 'format_string', 'check_brackets', 'entferne_klammer', 'parse',
      'cnv_ausdruck', 'calc_ausdruck', 'one_step'],
    text: 'Ein Teil eines Programms, der eine Aufgabe erledigt, eine nach der anderen: ' +
      'check_ausdruck prüft, format_string entfernt Leerzeichen, check_brackets und ' +
      'entferne_klammer kümmern sich um äußere Klammern, parse zerlegt, cnv_ausdruck wandelt ' +
      'nach Postfix um, calc_ausdruck rechnet, one_step ist ein Rechenschritt von direktrech.',
  },
  {
    id: 'abschnitt',
    begriff: 'Abschnitt',
    namen: ['Abschnitt', 'Prüfung', 'Umformung', 'Auswertung'],
    text: 'Die Arbeit jedes Programms hat drei Abschnitte: die Prüfung des Textes, die Umformung ' +
      '(nach Postfix oder in Token) und die Auswertung.',
  },
  {
    id: 'regel',
    begriff: 'Regel',
    namen: ['Regel', 'Regeln', 'Warum'],
    text: 'Was eine Stufe in einer Lage tut, in den Worten der Programme. Jeder Schritt nennt ' +
      'die Regel, die er anwendet, und wo er entscheidet, warum.',
  },
  {
    id: 'ergebnis',
    begriff: 'Ergebnis',
    namen: ['Ergebnis', 'ergebnis'],
    text: 'Der Wert, der am Ende oben auf dem letzten Stapel liegt. Die Programme schreiben ihn ' +
      'hinter „Ergebnis der Berechnung“.',
  },
  {
    id: 'exit-status',
    begriff: 'Exit-Status',
    namen: ['Exit-Status'],
    text: 'Die Zahl, die ein Programm an seinem Ende dem System meldet: 0 heißt normales Ende, ' +
      'auch nach einer Fehlermeldung des Programms; 3 heißt, ein Gleitkommafehler hat es abgebrochen.',
  },
  {
    id: 'gleitkommafehler',
    begriff: 'Gleitkommafehler',
    namen: ['Gleitkommafehler', 'Overflow', 'Divide by 0', 'Domain'],
    text: 'Eine Rechnung, deren Ergebnis keine Zahl mehr ist: zu groß (Overflow), durch null ' +
      '(Divide by 0, etwa cot(0)) oder ungültig (Domain). Das Programm bricht dann sofort ab.',
  },
  {
    id: 'einfache-genauigkeit',
    begriff: 'einfache Genauigkeit',
    namen: ['einfache Genauigkeit', 'float'],
    text: 'Die Programme rechnen mit float: etwa sieben gültige Stellen. Viele Dezimalzahlen ' +
      'sind darin nicht genau darstellbar: funkrech schreibt für (20.8) das Ergebnis 20.799999.',
  },
  {
    id: 'dialog',
    begriff: 'Dialog',
    namen: ['Dialog', 'Terminal', 'Konsole'],
    text: 'Was ein Programm an der Konsole schreibt und liest, Zeichen für Zeichen: die ' +
      'Überschrift, die Aufforderung, die getippte Zeile, das Ergebnis oder eine Meldung.',
  },
].map(Object.freeze));
