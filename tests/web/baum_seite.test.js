// The Termbaum on the page, in headless Chromium and Firefox: at a step the
// tree holds what the steps so far made, as the tree of the native rows
// says, its node lit, each root's number on its stack entry; it is an ARIA
// tree walked by the keys without moving the steps; it is in the table,
// while asking only as far as answered, and a line refused for want of a
// bracket offers direktrech and the bracketed form, each one click away.
// axe finds no barrier, and at 390 px only the tree's own box scrolls.
'use strict';
const { describe, test, before } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const browser = require('./browser.js');
const { seitenModul } = require('./seitenmodule.js');

const { nativLauf } = require('./nativ.js');
const bilder = process.env.RECHNER_BILDER_DIR || path.join(browser.wurzel, 'build/web-test');
const { barrieren } = require('./barrieren.js');

// The tree of the native rows, as the page's own module makes it.
async function nativerBaum(programm, zeile) {
  const r = nativLauf(programm, zeile);
  const schritte = r.schritte;
  const { laufModell } = await seitenModul('modell/laufmodell.js');
  const { baum } = await seitenModul('modell/baum/baum.js');
  return baum(laufModell(programm, zeile, { dialog: [], schritte, status: r.status, abbruch: null }));
}

// What the page's step view shows of the tree and the value stack.
const gezeigt = (seite) => seite.evaluate(() => {
  const baum = document.querySelector('#schritt .termbaum [role="tree"]');
  const knoten = baum ? [...baum.querySelectorAll('[role="treeitem"]')] : [];
  const tiefe = (k) => {
    let n = 0;
    for (let e = k; e && e !== baum; e = e.parentElement) if (e.getAttribute('role') === 'group') n++;
    return n + 1;
  };
  const stapel = [...document.querySelectorAll('#schritt figure.stapel')]
    .find((f) => ['st', 'od'].includes((f.querySelector('.name') || {}).textContent));
  return {
    knoten: knoten.map((k) => ({ nr: Number(k.dataset.nr), ebene: Number(k.getAttribute('aria-level')), tiefe: tiefe(k),
      name: k.getAttribute('aria-label'), lit: k.getAttribute('aria-current') === 'step',
      wurzelMarke: (k.querySelector(':scope > .teilbaum') || { dataset: {} }).dataset.marke || null })),
    stapelMarken: stapel ? [...stapel.querySelectorAll('.saeule > li.kasten')].map((li) =>
      (li.querySelector('.teilbaum') || { textContent: '' }).textContent.replace('Teilbaum ', '')) : [],
    schritt: document.getElementById('nummer').textContent,
    breit: document.documentElement.scrollWidth,
    fenster: innerWidth,
  };
});

for (const motor of browser.motoren) {
  describe(motor, () => {
    const sitzung = browser.sitzung(motor, bilder);
    const { neueSeite } = sitzung;
    let umgebung;
    before(() => {
      umgebung = sitzung.umgebung;
    });

    test('at the first, a middle and the last step, at 390 px: the tree of the steps so far', async () => {
      const seite = await neueSeite({ width: 390, height: 844 });
      for (const [programm, zeile] of [['funkrech', '((2+3)*(sin(pi/2)))'], ['direktrech', '-3+4*2!'], ['infrech', '(2*3+4)']]) {
        const b = await nativerBaum(programm, zeile);
        const n = b.stapelBei.length;
        const erster = b.stapelBei.findIndex((x) => x !== null);
        for (const i of [0, erster, Math.floor((erster + n) / 2), n - 1]) {
          await browser.oeffne(umgebung, seite, `?programm=${programm}&zeile=${encodeURIComponent(zeile)}&schritt=${i + 1}`);
          const fall = `${programm} ${zeile} Schritt ${i + 1}`;
          const g = await gezeigt(seite);
          assert.ok(g.breit <= g.fenster, `${fall}: the page pans (${g.breit} > ${g.fenster})`);
          const soll = b.knoten.filter((k) => k.schritt <= i);
          assert.deepEqual(g.knoten.map((k) => k.nr).sort((x, y) => x - y), soll.map((k) => k.nr), fall);
          for (const k of g.knoten) {
            const s = b.knoten[k.nr - 1];
            assert.equal(k.ebene, k.tiefe, fall);
            const wert = s.wert === null ? ', kein Wert' : s.wert === s.token ? '' : ' = ' + s.wert;
            assert.ok(k.name.startsWith(s.token + wert), `${fall}: ${k.name}`);
            assert.equal(k.lit, s.schritt === i || s.ergebnis === i || s.unbenutzt === i || s.fehlerBei === i, `${fall}: ${k.name}`);
          }
          // Each entry of the value stack carries its tree's number, shown on that root.
          const oben = (b.stapelBei[i] || []).filter((k) => b.knoten[k].ergebnis === null || b.knoten[k].ergebnis > i);
          assert.deepEqual(g.stapelMarken, oben.map((k) => String(b.knoten[k].nr)), fall);
          // The legend explains those numbers where there are some.
          assert.equal(await seite.$eval('.legende .zum-baum', (e) => e.checkVisibility()), oben.length > 0, fall);
          assert.deepEqual(g.knoten.filter((k) => k.wurzelMarke).map((k) => k.wurzelMarke).sort(),
            oben.map((k) => String(b.knoten[k].nr)).sort(), fall);
          if (i === 0 || i === n - 1 || i === Math.floor((erster + n) / 2)) assert.deepEqual(await barrieren(seite), [], fall);
        }
      }
      await seite.screenshot({ path: path.join(bilder, `${motor}-termbaum-390.png`), fullPage: true });
    });

    test('the keys walk the tree and leave the steps alone; a token of an order leads to its node', async () => {
      const seite = await neueSeite();
      await browser.oeffne(umgebung, seite, '?programm=direktrech&zeile=2*(3%2B4)-3!&schritt=99');
      const fokus = () => seite.evaluate(() => (document.activeElement.getAttribute('aria-label') || '').split(/[ ,]/)[0]);
      const imTab = await seite.$$eval('#schritt [role="treeitem"][tabindex="0"]', (l) => l.length);
      assert.equal(imTab, 1);
      await seite.focus('#schritt [role="treeitem"][tabindex="0"]');
      const vorher = (await gezeigt(seite)).schritt;
      // The lit node at the last step is the result, the root: - over * and !.
      assert.equal(await fokus(), '-');
      await seite.keyboard.press('ArrowRight');
      assert.equal(await fokus(), '*');
      await seite.keyboard.press('ArrowDown');
      assert.equal(await fokus(), '2');
      await seite.keyboard.press('ArrowLeft');
      assert.equal(await fokus(), '*');
      await seite.keyboard.press('ArrowLeft');
      assert.equal(await seite.evaluate(() => document.activeElement.getAttribute('aria-expanded')), 'false');
      await seite.keyboard.press('ArrowDown');
      assert.equal(await fokus(), '!');
      await seite.keyboard.press('End');
      assert.equal(await fokus(), '3');
      await seite.keyboard.press('Home');
      assert.equal(await fokus(), '-');
      assert.equal((await gezeigt(seite)).schritt, vorher);
      assert.equal(await seite.$$eval('#schritt [role="treeitem"][tabindex="0"]', (l) => l.length), 1);
      // The postorder's token "+" is the node +.
      const plus = await seite.$$('#schritt .ordnungen .reihe:last-child .teil');
      for (const t of plus) if (await t.evaluate((e) => e.textContent) === '+') await t.click();
      assert.equal(await fokus(), '+');
      assert.equal(await seite.$eval('#schritt .ordnungen .reihe:last-child dd', (e) => e.textContent), '[2][3][4]+*[3]!-');
    });

    test('in the table, and while asking only as far as answered', async () => {
      const seite = await neueSeite();
      await browser.oeffne(umgebung, seite, '?programm=funkrech&zeile=((2%2B3)*4)&ansicht=alle');
      assert.equal(await seite.$eval('#alle .termbaum .ordnungen .reihe:last-child dd', (e) => e.textContent), '[2][3]+[4]*');
      const b = await nativerBaum('funkrech', '((2+3)*4)');
      const frage = b.knoten.find((k) => k.token === '+').schritt;  // the step that computes 2 + 3
      await browser.oeffne(umgebung, seite, `?programm=funkrech&zeile=((2%2B3)*4)&modus=raten&schritt=${frage + 1}`);
      const nrn = await seite.$$eval('#schritt [role="treeitem"]', (l) => l.map((k) => Number(k.dataset.nr)));
      assert.deepEqual(nrn.sort(), b.knoten.filter((k) => k.schritt < frage).map((k) => k.nr));
      assert.deepEqual(await barrieren(seite), []);
    });

    // aufgabe=baum at each level: the tree drawn without its orders, the
    // answers the native programs give (the postfix text, direktrech's tree
    // bracketed) score, a wrong one does not; no barrier.
    test('reading a tree in the exercises, graded by the programs', async () => {
      const { zieheAufgabensatz } = await seitenModul('modell/ueben/generator.js');
      const { geklammert } = await seitenModul('modell/baum/baum.js');
      const { laufModell } = await seitenModul('modell/laufmodell.js');
      const seite = await neueSeite({ width: 390, height: 844 });
      for (const niveau of [1, 2, 3]) {
        const aufgabensatz = zieheAufgabensatz(5, 'baum', niveau, 4);
        const abgaben = aufgabensatz.map((a) => {
          const r = nativLauf(a.programm, a.zeile);
          if (a.form === 'postorder') return /Postfix-Notation +: (.*)\n/.exec(r.ausgabe)[1];
          return geklammert(laufModell(a.programm, a.zeile, { dialog: [], schritte: r.schritte, status: r.status, abbruch: null })).text;
        });
        abgaben[0] = abgaben[0].slice(0, -1);
        await browser.oeffne(umgebung, seite, `?modus=ueben&aufgabe=baum&stufe=${niveau}&saat=5&anzahl=4`);
        // The tree stands for the line, which would give the inorder away.
        assert.equal(await seite.$$eval('#ueben-bereich .aufgabe .termbaum', (l) => l.length), 4);
        assert.equal(await seite.$$eval('#ueben-bereich .aufgabe .zeile, #ueben-bereich .ordnungen', (l) => l.length), 0);
        for (const [i, t] of abgaben.entries()) await seite.type(`#aufgabe-${i + 1}-feld`, t);
        // The answer cut short gets a hint first, the others are right.
        await seite.click('#ueben-auswerten');
        await seite.waitForSelector('#aufgabe-1-feld ~ .urteil .tipp');
        assert.match(await seite.$eval('#aufgabe-1-feld ~ .urteil', (e) => e.textContent), /^✗ Noch nicht\..*Tipp: Bis Zeichen \d+ stimmt es\./);
        assert.equal(await seite.$$eval('#ueben-bereich .urteil.richtig', (l) => l.length), 3);
        // Its second try, still cut short (by another character), ends it.
        await seite.$eval('#aufgabe-1-feld', (f) => { f.value = f.value.slice(0, -1); f.dispatchEvent(new Event('input')); });
        await seite.click('#ueben-auswerten');
        assert.equal(await seite.$eval('#ueben-wertung', (e) => e.textContent), '3 von 4 richtig', `Stufe ${niveau}`);
        assert.deepEqual(await barrieren(seite), [], `Stufe ${niveau}`);
      }
    });

    test('a line refused for want of a bracket: direktrech and the bracketed form, one click each', async () => {
      const seite = await neueSeite({ width: 390, height: 844 });
      // The bracketed form comes after the page is drawn, into the place
      // kept for it: from there on nothing moves (Chromium reports the
      // shifts; the page's own while it loads are another matter).
      await seite.evaluateOnNewDocument(() => {
        window.verschoben = 0;
        if (PerformanceObserver.supportedEntryTypes.includes('layout-shift')) {
          new PerformanceObserver((l) => {
            for (const e of l.getEntries()) if (!e.hadRecentInput) window.verschoben += e.value;
          }).observe({ type: 'layout-shift' });
        }
      });
      await browser.oeffne(umgebung, seite, '?programm=infrech&zeile=2*(3%2B4)-3!');
      await seite.evaluate(() => { window.verschoben = 0; });
      await seite.waitForSelector('#dialog-bereich .angebot .geklammert code');
      await new Promise((r) => setTimeout(r, 300));
      const verschoben = await seite.evaluate(() => window.verschoben);
      assert.ok(verschoben <= 0.01, String(verschoben));
      assert.equal(await seite.$eval('#dialog-bereich .angebot .geklammert code', (e) => e.textContent), '((2*(3+4))-(3!))');
      // The place that made the program refuse is lit in the line.
      assert.equal(await seite.$eval('#dialog-bereich .angebot .hilfe-punkte mark', (e) => e.textContent), '2');
      assert.deepEqual(await barrieren(seite), []);
      const fertig = await seite.$eval('body', (e) => e.dataset.fertig);
      await seite.click('#dialog-bereich .angebot .geklammert a');
      await seite.waitForFunction((f) => document.body.dataset.fertig !== f, {}, fertig);
      const suche = new URLSearchParams(new URL(seite.url()).search);
      // The refusing program itself takes the bracketed form.
      assert.equal(suche.get('programm'), 'infrech');
      assert.equal(suche.get('zeile'), '((2*(3+4))-(3!))');
      await seite.click('#letzter');
      assert.equal(await seite.$eval('#ergebnis .wert', (e) => e.textContent), '8');
      await seite.goBack();
      await seite.waitForSelector('#dialog-bereich .angebot a');
      const davor = await seite.$eval('body', (e) => e.dataset.fertig);
      await (await seite.$$('#dialog-bereich .angebot .geklammert a'))[1].click();
      await seite.waitForFunction((f) => document.body.dataset.fertig !== f, {}, davor);
      assert.equal(new URLSearchParams(new URL(seite.url()).search).get('programm'), 'direktrech');
      assert.equal(await seite.$('#dialog-bereich .angebot'), null);
      // A line direktrech reads only in part ('^' passed over) has no
      // bracketed form of its own: none is offered.
      await browser.oeffne(umgebung, seite, '?programm=infrech&zeile=2%5E3');
      assert.match(await seite.$eval('#dialog-bereich .angebot .geklammert', (e) => e.textContent), /lässt sich hieraus nicht ablesen/);
      assert.equal(await seite.$('#dialog-bereich .angebot .geklammert code'), null);
    });
  });
}
