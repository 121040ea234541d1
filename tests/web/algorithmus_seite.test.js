// The panel "Algorithmus" on the page, in headless Chromium and Firefox: a
// link to a run loads none of it, opening it loads its script once and puts
// its form into the address, a link that names it shows it in its first
// frame; at every step of a few lines each form lights what the model
// lights for the row's rule, kept in view in its own box, and a screen
// reader hears it; the Struktogramm is a nested structure; at 390 px only
// the box scrolls; "Selbst rechnen" asks for the part that comes now; a
// lesson's screen points at a part and its handout prints the
// Struktogramm. axe finds no barrier.
'use strict';
const { describe, test, before } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const browser = require('./browser.js');
const { nativLauf } = require('./nativ.js');
const { barrieren } = require('./barrieren.js');
const { seitenModul } = require('./seitenmodule.js');

const bilder = process.env.RECHNER_BILDER_DIR || path.join(browser.wurzel, 'build/web-test');
const formen = ['pseudocode', 'struktogramm', 'quelltext'];

// What the panel of the step view lights: the parts (pseudocode and
// Struktogramm) or the lines (Quelltext), and whether the last lit one is
// within its box.
const lit = (seite) => seite.evaluate(() => {
  const kasten = document.querySelector('#schritt .algorithmus-kasten');
  if (!kasten) return null;
  const an = [...kasten.querySelectorAll('[aria-current]')];
  const zeilen = an.filter((e) => e.closest('ol.zeilen')).map((li) => {
    const ol = li.closest('ol.zeilen');
    return Number(ol.getAttribute('start')) + [...ol.children].indexOf(li);
  });
  const k = kasten.getBoundingClientRect();
  const letzte = an.length ? an[an.length - 1].getBoundingClientRect() : null;
  return {
    teile: [...new Set(an.filter((e) => e.dataset.teil).map((e) => Number(e.dataset.teil)))].sort((a, b) => a - b),
    zeilen,
    inSicht: !letzte || (letzte.top >= k.top - 1 && letzte.bottom <= k.bottom + 1) || letzte.height > k.height,
    ansage: document.getElementById('ansage').textContent,
  };
});

for (const motor of browser.motoren) {
  describe(motor, () => {
    const sitzung = browser.sitzung(motor, bilder);
    const { neueSeite, fehler, anfragen } = sitzung;
    let umgebung;
    before(() => {
      umgebung = sitzung.umgebung;
    });
    const suche = (seite) => seite.evaluate(() => location.search);
    const skripte = (liste) => liste.filter((u) => u.endsWith('/algorithmus.js')).length;

    test('a link loads none of it; opened, its script comes once and its form goes into the address', async () => {
      const seite = await neueSeite();
      await browser.oeffne(umgebung, seite, '?programm=direktrech&zeile=2-3*4%2B5&schritt=12');
      assert.equal(skripte(anfragen.flat()), 0);
      assert.equal(await seite.$eval('#schritt details.algorithmus', (d) => d.open), false);
      await seite.click('#schritt details.algorithmus summary');
      await seite.waitForSelector('#schritt .algorithmus-kasten .pseudocode');
      assert.equal(await suche(seite), '?programm=direktrech&zeile=2-3*4%2B5&schritt=12&algorithmus=pseudocode');
      for (const [k, form] of [[1, 'struktogramm'], [2, 'quelltext']]) {
        await seite.click(`#schritt .algorithmus .formen button:nth-child(${k + 1})`);
        assert.match(await suche(seite), new RegExp(`&algorithmus=${form}$`));
        assert.ok(await seite.$(`#schritt .algorithmus-kasten.form-${form}`), form);
      }
      await seite.click('#weiter');
      assert.equal(await seite.$eval('#schritt details.algorithmus', (d) => d.open), true);
      assert.equal(skripte(anfragen.flat()), 1);
      // Folded again, the address forgets it.
      await seite.click('#schritt details.algorithmus summary');
      await seite.waitForFunction(() => !location.search.includes('algorithmus'));
      assert.equal(await suche(seite), '?programm=direktrech&zeile=2-3*4%2B5&schritt=13');
      // A link that names it shows it in the page's first whole frame.
      const neu = await neueSeite();
      await neu.goto(umgebung.url + 'index.html?programm=funkrech&zeile=((2%2B3)*4)&schritt=7&algorithmus=struktogramm');
      await neu.waitForSelector('body.bereit');
      assert.ok(await neu.$('#schritt .algorithmus-kasten .struktogramm [aria-current]'));
    });

    test('at every step of a line each form lights what its row\'s rule carries out, in view in its box', async () => {
      const { algorithmusVon, licht } = await seitenModul('modell/algorithmus/algorithmen.js');
      const seite = await neueSeite();
      for (const [programm, zeile] of [['postrech', ''], ['infrech', '(2*3+4)'], ['funkrech', '((2+3)*(sin(pi/2)))'], ['direktrech', '2*(3+4)-3!']]) {
        const schritte = nativLauf(programm, zeile).schritte;
        for (const form of formen) {
          await browser.oeffne(umgebung, seite, `?programm=${programm}&zeile=${encodeURIComponent(zeile)}&algorithmus=${form}`);
          for (const [i, roh] of schritte.entries()) {
            if (i > 0) await seite.click('#weiter');
            const wo = `${programm} ${zeile} ${form} Schritt ${i + 1} (${roh.stufe} ${roh.regel})`;
            const l = licht(algorithmusVon(programm, roh.stufe), roh.regel);
            const g = await lit(seite);
            if (form === 'quelltext') assert.deepEqual(g.zeilen, [...l.zeilen], wo);
            else assert.deepEqual(g.teile, [...l.an].sort((a, b) => a - b), wo);
            assert.ok(g.inSicht, wo);
            assert.match(g.ansage, form === 'quelltext' ? /Im Quelltext / : /Im (Pseudocode|Struktogramm): »/, wo);
          }
        }
      }
    });

    test('the Struktogramm is a nested structure; at 390 px only its box scrolls; axe finds nothing', async () => {
      const seite = await neueSeite({ width: 390, height: 844 });
      for (const form of formen) {
        await browser.oeffne(umgebung, seite, `?programm=direktrech&zeile=2*(3%2B4)-3!&schritt=12&algorithmus=${form}`);
        const g = await seite.evaluate(() => {
          const kasten = document.querySelector('#schritt .algorithmus-kasten');
          return {
            breit: document.documentElement.scrollWidth, fenster: innerWidth, tab: kasten.tabIndex, name: kasten.getAttribute('aria-label'),
            gruppen: [...kasten.querySelectorAll('[role="group"]')].map((e) => e.getAttribute('aria-label')),
          };
        });
        assert.ok(g.breit <= g.fenster, `${form}: the page pans (${g.breit} > ${g.fenster})`);
        assert.equal(g.tab, 0);
        assert.match(g.name, /von calc_ausdruck$/);
        if (form === 'struktogramm') {
          for (const name of ['Schleife: solange arg nicht leer', 'Fallauswahl: falls t', "Fall: '('", 'Verzweigung: wenn Ebene = 0', 'ja', 'nein']) {
            assert.ok(g.gruppen.includes(name), `${name}: ${g.gruppen}`);
          }
          assert.ok(await seite.$eval('#schritt .algorithmus-kasten', (k) => k.scrollWidth > k.clientWidth));
        }
        assert.deepEqual(await barrieren(seite), [], form);
        await seite.screenshot({ path: path.join(bilder, `algorithmus-${form}-390-${motor}.png`), fullPage: true });
      }
      // Two programs side by side, each pane with its own panel; the
      // compact view folds it.
      const breit = await neueSeite({ width: 1280, height: 900 });
      await browser.oeffne(umgebung, breit, '?programm=funkrech,direktrech&zeile=((2%2B3)*4)&schritt=15&algorithmus=struktogramm');
      assert.equal(await breit.$$eval('#paar .algorithmus-kasten', (k) => k.length), 2);
      assert.deepEqual(await barrieren(breit), []);
      await breit.screenshot({ path: path.join(bilder, `algorithmus-paar-${motor}.png`), fullPage: true });
      await browser.oeffne(umgebung, breit, '?programm=funkrech&zeile=((2%2B3)*4)&schritt=15&ansicht=kompakt');
      assert.equal(await breit.$eval('#schritt .gefaltet details.algorithmus', (d) => d.open), false);
      await browser.oeffne(umgebung, breit, '?programm=direktrech&zeile=2*(3%2B4)-3!&schritt=12&algorithmus=quelltext');
      await breit.screenshot({ path: path.join(bilder, `algorithmus-quelltext-${motor}.png`), fullPage: true });
    });

    test('Selbst rechnen asks for the part of the algorithm that comes now', async () => {
      const { teileZurWahl } = await seitenModul('modell/algorithmus/algorithmen.js');
      const namen = { st: 'st', od: 'od', ot: 'ot', op: 'op', ausdr: 'ausdr', s: 's', arg: 'arg', Ebene: 'Ebene', wartend: 'wartend' };
      const seite = await neueSeite();
      const zeile = '((2+3)*4)';
      const schritte = nativLauf('infrech', zeile).schritte;
      await browser.oeffne(umgebung, seite, `?programm=infrech&zeile=${encodeURIComponent(zeile)}&modus=raten&algorithmus=pseudocode`);
      let gefragt = 0;
      for (;;) {
        const titel = await seite.$eval('#frage-titel', (h) => h.textContent).catch(() => null);
        const nummer = Number(/Schritt ([0-9]+)/.exec(await seite.$eval('#nummer', (e) => e.textContent))[1]);
        if (titel === 'Welcher Teil des Algorithmus kommt jetzt?') {
          const roh = schritte[nummer - 1];
          const richtig = teileZurWahl('infrech', roh.stufe, namen).filter((t) => t.regeln.includes(roh.regel)).map((t) => `»${t.text}«`);
          // The panel shows the stage asked about, nothing lit.
          assert.equal(await seite.$$eval('#schritt .algorithmus-kasten [aria-current]', (e) => e.length), 0);
          const titel = await seite.$$eval('.frage .antworten button:not(.aufloesen)', (b) => b.map((e) => e.getAttribute('title')));
          const k = titel.findIndex((t) => richtig.includes(t));
          assert.ok(k >= 0, `Schritt ${nummer}: ${titel}`);
          await seite.click(`.frage .antworten button:nth-of-type(${k + 1})`);
          assert.match(await seite.$eval('.urteil', (u) => u.textContent), /^✓ Richtig/, `Schritt ${nummer}`);
          gefragt++;
        } else if (titel) {
          await seite.click('.frage .aufloesen');
        }
        if (await seite.$eval('#weiter', (b) => b.disabled)) break;
        await seite.click('#weiter');
      }
      assert.ok(gefragt > 0);
      assert.deepEqual(await barrieren(seite), []);
    });

    test('a lesson\'s screen points at a part, and its handout prints the Struktogramm', async () => {
      const seite = await neueSeite();
      await browser.oeffne(umgebung, seite, '?lektion=3&bildschirm=4');
      // It opens in the form chosen last (the progress keeps it).
      await seite.waitForSelector('#schritt .algorithmus-kasten');
      await seite.click('#schritt .algorithmus .formen button:nth-child(2)');
      await seite.waitForSelector('#schritt .algorithmus-kasten .gezeigt');
      const g = await seite.evaluate(() => ({
        gezeigt: document.querySelector('#schritt .gezeigt').getAttribute('aria-current'),
        text: document.querySelector('.lektion-zeiger').textContent,
      }));
      assert.equal(g.gezeigt, 'true');
      assert.match(g.text, /nimm x von op und schreibe x in die Ausgabe/);
      assert.deepEqual(await barrieren(seite), []);
      await seite.emulateMediaType('print').catch(() => {});
      await seite.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
      await seite.waitForSelector('.handzettel .struktogramm');
      const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'rechner-struktogramm-'));
      try {
        const pdf = path.join(ordner, 'zettel.pdf');
        fs.writeFileSync(pdf, await seite.pdf({ format: 'A4', printBackground: true }));
        // Firefox's PDF sets fi as one ligature.
        const gedruckt = spawnSync('pdftotext', [pdf, '-']).stdout.toString().normalize('NFKC').replace(/\s+/g, ' ');
        assert.match(gedruckt, /Struktogramm: Umwandlung in Postfix-Form cnv_ausdruck \(infrech\)/);
        for (const teil of ['für jedes Zeichen c von i', 'lege den Operator auf op: er wartet', 'übergehe das Wort: infrech kennt keine']) {
          assert.ok(gedruckt.includes(teil), teil);
        }
      } finally {
        fs.rmSync(ordner, { recursive: true, force: true });
      }
      assert.deepEqual(fehler.flat(), []);
    });
  });
}
