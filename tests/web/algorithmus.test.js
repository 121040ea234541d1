// The panel "Algorithmus" as its model lights it, without a browser, on the
// rows of the native programs of build/release: for every row of the
// end-to-end tables (tests/web/faelle.js and the lines of tools/vergleich.py
// --zeilen through each program), the parts lit in the pseudocode and the
// Struktogramm name the row's rule, and the lines lit in the C++ call the
// stage's trace by it; "Welcher Teil des Algorithmus kommt jetzt?" is right
// exactly for the parts that name the row's rule.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { faelle } = require('./faelle.js');
const { nativLauf } = require('./nativ.js');
const { seitenModul: modul } = require('./seitenmodule.js');

const wurzel = path.resolve(__dirname, '../..');
const anzahl = process.env.RECHNER_WEB_ZEILEN || '150';
const erzeugt = JSON.parse(spawnSync('python3', [path.join(wurzel, 'tools/vergleich.py'), '--zeilen', '-n', anzahl]).stdout)
  .filter((z) => z.endsWith('\n')).map((z) => z.slice(0, -1));

// Each program's lines: its own of the table, and for the interactive
// ones the generated lines.
const zeilenVon = (programm) => [...new Set([...faelle.filter((f) => f.programm === programm).map((f) => f.zeile),
  ...(programm === 'postrech' ? [] : erzeugt)])];
const programme = ['postrech', 'infrech', 'funkrech', 'direktrech'];

test('every row lights, in each form, a part that carries out its rule', async () => {
  const { algorithmusVon, licht } = await modul('modell/algorithmus/algorithmen.js');
  const { alleTeile } = await modul('modell/algorithmus/teile.js');
  let zeilen = 0;
  for (const programm of programme) {
    for (const zeile of zeilenVon(programm)) {
      for (const [i, roh] of nativLauf(programm, zeile).schritte.entries()) {
        const wo = `${programm} ${JSON.stringify(zeile)} Schritt ${i + 1} (${roh.stufe} ${roh.regel})`;
        const a = algorithmusVon(programm, roh.stufe);
        assert.ok(a, wo);
        const l = licht(a, roh.regel);
        // Pseudocode and Struktogramm are drawn from the same parts.
        const teile = new Map(alleTeile(a.baum).map((e) => [e.teil.nr, e.teil]));
        assert.ok(l.an.size > 0, wo);
        for (const nr of l.an) assert.ok(teile.get(nr).regeln.includes(roh.regel), wo);
        // The C++: the lines lit hold a call of the trace by the rule.
        const text = new Map(a.quelle.stuecke.flatMap((s) => s.zeilen.map((t, k) => [s.von + k, t])));
        const ruf = new RegExp(String.raw`\bspur(\.|::)${roh.regel}\(`);
        assert.ok([...l.genannt].every((nr) => l.zeilen.has(nr) && ruf.test(text.get(nr))) && l.genannt.size > 0, wo);
        zeilen++;
      }
    }
  }
  assert.ok(zeilen > 5000, `${zeilen} Zeilen`);
});

test('"Welcher Teil des Algorithmus kommt jetzt?" is right for the parts that name the row\'s rule', async () => {
  const { fuerLauf, pruefe } = await modul('modell/raten/fragen.js');
  const { laufModell } = await modul('modell/laufmodell.js');
  const { teileZurWahl } = await modul('modell/algorithmus/algorithmen.js');
  const { liesRegeln } = await modul('bau/regeln_lesen.js');
  const kopf = { postrech: 'postrech', infrech: 'infix', funkrech: 'infix', direktrech: 'direktrech' };
  const regeln = Object.fromEntries(programme.map((p) => [p, liesRegeln(fs.readFileSync(path.join(wurzel, kopf[p], 'regeln.h'), 'latin1'), p)]));
  const regelnVon = (p, stufe) => regeln[p][stufe] || [];
  const teileVon = (p, stufe) => teileZurWahl(p, stufe, { st: 'st', od: 'od', ot: 'ot', op: 'op', ausdr: 'ausdr', s: 's', arg: 'arg', Ebene: 'Ebene', wartend: 'wartend' });
  for (const programm of programme) {
    let gefragt = 0;
    for (const zeile of zeilenVon(programm).slice(0, 30)) {
      const lauf = nativLauf(programm, zeile);
      const modell = laufModell(programm, zeile, { dialog: [], schritte: lauf.schritte, status: lauf.status, abbruch: null });
      const ohne = fuerLauf(modell, regelnVon);
      fuerLauf(modell, regelnVon, teileVon).forEach((f, i) => {
        const wo = `${programm} ${JSON.stringify(zeile)} Schritt ${i + 1}`;
        if (!f || f.art !== 'teil') {
          // Where no part is asked, the question is the one without the panel.
          assert.deepEqual(f && f.art, ohne[i] && ohne[i].art, wo);
          return;
        }
        assert.ok(['handlung', 'regel'].includes(ohne[i].art), wo);
        gefragt++;
        for (const t of f.teile) assert.equal(pruefe(f, String(t.nr)), t.regeln.includes(modell.schritte[i].roh.regel), wo);
        assert.ok(pruefe(f, f.richtig), wo);
      });
    }
    assert.ok(gefragt > 0, programm);
  }
});
