// The programs the page offers, in its order, and how much of a line they
// read: the page's choice, its hints, the field's limit and the address all
// come from here. web/CMakeLists.txt gathers the programs it finds here, so
// each entry stays on one line that starts with "{ name: '".
'use strict';

const Programme = (() => {
  const liste = [
    // postrech reads no line: it evaluates the expression built into it.
    { name: 'postrech', text: 'der eingebaute Postfix-Ausdruck', eingebaut: '598+46**7+*' },
    { name: 'infrech', text: 'voll geklammert: Zahlen, + - * /, !' },
    { name: 'funkrech', text: 'wie infrech, dazu sin, cos, tan, cot, pi, e' },
    { name: 'direktrech', text: 'mit Vorrangregeln, direkt ausgewertet' },
  ].map(Object.freeze);

  return Object.freeze({
    liste: Object.freeze(liste),
    // What the console reads of a line.
    laenge: 99,
    // The program of that name, or undefined for any other text.
    von: (name) => liste.find((p) => p.name === name),
  });
})();
