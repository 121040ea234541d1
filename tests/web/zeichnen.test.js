// What the page draws must be what the rows say, in both engines: each
// step's counters and their change from its own row and the row before, in
// the picture, in the table and before a question; an operand a stack could
// not give drawn as the 0 it counts as, not as taken; a result that stands
// on something left unused or a warning never drawn as a plain success; the
// table of all steps within its box on a wide screen; a quoted token never
// torn across two lines; and a damaged program file named in its status
// line, with no page error, while the other program goes on.
'use strict';
const { describe, test, before } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const browser = require('./browser.js');
const { ersatzSeite } = require('./ersatz.js');
const { faelle } = require('./faelle.js');

const nativ = process.env.RECHNER_NATIV_DIR || path.join(browser.wurzel, 'build/release');

const zeilenVon = (() => {
  const schon = new Map();
  return (programm, zeile) => {
    const schluessel = programm + '\n' + zeile;
    if (!schon.has(schluessel)) {
      const r = spawnSync(path.join(nativ, programm, programm), ['--schritte=json'],
        { input: programm === 'postrech' ? '' : zeile + '\n' });
      schon.set(schluessel, r.stderr.toString('latin1').split('\n').filter((z) => z.startsWith('{')).map((z) => JSON.parse(z)));
    }
    return schon.get(schluessel);
  };
})();

// The text of a printed page, as pdftotext reads it, on one line.
function gedruckt(pdf) {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'rechner-zeichnen-'));
  try {
    fs.writeFileSync(path.join(ordner, 'seite.pdf'), pdf);
    return spawnSync('pdftotext', [path.join(ordner, 'seite.pdf'), '-']).stdout.toString().replace(/\s+/g, ' ');
  } finally {
    fs.rmSync(ordner, { recursive: true, force: true });
  }
}

const adresse = (programm, zeile) =>
  `?programm=${programm}` + (programm === 'postrech' ? '' : '&zeile=' + encodeURIComponent(zeile));

// The counters as the page should draw them for row i: its own values,
// each with the value the row before gave it where that differs (none where
// the row before shows no counters).
function sollZaehler(zeilen, i) {
  const davor = new Map(i > 0 ? zeilen[i - 1].zaehler.map((z) => [z.name, z.wert]) : []);
  return zeilen[i].zaehler.map((z) => ({
    name: z.name,
    wert: String(z.wert),
    vorher: davor.has(z.name) && davor.get(z.name) !== z.wert ? String(davor.get(z.name)) : null,
  }));
}

// The counters drawn in a picture (a .bild element, or the step shown).
function gezeichneteZaehler(bild) {
  return [...bild.querySelectorAll('.zaehlerfeld')].map((f) => ({
    name: f.querySelector('dt').textContent,
    wert: f.querySelector('dd').textContent,
    vorher: f.querySelector('dd.vorher') ? f.querySelector('dd.vorher').textContent.replace(/^vorher /, '') : null,
  }));
}

for (const motor of browser.motoren) {
  describe(motor, () => {
    const sitzung = browser.sitzung(motor, path.join(browser.wurzel, 'build/web-test'));
    const { neueSeite } = sitzung;
    let umgebung;
    before(() => {
      umgebung = sitzung.umgebung;
    });

    test('every step draws its own row\'s counters, in the picture and in the table', async () => {
      const seite = await neueSeite();
      for (const f of faelle.filter((f) => zeilenVon(f.programm, f.zeile).some((z) => z.zaehler.length > 0))) {
        const zeilen = zeilenVon(f.programm, f.zeile);
        await browser.oeffne(umgebung, seite, adresse(f.programm, f.zeile));
        const ist = await seite.evaluate(`(() => {
          const lies = ${gezeichneteZaehler.toString()};
          const bilder = [];
          for (;;) {
            bilder.push(lies(document.getElementById('schritt')));
            const weiter = document.getElementById('weiter');
            if (weiter.disabled) break;
            weiter.click();
          }
          document.getElementById('ansicht').click();
          const tafel = document.querySelector('.alle-schritte');
          const koepfe = [...tafel.tHead.rows[0].cells].map((c) => c.textContent);
          const namen = ['Ebene', 'wartend'].filter((n) => koepfe.includes(n));
          const zeilen = [...tafel.tBodies[0].rows].map((r) => namen.map((n) => r.cells[koepfe.indexOf(n)])
            .filter((c) => c.textContent !== '')
            .map((c, k) => ({ name: namen[k], text: c.textContent, geaendert: c.classList.contains('geaendert') })));
          return { bilder, zeilen };
        })()`);
        const fall = `${f.programm} ${f.zeile}`;
        assert.equal(ist.bilder.length, zeilen.length, fall);
        zeilen.forEach((_, i) => {
          const soll = sollZaehler(zeilen, i);
          assert.deepEqual(ist.bilder[i], soll, `${fall} Schritt ${i + 1}`);
          assert.deepEqual(ist.zeilen[i], soll.map((z) => ({
            name: z.name, text: z.wert + (z.vorher === null ? '' : `, vorher ${z.vorher}`), geaendert: z.vorher !== null,
          })), `${fall} Schritt ${i + 1} in der Tabelle`);
        });
      }
    });

    // Before a question the stacks and the counters are those of one state:
    // after the step before, as its row shows them.
    test('before a question, the stacks and counters of the step before', async () => {
      const seite = await neueSeite();
      for (const zeile of ['2-3*4+5', '2*(3+4)-3!']) {
        const zeilen = zeilenVon('direktrech', zeile);
        for (let i = 1; i < zeilen.length; i++) {
          await browser.oeffne(umgebung, seite, adresse('direktrech', zeile) + `&modus=raten&schritt=${i + 1}`);
          const ist = await seite.evaluate(`(() => {
            const bild = document.querySelector('#schritt .vorher-titel + .bild');
            if (!bild) return null;
            return {
              zaehler: (${gezeichneteZaehler.toString()})(bild).map((z) => [z.name, z.wert]),
              stapel: [...bild.querySelectorAll('.stapel')].map((s) =>
                [s.querySelector('.name').textContent, [...s.querySelectorAll('.saeule .inhalt')].map((k) => k.textContent)]),
            };
          })()`);
          if (ist === null) continue;  // no question at this step
          const fall = `direktrech ${zeile} vor Schritt ${i + 1}`;
          const davor = zeilen[i - 1];
          for (const [name, wert] of ist.zaehler) {
            assert.equal(wert, String(davor.zaehler.find((z) => z.name === name)?.wert), `${fall} ${name}`);
          }
          if (davor.zaehler.length === 0) assert.deepEqual(ist.zaehler, [], fall);
          for (const [name, eintraege] of ist.stapel) {
            const zuletzt = zeilen.slice(0, i).reverse().find((z) => z.stapel.some((s) => s.name === name));
            assert.deepEqual(eintraege, zuletzt ? zuletzt.stapel.find((s) => s.name === name).eintraege : [], `${fall} ${name}`);
          }
        }
      }
    });

    // direktrech's -3+4 with the row of its "0 - 3" saying that an operand
    // was missing: od gave only the 3.
    test('an operand a stack could not give is drawn as the 0 it counts as, not as taken', async (t) => {
      const zeilen = zeilenVon('direktrech', '-3+4').map((z) => (z.vorgang === '0 - 3 = -3' ?
        { ...z, regel: 'operand_fehlt', grund: 'es fehlt ein Operand: er zählt als 0' } : z));
      const i = zeilen.findIndex((z) => z.regel === 'operand_fehlt');
      assert.ok(i > 0);
      const ersatz = await ersatzSeite(umgebung.webOrdner, { zeilen: { direktrech: zeilen } });
      t.after(ersatz.ende);
      const seite = await neueSeite();
      await seite.goto(ersatz.url + 'index.html' + adresse('direktrech', '-3+4') + `&schritt=${i + 1}`);
      await seite.waitForSelector('body[data-fertig]');
      const bild = await seite.evaluate(() => [...document.querySelectorAll('#schritt .stapel:not(.noch)')].map((s) => ({
        name: s.querySelector('.name').textContent,
        weg: [...s.querySelectorAll('.weg .inhalt')].map((k) => k.textContent),
        fehlt: [...s.querySelectorAll('.fehlend .kasten.fehlt')].map((k) => k.textContent),
        gesagt: s.querySelector('.fehlend') && s.querySelector('.fehlend').getAttribute('aria-label'),
      })));
      assert.deepEqual(bild, [
        { name: 'od', weg: ['3'], fehlt: ['0fehlt'], gesagt: 'od: ein Operand fehlt, er zählt als 0' },
        { name: 'ot', weg: ['-'], fehlt: [], gesagt: null },
      ]);
      await seite.click('#ansicht');
      const zelle = await seite.evaluate((i) => {
        const tafel = document.querySelector('.alle-schritte');
        const spalte = [...tafel.tHead.rows[0].cells].findIndex((c) => c.textContent.startsWith('od'));
        return tafel.tBodies[0].rows[i].cells[spalte].textContent;
      }, i);
      assert.equal(zelle, '-3 weg: 3 fehlt: 0 (ein Operand fehlt, er zählt als 0)');
    });

    // infrech's ((2+3)*4) where the postfix sequence is turned round: ausdr
    // is emptied into s, and stays drawn, empty, all it held taken off.
    test('a stack that a step empties stays drawn, its entries shown as taken', async (t) => {
      const zeilen = zeilenVon('infrech', '((2+3)*4)').map((z) => (z.regel === 'umdrehen' && !z.stapel.some((a) => a.name === 'ausdr') ?
        { ...z, stapel: [...z.stapel, { name: 'ausdr', eintraege: [], weg: 5 }] } : z));
      const i = zeilen.findIndex((z) => z.regel === 'umdrehen');
      const ersatz = await ersatzSeite(umgebung.webOrdner, { zeilen: { infrech: zeilen } });
      t.after(ersatz.ende);
      const seite = await neueSeite();
      await seite.goto(ersatz.url + 'index.html' + adresse('infrech', '((2+3)*4)') + `&schritt=${i + 1}`);
      await seite.waitForSelector('body[data-fertig]');
      const ausdr = await seite.evaluate(() => {
        const s = [...document.querySelectorAll('#schritt .stapel')].find((e) => e.querySelector('.name').textContent === 'ausdr');
        return s && {
          eintraege: [...s.querySelectorAll('.saeule .inhalt')].map((k) => k.textContent),
          leer: Boolean(s.querySelector('.saeule .leer')),
          weg: [...s.querySelectorAll('.weg .inhalt')].map((k) => k.textContent),
        };
      });
      assert.deepEqual(ausdr, { eintraege: [], leer: true, weg: ['2', '3', '+', '4', '*'] });
      await seite.click('#ansicht');
      const zelle = await seite.evaluate((i) => {
        const tafel = document.querySelector('.alle-schritte');
        const spalte = [...tafel.tHead.rows[0].cells].findIndex((c) => c.textContent.startsWith('ausdr'));
        return tafel.tBodies[0].rows[i].cells[spalte].textContent;
      }, i);
      assert.equal(zelle, 'leer weg: 2 3 + 4 *');
    });

    // The card under the last step (also under the table and on paper) and
    // the side-by-side summary: the caveat beside the value, and the card
    // neither green nor red.
    test('a result that stands on something unused or a warning says so beside it', async () => {
      const seite = await neueSeite();
      const faelleMit = [
        ['infrech', '(2*3+4)', '7', '2 und * wurden nicht verwendet'],
        ['infrech', '((2*(3+4))-3!)', '6', '14 und - wurden nicht verwendet'],
        ['direktrech', '2^3', '3',
          "2 wurde nicht verwendet; '^' kennt direktrech nicht; direktrech warnt: Zahlen 2 statt Operatoren 0 + 1 = 1"],
        // Typed as UTF-8, passed over byte by byte, named as typed.
        ['infrech', '(2+3€)', '5', "'€' kennt infrech nicht"],
        ['direktrech', '2*(3+4)-3!', '8', null],
      ];
      const karte = () => seite.evaluate(() => {
        const k = document.querySelector('#ergebnis > div');
        return {
          klasse: k.className,
          wert: k.querySelector('.wert').textContent,
          vorbehalt: k.querySelector('.vorbehalt-text') && k.querySelector('.vorbehalt-text').textContent,
          sichtbar: k.checkVisibility(),
        };
      });
      for (const [programm, zeile, wert, vorbehalt] of faelleMit) {
        const fall = `${programm} ${zeile}`;
        const soll = { klasse: vorbehalt ? 'vorbehalt' : 'gut', wert, vorbehalt: vorbehalt && vorbehalt + '.', sichtbar: true };
        await browser.oeffne(umgebung, seite, adresse(programm, zeile) + '&schritt=999');
        assert.deepEqual(await karte(), soll, fall);
        await browser.oeffne(umgebung, seite, adresse(programm, zeile) + '&ansicht=alle');
        assert.deepEqual(await karte(), soll, fall + ' in der Tabelle');
        // On paper the card follows the table, its caveat with it.
        if (vorbehalt) assert.ok(gedruckt(await seite.pdf({ format: 'A4' })).includes(vorbehalt + '.'), fall + ' gedruckt');
      }
      await browser.oeffne(umgebung, seite, adresse('infrech,direktrech', '(2*3+4)'));
      const summe = await seite.evaluate(() => [...document.querySelector('.summe tbody').rows].at(-1).cells[1].textContent);
      assert.equal(summe, '72 und * wurden nicht verwendet');
    });

    test('the table of all steps fits a wide screen, and scrolls in its box on a narrow one', async () => {
      const zeilen = [
        ['direktrech', '2*(3+4)-3!'], ['direktrech', '2-3*4+5'], ['funkrech', '((2+3)*(sin(pi/2)))'],
        ['funkrech', '((2+3)*4)'], ['infrech', '(1/0)'], ['infrech', '(2*3+4)'], ['postrech', ''],
      ];
      for (const [breite, passt] of [[1280, true], [390, false]]) {
        const seite = await neueSeite({ width: breite, height: 900 });
        for (const [programm, zeile] of zeilen) {
          await browser.oeffne(umgebung, seite, adresse(programm, zeile) + '&ansicht=alle');
          const m = await seite.evaluate(() => {
            const box = document.getElementById('alle');
            return { box: box.clientWidth, inhalt: box.scrollWidth, seite: document.documentElement.scrollWidth, fenster: innerWidth };
          });
          const fall = `${programm} ${zeile} bei ${breite} px`;
          assert.ok(m.seite <= m.fenster, `${fall}: ${JSON.stringify(m)}`);
          if (passt) assert.ok(m.inhalt <= m.box, `${fall}: ${JSON.stringify(m)}`);
          else assert.ok(m.inhalt > m.box, `${fall}: ${JSON.stringify(m)}`);
        }
      }
    });

    // At every width of its box, each quoted token of a reason stands on
    // one line, in the step's rules and in the table: its characters have
    // one line box. '-' is the one a browser would break after.
    test('a quoted token is never broken across two lines', async () => {
      const seite = await neueSeite();
      const zeilen = zeilenVon('direktrech', '2-3*4+5');
      const i = zeilen.findIndex((z) => z.grund === "'+' darf noch nicht warten: erst wird '-' angewandt");
      assert.ok(i > 0);
      const zerrissen = (selektor, boxSelektor) => seite.evaluate(([selektor, boxSelektor]) => {
        const grund = document.querySelector(selektor);
        const box = grund.closest(boxSelektor);
        const funde = [];
        for (let breite = 100; breite <= 420; breite += 2) {
          box.style.width = box.style.minWidth = box.style.maxWidth = breite + 'px';
          const gehe = document.createTreeWalker(grund, NodeFilter.SHOW_TEXT);
          const text = [];
          for (let n = gehe.nextNode(); n; n = gehe.nextNode()) for (let k = 0; k < n.length; k++) text.push([n, k]);
          const inhalt = text.map(([n, k]) => n.data[k]).join('');
          for (const z of inhalt.matchAll(/'[^'\s]+'/g)) {
            const r = document.createRange();
            const [ende, stelle] = text[z.index + z[0].length - 1];
            r.setStart(...text[z.index]);
            r.setEnd(ende, stelle + 1);
            const zeilen = new Set([...r.getClientRects()].filter((q) => q.width > 0).map((q) => Math.round(q.top)));
            if (zeilen.size > 1) funde.push(`${z[0]} bei ${breite} px`);
          }
        }
        return funde;
      }, [selektor, boxSelektor]);
      await browser.oeffne(umgebung, seite, adresse('direktrech', '2-3*4+5') + `&schritt=${i + 1}`);
      assert.deepEqual(await zerrissen('.regelliste .grund', '.regeln'), []);
      await seite.click('#ansicht');
      assert.deepEqual(await zerrissen('tr.aktuell .grund', 'td'), []);
    });

    // A program's script whose deflated text is cut short: its status line
    // names the damaged file, red, with no page error; the other program
    // of the pair runs, its status green.
    test('a damaged program file is named once, and the other program goes on', async (t) => {
      const ersatz = await ersatzSeite(umgebung.webOrdner);
      t.after(ersatz.ende);
      const datei = path.join(ersatz.ordner, 'direktrech.wasm.js');
      const skript = fs.readFileSync(datei, 'utf8');
      const base64 = /'([^']*)'/.exec(skript)[1];
      fs.writeFileSync(datei, skript.replace(base64, Buffer.from(base64, 'base64').subarray(0, 4000).toString('base64')));
      const { seite, fehler } = await browser.neueSeite(umgebung);
      await seite.goto(ersatz.url + 'index.html' + adresse('direktrech', '2*3'));
      await seite.waitForSelector('body[data-fertig]');
      const status = () => seite.evaluate(() => [...document.querySelectorAll('.status')]
        .filter((s) => s.checkVisibility()).map((s) => [s.textContent, s.className]));
      assert.deepEqual(await status(), [['Nicht gestartet: direktrech.wasm.js ist beschädigt', 'status schlecht']]);
      assert.match(await seite.$eval('#dialog', (e) => e.textContent),
        /^direktrech kann hier nicht laufen: die Datei direktrech\.wasm\.js im Ordner der Seite ist beschädigt \(der Browser meldet: [^)]+\)\./);
      await seite.goto(ersatz.url + 'index.html' + adresse('funkrech,direktrech', '(2*3)'));
      await seite.waitForSelector('body[data-fertig]');
      assert.deepEqual(await status(), [
        ['Exit-Status 0 (normales Ende)', 'status gut'],
        ['Nicht gestartet: direktrech.wasm.js ist beschädigt', 'status schlecht'],
      ]);
      await new Promise((fertig) => setTimeout(fertig, 200));
      assert.deepEqual(fehler, []);
      await seite.close();
    });

    // Green only for a result that stands: a normal end after the
    // program's own message, or a result with a caveat, reads otherwise.
    test('the status line is green after a normal end with a result only', async () => {
      const seite = await neueSeite();
      for (const [programm, zeile, soll] of [
        ['funkrech', '((2+3)*4)', ['Exit-Status 0 (normales Ende)', 'status gut']],
        ['infrech', '(1/0)', ['Exit-Status 0 (normales Ende, aber ohne berechnetes Ergebnis)', 'status ohne']],
        ['infrech', '-3+4', ['Exit-Status 0 (normales Ende, aber ohne berechnetes Ergebnis)', 'status ohne']],
        // It writes "Ergebnis der Berechnung :0", which it did not compute.
        ['direktrech', '', ['Exit-Status 0 (normales Ende, aber ohne berechnetes Ergebnis)', 'status ohne']],
        ['infrech', '(2*3+4)', ['Exit-Status 0 (normales Ende)', 'status vorbehalt']],
        ['funkrech', '(cot(0))', ['Exit-Status 3 (Gleitkommafehler)', 'status schlecht']],
      ]) {
        await browser.oeffne(umgebung, seite, adresse(programm, zeile));
        assert.deepEqual(await seite.$eval('#status', (s) => [s.textContent, s.className]), soll, `${programm} ${zeile}`);
      }
    });

    test('no page logs an error', () => {
      assert.deepEqual(sitzung.fehler.flat(), []);
    });
  });
}
