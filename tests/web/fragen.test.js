// The questions of "Selbst rechnen", without a browser, on the rows of the
// native programs of build/release: what each step does, told from its
// stacks alone, must agree with the program's own words for it, and every
// question's answer must be what the row shows. Then the typed numbers.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { ausDenWorten } = require('./vorgaenge.js');

const wurzel = path.resolve(__dirname, '../..');
const { nativLauf } = require('./nativ.js');

// The page's modules, as the page imports them.
const { seitenModul: modul } = require('./seitenmodule.js');

// A run's rows and its exit status (3: its last row is the fault's).
const laufVon = nativLauf;
const zeilenVon = (programm, zeile) => laufVon(programm, zeile).schritte;

// The rules of each program's stages, read from the headers as the page's
// build reads them.
async function regelnVon() {
  const { liesRegeln } = await modul('bau/regeln_lesen.js');
  const kopf = { postrech: 'postrech', infrech: 'infix', funkrech: 'infix', direktrech: 'direktrech' };
  const regelnJeProgramm = Object.fromEntries(Object.entries(kopf).map(([p, ordner]) =>
    [p, liesRegeln(fs.readFileSync(path.join(wurzel, ordner, 'regeln.h'), 'latin1'), p)]));
  return (programm, stufe) => regelnJeProgramm[programm][stufe] || [];
}

// The questions of a program's run, from its run model.
async function fragenVon(programm, zeile, schritte, status = 0) {
  const { laufModell } = await modul('modell/laufmodell.js');
  const { fuerLauf } = await modul('modell/raten/fragen.js');
  return fuerLauf(laufModell(programm, zeile, { dialog: [], schritte, status, abbruch: null }), await regelnVon());
}

// Lines that reach every path, and some whose result looks like an operand
// (1! = 1, 0 * 5 = 0), which the stacks alone do not show as computed.
const eigene = ['((1!)+(0*5))', '(sin 0)', '1!+0*5', '2*3+4', '(1/0)', '1/0', '((2+3)*4)', '2*(3+4)-3!', '(2+0)'];
const erzeugt = JSON.parse(spawnSync('python3', [path.join(wurzel, 'tools/vergleich.py'), '--zeilen', '-n', '60'])
  .stdout).filter((z) => z.endsWith('\n')).map((z) => z.slice(0, -1));

test('each step is asked as the program itself describes it, and answered by its row', async () => {
  const Fragen = await modul('modell/raten/fragen.js');
  let fragen = 0;
  const arten = new Set();
  for (const programm of ['postrech', 'infrech', 'funkrech', 'direktrech']) {
    for (const zeile of programm === 'postrech' ? [''] : [...eigene, ...erzeugt]) {
      const { schritte, status } = laufVon(programm, zeile);
      const liste = await fragenVon(programm, zeile, schritte, status);
      assert.equal(liste.length, schritte.length);
      schritte.forEach((s, i) => {
        const fall = `${programm} ${JSON.stringify(zeile)} Schritt ${i + 1}: ${s.vorgang}`;
        const f = liste[i];
        if (s.stapel.length === 0 && s.zaehler.length === 0) {
          assert.equal(f, null, fall);
          return;
        }
        fragen++;
        arten.add(f.art);
        assert.equal(f.handlung.split(':')[0], ausDenWorten(s), fall);
        assert.match(f.warum, /^».*«: .+\.$/, fall);
        if (f.art === 'handlung') {
          assert.ok(f.optionen.includes(f.richtig) && f.optionen.length >= 2, fall);
        } else if (f.art === 'entscheidung') {
          assert.equal(f.richtig, s.regel === 'operator_wartet' ? 'ja' : 'nein', fall);
        } else if (f.art === 'regel') {
          // Asked where the step decides, among all the rules of its stage.
          assert.ok(s.grund && f.optionen.includes(s.regel) && f.optionen.length === f.regeln.length, fall);
          assert.equal(f.richtig, s.regel, fall);
        } else {
          const st = s.stapel.find((x) => x.name === f.stapel);
          assert.equal(f.richtig, st.eintraege[st.eintraege.length - 1], fall);
        }
        if (f.art === 'oben') {
          assert.ok(f.optionen.includes(f.richtig) && f.optionen.length >= 2 && f.optionen.length <= 6, fall);
          assert.equal(new Set(f.optionen).size, f.optionen.length, fall);
        }
        assert.ok(Fragen.pruefe(f, f.richtig), fall);
        // A first wrong try's hint: what an operator takes, the token and
        // the stacks' tops where the rule is asked, else the rule; never
        // the rule asked for, nor the value computed.
        assert.equal(typeof f.tipp, 'string', fall);
        if (f.art === 'zahl' && s.operanden) {
          assert.match(f.tipp, new RegExp(`^'${s.token.replace(/[.*+?^$()|[\]\\/]/g, '\\$&')}' nimmt `), fall);
          for (const o of s.operanden) assert.ok(f.tipp.includes(o), `${fall}: ${f.tipp}`);
        } else if (f.art === 'regel') {
          assert.match(f.tipp, /^Gelesen wird '/, fall);
          assert.ok(!f.regeln.some(([, satz]) => f.tipp.includes(satz)), fall);
        } else {
          assert.ok(f.tipp === '' || f.tipp.startsWith('Die Regel dieses Schritts: „'), `${fall}: ${f.tipp}`);
        }
      });
    }
  }
  assert.deepEqual([...arten].sort(), ['entscheidung', 'handlung', 'oben', 'regel', 'zahl']);
  assert.ok(fragen > 1000, String(fragen));
});

// direktrech reads "+" after "2*3": whether it may wait on ot yet is the
// question (no: '*' is applied first), and "+" after "2" may; the number
// after it is asked among what its evaluation does in the run; its parse is
// asked as the top of arg, where the first token lies.
test('the choices of a step are what steps of its section of the work do in the run', async () => {
  const Fragen = await modul('modell/raten/fragen.js');
  const schritte = zeilenVon('direktrech', '2*3+4');
  const liste = await fragenVon('direktrech', '2*3+4', schritte);
  const i = schritte.findIndex((s) => s.vorgang === "'+' noch nicht zugelassen");
  assert.deepEqual([liste[i].art, liste[i].operator, liste[i].richtig], ['entscheidung', '+', 'nein']);
  assert.deepEqual([liste[i + 2].art, liste[i + 2].operator, liste[i + 2].richtig], ['entscheidung', '+', 'ja']);
  const zahl = liste[schritte.findIndex((s) => s.vorgang === 'Zahl 4 abgelegt')];
  assert.deepEqual(Array.from(zahl.optionen), ['ablegen:od', 'ablegen:ot', 'rechnen', 'entnehmen:od', 'nichts']);
  assert.equal(zahl.richtig, 'ablegen:od');
  assert.equal(Fragen.benenne('ablegen:ot'), 'auf ot ablegen');
  const parse = liste[schritte.findIndex((s) => s.stufe === 'parse')];
  assert.deepEqual({ art: parse.art, stapel: parse.stapel, richtig: parse.richtig },
    { art: 'oben', stapel: 'arg', richtig: '2' });
  assert.ok(parse.optionen.includes('4'));  // the last token: the order turned round is the point
});

test('a typed number counts if it is the entry, or the exact value, rounded to the places typed', async () => {
  const Fragen = await modul('modell/raten/zahlen.js');
  const faelle = [
    ['5', '5', true], ['5.0', '5', true], ['5,0', '5', true], [' 20 ', '20', true],
    ['20.4', '20', false], ['21', '20', false], ['', '20', false], ['zwanzig', '20', false],
    ['0.67', '0.666667', true], ['0,6667', '0.666667', true], ['0.7', '0.666667', true], ['0.6', '0.666667', false],
    ['1', '0.666667', false], ['1.6', '1.570796', true], ['2', '1.570796', false],
    ['\u22121', '-1', true], ['\u22120.5', '-0.5', true], ['\u22121', '1', false],
    ['3.14', '3.141593', true], ['3.15', '3.141593', false], ['-1', '-1', true], ['1', '-1', false],
    ['1e17', '1e+17', true], ['100000000000000000', '1e+17', true], ['9.999999e-18', '9.999999e-18', true],
    ['nan', 'NaN', true], ['0', 'NaN', false], ['1e999999999', '1', false],
    // One place at least, and then as many as typed: 6.6 and 6.58 for
    // 6.575, not 7 or 6.5; 8.3 for 8.333333, not 8.30 or 8.34.
    ['6.6', '6.575', true], ['6.58', '6.575', true], ['7', '6.575', false], ['6.5', '6.575', false],
    ['8.3', '8.333333', true], ['8.30', '8.333333', false], ['8.34', '8.333333', false],
    // More places than the programs write count where they round to the
    // entry at its six: as a teacher marks them by hand.
    ['8.333333333', '8.333333', true], ['8.3333339', '8.333333', false], ['15.8000002', '15.8', true], ['15.8000009', '15.8', false],
    ['15.84', '15.8', false], ['-2.6666667', '-2.666667', true], ['-2.6666676', '-2.666667', false],
  ];
  for (const [getippt, eintrag, soll] of faelle) {
    assert.equal(Fragen.passtZahl(getippt, eintrag), soll, `${getippt} für ${eintrag}`);
  }
  // A text that is no number at all is told apart from a wrong number: it
  // costs no try.
  for (const [getippt, zahl] of [['abc', false], ['zwanzig', false], ['2,5', true], ['\u22121', true], ['1e3', true], ['.5', true],
    ['NaN', true], ['2 3', false], ['5!', false], ['', false]]) {
    assert.equal(Fragen.istZahlText(getippt), zahl, getippt);
  }
  // With the exact value of a line beside the program's digits, that value
  // to any number of places counts as well, by the same rule of places.
  const genau = [
    ['-17.933333', '-17.933332', [-269n, 15n], true], ['-17.9333333333', '-17.933332', [-269n, 15n], true],
    ['-17.933332', '-17.933332', [-269n, 15n], true], ['-17.93', '-17.933332', [-269n, 15n], true],
    ['-17.933334', '-17.933332', [-269n, 15n], false], ['-17.94', '-17.933332', [-269n, 15n], false],
    ['-20.800000', '-20.800001', [-104n, 5n], true], ['-20,8', '-20.800001', [-104n, 5n], true],
    ['-21', '-20.800001', [-104n, 5n], false], ['-20.800002', '-20.800001', [-104n, 5n], false],
    ['20', '19.999998', [20n, 1n], true], ['20.000000', '19.999998', [20n, 1n], true], ['19.9', '19.999998', [20n, 1n], false],
    ['0.6666667', '0.666667', [2n, 3n], true], ['0.6666667', '0.666667', null, true], ['0.6666662', '0.666667', null, false],
    ['1.2e+08', '1.2e+08', [120000001n, 1n], true], ['120000001', '1.2e+08', [120000001n, 1n], true],
  ];
  for (const [getippt, eintrag, wert, soll] of genau) {
    assert.equal(Fragen.passtZahl(getippt, eintrag, wert), soll, `${getippt} für ${eintrag} (genau ${wert})`);
  }
});
