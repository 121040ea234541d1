// The exercises: the sets the seed makes, checked against the native
// programs of build/release without a browser (every line is accepted by
// its program, or refused where the task is about a refusal, and every
// solution is what the program writes), then the page's exercise mode in
// each engine.
'use strict';
const { describe, test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const path = require('path');

const wurzel = path.resolve(__dirname, '../..');
const nativ = process.env.RECHNER_NATIV_DIR || path.join(wurzel, 'build/release');
const modul = (name) => import(path.join(wurzel, 'web', name));

// A native run as the page's run model sees one: the dialogue after the
// typed line, the rows, the exit status.
function nativLauf(programm, zeile) {
  const r = spawnSync(path.join(nativ, programm, programm), ['--schritte=json'], { input: zeile + '\n' });
  const fehler = r.stderr.toString('latin1').split('\n');
  return {
    ausgabe: r.stdout.toString('latin1'),
    dialog: [
      { art: 'aus', text: 'Ausdruck in Infix-Notation eingeben : ' },
      { art: 'echo', text: zeile + '\n' },
      { art: 'aus', text: r.stdout.toString('latin1').split('eingeben : ')[1] || '' },
      { art: 'err', text: fehler.filter((z) => !z.startsWith('{')).join('\n') },
    ],
    schritte: fehler.filter((z) => z.startsWith('{')).map((z) => JSON.parse(z)),
    status: r.status,
  };
}

// The value the program writes after a "Kopf   : " of its own.
function nativerWert(ausgabe, kopf) {
  const m = new RegExp(kopf + ' *: ?(.*)').exec(ausgabe);
  return m ? m[1] : null;
}

test('200 seeds at each level and kind: lines the programs accept, solutions they write', async () => {
  const { aufgabenSatz, arten, stufen } = await modul('generator.js');
  const { loesung } = await modul('loesung.js');
  for (const stufe of stufen) {
    for (const art of arten) {
      let abgelehnt = 0;
      for (let saat = 0; saat < 200; saat++) {
        const [a] = aufgabenSatz(saat, art, stufe, 1);
        const wo = `${art} Stufe ${stufe} Saat ${saat}: ${a.programm} ${a.zeile}`;
        const r = nativLauf(a.programm, a.zeile);
        const l = loesung(a, r);
        const ergebnis = r.status === 0 ? nativerWert(r.ausgabe, 'Ergebnis der Berechnung') : null;
        // Accepted: a normal end with a result and no message beside it.
        const nachricht = r.ausgabe.split('eingeben : ')[1].split('\n')
          .filter((z) => z && !/^(Ausdruck in Postfix-Notation|Ergebnis der Berechnung) /.test(z));
        const angenommen = ergebnis !== null && nachricht.length === 0 && r.status === 0;
        assert.equal(angenommen, !a.ablehnung, wo + ' ' + nachricht.join(' | '));
        if (a.ablehnung) abgelehnt++;
        assert.equal(l.ergebnis, ergebnis, wo);
        if (art === 'postfix') assert.equal(l.postfix, nativerWert(r.ausgabe, 'Ausdruck in Postfix-Notation'), wo);
        if (a.ablehnung) assert.ok(l.meldung.length > 0, wo);
        if (art === 'entscheidung') {
          // One decision per operator the line has, each with its reason.
          const operatoren = a.zeile.replace(/[0-9.()]/g, '').length;
          assert.equal(l.entscheidungen.length, operatoren, wo);
          for (const e of l.entscheidungen) assert.match(e.grund, /darf/, wo);
          for (const e of l.entscheidungen) assert.equal(e.zuerst.length > 0, !e.wartet || false, wo);
        }
      }
      // The refusals come up at level 3, and only in the results.
      assert.equal(abgelehnt > 0, stufe === 3 && art === 'ergebnis', `${art} Stufe ${stufe}`);
    }
  }
});

test('a seed fixes the set; levels, kinds and counts are kept', async () => {
  const { aufgabenSatz } = await modul('generator.js');
  assert.deepEqual(aufgabenSatz(4711, '', 2, 30), aufgabenSatz(4711, '', 2, 30));
  assert.notDeepEqual(aufgabenSatz(4711, '', 2, 30), aufgabenSatz(4712, '', 2, 30));
  // The first tasks of a longer set are those of a shorter one.
  assert.deepEqual(aufgabenSatz(9, '', 1, 30).slice(0, 10), aufgabenSatz(9, '', 1, 10));
  const mix = aufgabenSatz(1, '', 3, 30);
  assert.deepEqual(new Set(mix.map((a) => a.art)), new Set(['postfix', 'ergebnis', 'entscheidung']));
  // Level 1: two or three operators, numbers 0 to 9, no brackets but the
  // ones the postfix task needs.
  for (const a of aufgabenSatz(5, 'ergebnis', 1, 30)) assert.match(a.zeile, /^[0-9]([-+*/][0-9]){2,3}$/);
  // A fixed seed's first line, so that a change of the generator that
  // would give a class another set than its link promised is seen.
  assert.deepEqual(aufgabenSatz(1, 'postfix', 1, 2).map((a) => a.zeile), ['(((0+4)-7)-2)', '(0-(6*7))']);
});
