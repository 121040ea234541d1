// The build step of the panel "Algorithmus" (web/bau/algorithmus_lesen.js),
// without a browser: the C++ it hands the panel is its files' text, every
// rule of every stage has its lines in the source and its parts in the
// pseudocode and the Struktogramm (one tree), the lines a call lights are
// the statements it stands among, and the build stops where a rule is
// applied nowhere, where a part names no rule of its stage and where a rule
// has no part.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { seitenModul: modul } = require('./seitenmodule.js');

const wurzel = path.resolve(__dirname, '../..');

test('each stage\'s C++ is its file\'s lines, and each of its rules has lines there and parts in its algorithm', async () => {
  const { quelltexteModul } = await modul('bau/algorithmus_lesen.js');
  const { quellen, stufen } = await import('data:text/javascript,' + encodeURIComponent(quelltexteModul(wurzel).text));
  const { algorithmusVon, licht } = await modul('modell/algorithmus/algorithmen.js');
  for (const q of quellen) {
    const datei = fs.readFileSync(path.join(wurzel, q.datei), 'latin1').split('\n');
    for (const s of q.stuecke) assert.deepEqual(s.zeilen, datei.slice(s.von - 1, s.von - 1 + s.zeilen.length), q.datei);
  }
  let regeln = 0;
  for (const [programm, je] of Object.entries(stufen)) {
    for (const [stufe, { quelle, regeln: liste }] of Object.entries(je)) {
      const zeilen = new Map(quellen[quelle].stuecke.flatMap((s) => s.zeilen.map((t, k) => [s.von + k, t])));
      const a = algorithmusVon(programm, stufe);
      for (const [id, genannt, an] of liste) {
        const wo = `${programm} ${stufe} ${id}`;
        assert.ok(genannt.length > 0 && genannt.every((nr) => an.includes(nr)), wo);
        for (const nr of genannt) assert.match(zeilen.get(nr), new RegExp(String.raw`\bspur(\.|::)${id}\(`), wo);
        const l = licht(a, id);
        assert.ok(l.an.size > 0, `${wo}: kein Teil`);
        for (const nr of l.an) assert.ok(a.zeilen.some((z) => z.nr === nr), `${wo}: Teil ${nr} ohne Zeile`);
        regeln++;
      }
    }
  }
  assert.ok(regeln > 60, `${regeln} Regeln`);
});

test('a call lights the statements it stands among, back to the last call and on to a jump', async () => {
  const { anwendungen } = await modul('bau/algorithmus_lesen.js');
  const text = [
    'int stufe(int a) {',               // 1
    '    int x = a;',                   // 2
    '    spur.eins(x);',                // 3
    '    if (x == 0) {',                // 4
    '        melde();',                 // 5
    '        spur::zwei();',            // 6
    '        return 0;',                // 7
    '    }',                            // 8
    '    while (x > 9) {',              // 9
    '        x /= 2;',                  // 10
    '    }',                            // 11
    '    spur.drei(x);',                // 12
    '    switch (x) {',                 // 13
    '        case 1:',                  // 14
    '            spur.vier();',         // 15
    '            break;',               // 16
    '        default:',                 // 17
    '            spur.fuenf(x,',        // 18
    '                       a);',       // 19
    '    }',                            // 20
    '    spur.weiter();',               // 21
    '    return x;',                    // 22
    '}',                                // 23
  ].map((t, i) => ({ nr: i + 1, text: t }));
  const je = anwendungen(text, ['eins', 'zwei', 'drei', 'vier', 'fuenf']);
  assert.deepEqual(Object.fromEntries([...je].map(([id, e]) => [id, [e.genannt, e.an]])), {
    eins: [[3], [2, 3]],
    zwei: [[6], [4, 5, 6, 7]],
    drei: [[12], [9, 10, 11, 12]],
    vier: [[15], [13, 14, 15, 16]],
    fuenf: [[18], [13, 17, 18, 19]],
  });
});

// The sources the step reads, copied, so that a fixture can change one.
function kopie() {
  const ziel = fs.mkdtempSync(path.join(os.tmpdir(), 'algorithmus-'));
  for (const d of ['postrech/regeln.h', 'postrech/postrech.cpp', 'infix/regeln.h', 'infix/check.cpp', 'infix/cnv.cpp', 'infix/calc.cpp',
    'direktrech/regeln.h', 'direktrech/normalisieren.cpp', 'direktrech/parse.cpp', 'direktrech/auswerten.cpp']) {
    fs.mkdirSync(path.join(ziel, path.dirname(d)), { recursive: true });
    fs.copyFileSync(path.join(wurzel, d), path.join(ziel, d));
  }
  return ziel;
}

test('the build stops where a rule is applied nowhere, a part names no rule of its stage, or a rule has no part', async () => {
  const { quelltexteModul } = await modul('bau/algorithmus_lesen.js');
  const { ablaeufe } = await modul('modell/algorithmus/ablaeufe.js');
  // postrech's source calls its trace by another name where it passes a
  // character over: its rule uebergehen is applied nowhere.
  const ohne = kopie();
  const datei = path.join(ohne, 'postrech/postrech.cpp');
  fs.writeFileSync(datei, fs.readFileSync(datei, 'latin1').replace('spur.uebergehen(p);', 'spur.uebergangen(p);'), 'latin1');
  const r = spawnSync(process.execPath, [path.join(wurzel, 'web/bau/algorithmus_lesen.js'), ohne, path.join(ohne, 'aus.js')]);
  assert.equal(r.status, 1);
  assert.match(r.stderr.toString(), /postrech\.cpp: calc_ausdruck wendet die Regel uebergehen \(postrech\) nirgends an/);
  assert.ok(!fs.existsSync(path.join(ohne, 'aus.js')));
  // A tree changed as a fixture, for postrech's evaluation.
  const mit = (aendere) => {
    const baum = structuredClone(ablaeufe.postrech.calc_ausdruck);
    aendere(baum);
    return { ...ablaeufe, postrech: { calc_ausdruck: baum } };
  };
  const schleife = (baum) => baum[0].rumpf[0];  // falls c, in für jedes Zeichen
  for (const [aendere, fehler] of [
    [(b) => { b[2].regeln = ['verworfen']; }, /»verwirf, was noch auf \{st\} liegt« nennt verworfen, keine Regel dieser Stufe/],
    [(b) => { b[2].regeln = []; }, /nennt keine Regel von postrech/],
    [(b) => { schleife(b).sonst = []; }, /die Regel uebergehen trägt kein Teil/],
    [(b) => { b[1].text = 'nimm das Ergebnis von {stapel}'; }, /\{stapel\}, das es nicht gibt/],
  ]) {
    assert.throws(() => quelltexteModul(wurzel, mit(aendere)), fehler);
  }
  assert.doesNotThrow(() => quelltexteModul(wurzel, mit(() => {})));
});
