// The Termbaum, without a browser, on the rows of the native programs of
// build/release: read in postorder it is infrech's and funkrech's own
// postfix text; its roots' values are the result and what the program left
// unused; an operand supplied as 0, the operation a fault ended and the
// fully bracketed form are shown as the run has them.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const path = require('path');

const wurzel = path.resolve(__dirname, '../..');
const { seitenModul: modul } = require('./seitenmodule.js');
const { nativLauf: lauf } = require('./nativ.js');

async function baumVon(programm, zeile) {
  const { laufModell } = await modul('modell/laufmodell.js');
  const Baum = await modul('modell/baum/baum.js');
  const r = lauf(programm, zeile);
  const m = laufModell(programm, zeile, { dialog: [], schritte: r.schritte, status: r.status, abbruch: null });
  return { r, m, b: Baum.baum(m), Baum };
}

// The lines of the browser tests' tables and of tools/vergleich.py (fixed
// and generated ones that reach every path).
const eigene = ['((2+3)*4)', '(1/0)', '(2+)', '(35!)', '((2+3)*(sin(pi/2)))', 'x', '(sin 99999999999999999)',
  '(' + '1*'.repeat(48) + '1)', '', '(2+3€)', '((1!)+(0*5))', '(sin 0)', '(2*3+4)', '((2*(3+4))-3!)',
  '((sin(pi/6)+cos(0))*3!)', '(cot(0))', '((2+3)*4!)', '2*(3+4)-3!', '-3+4', '2^3', '1/0+2', 'cot(0)', '5*1+0',
  '2*(3+', '2+sin(99999999999999999)', 'sin(pi/2)+e', '2-3*4+5', '((2.50*4)/(0.5-1))'];
const erzeugt = JSON.parse(spawnSync('python3', [path.join(wurzel, 'tools/vergleich.py'), '--zeilen', '-n',
  process.env.RECHNER_WEB_ZEILEN || '150']).stdout).filter((z) => z.endsWith('\n')).map((z) => z.slice(0, -1));
const zeilen = [...new Set([...eigene, ...erzeugt])];

test('read in postorder, the tree is the postfix text infrech and funkrech write', async () => {
  let verglichen = 0;
  for (const programm of ['infrech', 'funkrech']) {
    for (const zeile of zeilen) {
      const { r, b, Baum } = await baumVon(programm, zeile);
      const postfix = /Ausdruck in Postfix-Notation +: (.*)\r?\n/.exec(r.ausgabe);
      // Only where the evaluation read its text to the end: a fault stops it.
      const ganz = r.schritte.some((s) => s.regel === 'ergebnis') && r.status === 0;
      if (!postfix || !ganz) continue;
      assert.equal(b.wurzeln.map((k) => Baum.postorder(b, k)).join(''), postfix[1], `${programm} ${JSON.stringify(zeile)}`);
      verglichen++;
    }
  }
  assert.ok(verglichen > 100, `${verglichen} postfix texts compared`);
});

test('the roots\' values are the result and what the run left unused, in all four programs', async () => {
  for (const programm of ['postrech', 'infrech', 'funkrech', 'direktrech']) {
    for (const zeile of programm === 'postrech' ? [''] : zeilen) {
      const { r, m, b } = await baumVon(programm, zeile);
      const fall = `${programm} ${JSON.stringify(zeile)}`;
      const wurzeln = b.wurzeln.map((k) => b.knoten[k]);
      const ergebnis = wurzeln.filter((n) => n.ergebnis !== null && n.fehler === null);
      assert.deepEqual(ergebnis.map((n) => n.wert), m.wert === null ? [] : [m.wert], fall);
      // Every root but the result and a faulted one is named in the leftover row.
      const uebrig = m.schritte.find((s) => s.uebrig);
      const werte = uebrig && uebrig.stapel.find((x) => x.name === 'st' || x.name === 'od');
      const genannt = werte ? werte.eintraege : [];
      assert.deepEqual(wurzeln.filter((n) => n.unbenutzt !== null).map((n) => n.wert), genannt, fall);
      const offen = wurzeln.filter((n) => n.ergebnis === null && n.unbenutzt === null);
      if (r.status === 0 && !r.schritte.some((s) => s.regel === 'durch_null')) assert.deepEqual(offen, [], fall);
      // Each node's children are as many as its operator takes.
      for (const n of b.knoten) {
        if (n.art === 'operator') assert.equal(n.kinder.length, ['+', '-', '*', '/'].includes(n.token) ? 2 : 1, fall);
      }
      // A run that a fault ends: its last operation is the faulted node.
      if (r.status === 3 || r.schritte.some((s) => s.regel === 'durch_null')) {
        const letzte = r.schritte.filter((s) => s.stufe === 'calc_ausdruck' || s.stufe === 'one_step').pop();
        if (letzte) assert.ok(b.knoten.some((n) => n.fehler === letzte.vorgang), `${fall}: ${letzte.vorgang}`);
      }
    }
  }
});

test('the orders, the operand supplied as 0, the fault and what stayed unused', async () => {
  const faelle = [
    // programm, zeile, preorder, inorder, postorder of each root; marks
    ['direktrech', '2*(3+4)-3!', ['- * 2 + 3 4 ! 3'], ['((2*(3+4))-(3!))'], ['[2][3][4]+*[3]!-']],
    ['direktrech', '-3+4', ['+ - 0 3 4'], ['((0-3)+4)'], ['[0][3]-[4]+'], { ergaenzt: 1 }],
    ['direktrech', 'sin(pi/2)+e', ['+ sin / pi 2 e'], ['((sin(pi/2))+e)'], ['[pi][2]/sin[e]+']],
    ['funkrech', '(cot(0))', ['cot 0'], ['cot(0)'], ['[0]cot'], { fehler: 'cot 0: Divide by 0' }],
    // A function's call brackets are its pair; one more where they close
    // an operation inside.
    ['direktrech', 'sin(cos(0))*2', ['* sin cos 0 2'], ['(sin(cos(0))*2)'], ['[0]cossin[2]*']],
    ['direktrech', 'cos(3!)+sin(cos(pi/2))', ['+ cos ! 3 sin cos / pi 2'], ['((cos(3!))+(sin(cos(pi/2))))'], ['[3]!cos[pi][2]/cossin+']],
    ['infrech', '(1/0)', ['/ 1 0'], ['(1/0)'], ['[1][0]/'], { fehler: '1 / 0: Division durch Null' }],
    ['infrech', '(2*3+4)', ['2', '+ 3 4'], ['2', '(3+4)'], ['[2]', '[3][4]+'], { unbenutzt: ['2'], rest: ['*'] }],
    ['direktrech', '2^3', ['2', '3'], ['2', '3'], ['[2]', '[3]'], { unbenutzt: ['2'] }],
    ['postrech', '', ['* 5 + * + 9 8 * 4 6 7'], ['(5*(((9+8)*(4*6))+7))'], ['598+46**7+*']],
  ];
  for (const [programm, zeile, pre, ino, post, marken = {}] of faelle) {
    const { b, Baum } = await baumVon(programm, zeile);
    const fall = `${programm} ${zeile}`;
    assert.deepEqual(b.wurzeln.map((k) => Baum.preorder(b, k)), pre, fall);
    assert.deepEqual(b.wurzeln.map((k) => Baum.inorder(b, k)), ino, fall);
    assert.deepEqual(b.wurzeln.map((k) => Baum.postorder(b, k)), post, fall);
    assert.equal(b.knoten.filter((n) => n.art === 'ergaenzt').length, marken.ergaenzt || 0, fall);
    assert.deepEqual(b.knoten.filter((n) => n.fehler).map((n) => n.fehler), marken.fehler ? [marken.fehler] : [], fall);
    assert.deepEqual(b.knoten.filter((n) => n.unbenutzt !== null).map((n) => n.wert), marken.unbenutzt || [], fall);
    assert.deepEqual(b.rest.map((x) => x.token), marken.rest || [], fall);
  }
});

// direktrech's tree read fully bracketed is a line funkrech takes, and
// computes to direktrech's result (or, like it, to none).
test('direktrech\'s bracketed form, run in funkrech, gives direktrech\'s result', async () => {
  const { geklammert } = await modul('modell/baum/baum.js');
  const ergebnis = (ausgabe) => (/Ergebnis der Berechnung +:(.*)\r?\n$/.exec(ausgabe) || [, null])[1];
  const faelle = [
    ['2*(3+4)-3!', '((2*(3+4))-(3!))'],
    ['2-3*4+5', '((2-(3*4))+5)'],
    ['8/4/2', '((8/4)/2)'],
    ['10-2-3', '((10-2)-3)'],
    ['1-(2-3)', '(1-(2-3))'],
    ['2*3!', '(2*(3!))'],
    ['3!!', '((3!)!)'],
    ['(2+3)!', '((2+3)!)'],
    ['5!-3*2', '((5!)-(3*2))'],
    ['0.1+0.2', '(0.1+0.2)'],
    ['2.5*4', '(2.5*4)'],
    ['12-4/2*3', '(12-((4/2)*3))'],
    ['cos(0)+1', '(cos(0)+1)'],
    ['sin(pi/2)+cos(0)', '((sin(pi/2))+cos(0))'],
    ['sin(pi/2)', '(sin(pi/2))'],
    // A lone number or a function of one has no ')' of its own to give:
    // no line begins with '(' and runs clean.
    ['((7))', null, 'allein'],
    ['sin(0)', null, 'allein'],
    // direktrech supplies the missing left operand as 0, and the tree says so.
    ['-3+4', '((0-3)+4)'],
    ['2*-3', '((0*2)-3)'],
    // The tree ends at the division by 0, where both programs stop.
    ['1/0+2', '(1/0)'],
    // What direktrech leaves unused is in no tree: no bracketed form.
    ['2^3', null, 'mehrere'],
    // Longer than a line the programs read.
    ['1' + '+1'.repeat(40), null, 'lang'],
  ];
  for (const [zeile, form, grund = null] of faelle) {
    const { r, m } = await baumVon('direktrech', zeile);
    assert.deepEqual(geklammert(m), { text: form, grund }, zeile);
    if (form === null) continue;
    const f = lauf('funkrech', form);
    assert.equal(f.status, 0, zeile);
    assert.equal(ergebnis(f.ausgabe), ergebnis(r.ausgabe), `${zeile} → ${form}`);
  }
});

// The one rule of the fully bracketed form holds for every line that
// direktrech reads whole: in funkrech (and in infrech, where it has no
// function or constant) the form runs without any message and gives
// direktrech's result. The lines: those of the tables, of vergleich.py,
// and the exercises' lines for direktrech and funkrech at every level.
test('every line direktrech reads whole, fully bracketed, runs clean in funkrech and infrech', async () => {
  const { geklammert } = await modul('modell/baum/baum.js');
  const { zieheAufgabensatz } = await modul('modell/ueben/generator.js');
  const { faelle } = require('./faelle.js');
  const aufgaben = [1, 2, 3].flatMap((n) => ['ergebnis', 'baum', 'postfix'].flatMap((art) => zieheAufgabensatz(40 + n, art, n, 30)));
  // funkrech's lines, its brackets taken off, are direktrech's too.
  const direkt = aufgaben.map((a) => a.zeile);
  const alle = [...new Set([...zeilen, ...faelle.map((f) => f.zeile), ...direkt])];
  const sauber = (programm, zeile) => {
    const r = lauf(programm, zeile);
    const zeilenNach = r.ausgabe.split('eingeben : ')[1].split('\n').filter(Boolean);
    const meldung = zeilenNach.filter((z) => !/^(Ausdruck in Postfix-Notation|Ergebnis der Berechnung) /.test(z));
    return { r, meldung, wert: (/Ergebnis der Berechnung +:(.*)\r?\n/.exec(r.ausgabe) || [, null])[1] };
  };
  let geprueft = 0;
  for (const zeile of alle) {
    const { r, m } = await baumVon('direktrech', zeile);
    if (m.wert === null || m.vorbehalt || r.status !== 0) continue;
    const { text, grund } = geklammert(m);
    if (text === null) {
      assert.ok(['allein', 'lang'].includes(grund), `${zeile}: ${grund}`);
      continue;
    }
    const wert = (/Ergebnis der Berechnung +:(.*)\r?\n/.exec(r.ausgabe) || [, null])[1];
    for (const programm of /[a-z]/.test(text) ? ['funkrech'] : ['funkrech', 'infrech']) {
      const f = sauber(programm, text);
      const fall = `${programm} ${text} (aus ${JSON.stringify(zeile)})`;
      assert.deepEqual(f.meldung, [], fall);
      assert.ok(!f.r.schritte.some((s) => s.warnung || s.regel === 'nicht_verwendet'), fall);
      assert.equal(f.wert, wert, fall);
      geprueft++;
    }
  }
  assert.ok(geprueft > 300, `${geprueft} Formen geprüft`);
});
