// What the page loads: a link the programs it runs and nothing of the
// others, until a run needs one (another program in the form, two side by
// side, a lesson's screen, a set of exercises), each once; served and
// opened from disk. The page asks for a file by adding its element, so
// that is what a tab notes, from before the page's first byte: Firefox
// reports no request of a page from disk. Served, the server's log must
// say the same.
'use strict';
const { describe, test, before } = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const browser = require('./browser.js');
const { seitenModul } = require('./seitenmodule.js');

const bilder = process.env.RECHNER_BILDER_DIR || path.join(browser.wurzel, 'build/web-test');

// The files that no link loads unless it needs them.
const nachgeladen = (datei) => /\.wasm\.js$|^(lektionen|lernplattform|ueben|lehrkraft|algorithmus|hilfe|kompakt|glossar|raten)\.js$/.test(datei);

// Runs in the page before its own scripts: the name of every file it adds
// an element for.
function beobachte() {
  window.rechnerDateien = [];
  window.rechnerVorDemBild = [];
  new MutationObserver((liste) => {
    for (const m of liste) {
      for (const n of m.addedNodes) {
        const ziel = n.nodeName === 'SCRIPT' ? n.src : n.nodeName === 'LINK' ? n.href : '';
        if (!ziel) continue;
        const datei = new URL(ziel).pathname.replace(/^.*\//, '');
        window.rechnerDateien.push(datei);
        if (!document.body || !document.body.classList.contains('bereit')) window.rechnerVorDemBild.push(datei);
      }
    }
  }).observe(document, { childList: true, subtree: true });
}

const wasm = (...programme) => programme.map((p) => p + '.wasm.js');

for (const motor of browser.motoren) {
  describe(motor, () => {
    const sitzung = browser.sitzung(motor, bilder);
    let umgebung;
    const herkuenfte = {};
    before(() => {
      umgebung = sitzung.umgebung;
      herkuenfte['vom Server'] = umgebung.url + 'index.html';
      herkuenfte['von der Platte'] = 'file://' + path.join(umgebung.webOrdner, 'index.html');
    });

    // A tab that notes the files its page adds.
    async function tab() {
      const seite = await sitzung.neueSeite();
      await seite.evaluateOnNewDocument(beobachte);
      return seite;
    }

    // The files of those a link need not load that the page asked for so
    // far, sorted; served, the server's log since vorher agrees.
    async function geladen(seite, wo, vorher) {
      const dateien = (await seite.evaluate(() => window.rechnerDateien)).filter(nachgeladen).sort();
      if (wo === 'vom Server') {
        const log = umgebung.anfragen.slice(vorher).map((a) => a.replace(/^\//, '')).filter(nachgeladen).sort();
        assert.deepEqual(log, dateien, 'das Protokoll des Servers');
      }
      return dateien;
    }

    // Opens the link and waits for what it shows: a run or a set, or else
    // the page shown.
    async function oeffne(seite, wo, suche) {
      const vorher = umgebung.anfragen.length;
      await seite.goto(herkuenfte[wo] + suche);
      await seite.waitForSelector(/programm=|lektion=|modus=/.test(suche) ? 'body[data-fertig]' : 'body.bereit');
      return vorher;
    }

    // What each link loads before its first frame, and what after it
    // (the panel's script for a lesson's handout, where its screen shows no
    // panel): a link to a run none of the scripts of lessons, exercises,
    // teachers, the panel, the help, "Selbst rechnen" (but where it asks:
    // with &modus=raten, a lesson's "Jetzt du") or the frame's style.
    test("a link loads the programs it runs and no other program's file, nor a script it does not show", async (t) => {
      const { zieheAufgabensatz } = await seitenModul('modell/ueben/generator.js');
      const mischung = [...new Set(zieheAufgabensatz(4711, '', 2, 10).map((a) => a.programm))];
      const uebenFuer = (...programme) => [...wasm(...programme), 'lehrkraft.js', 'ueben.js'].sort();
      const links = [
        ['', []],
        ['?programm=postrech', wasm('postrech')],
        ['?programm=infrech&zeile=((2%2B3)*4)', wasm('infrech')],
        ['?programm=funkrech&zeile=((2%2B3)*(sin(pi%2F2)))', wasm('funkrech')],
        ['?programm=direktrech&zeile=2*(3%2B4)-3!', wasm('direktrech')],
        ['?programm=funkrech,direktrech&zeile=((2%2B3)*4)', wasm('direktrech', 'funkrech')],
        ['?programm=direktrech&zeile=2*(3%2B4)-3!&modus=raten', [...wasm('direktrech'), 'raten.js']],
        ['?programm=direktrech&zeile=2*(3%2B4)-3!&ansicht=kompakt', ['direktrech.wasm.js', 'kompakt.js']],
        ['?programm=direktrech&zeile=2*(3%2B4)-3!&algorithmus=pseudocode', ['algorithmus.js', ...wasm('direktrech')]],
        ['?programm=direktrech&zeile=2*(3%2B4', ['direktrech.wasm.js', 'hilfe.js']],
        ['?lektion=6', [...wasm('direktrech', 'funkrech'), 'lektionen.js'], ['algorithmus.js']],
        ['?lektion=2&bildschirm=2', ['algorithmus.js', 'lektionen.js', ...wasm('postrech')], wasm('infrech')],
        ['?lektion=1&bildschirm=5', [...wasm('infrech'), 'lektionen.js', 'raten.js']],
        ['?glossar', ['glossar.js', 'lektionen.js']],
        ['?modus=ueben&aufgabe=postfix&stufe=1&saat=1', uebenFuer('infrech')],
        ['?modus=ueben&stufe=2&saat=4711', uebenFuer(...mischung)],
        ['?modus=ueben&stufe=1&saat=4711&fest=1', [...wasm(...new Set(zieheAufgabensatz(4711, '', 1, 10).map((a) => a.programm))), 'ueben.js'].sort()],
      ];
      for (const wo of Object.keys(herkuenfte)) {
        await t.test(wo, async () => {
          for (const [suche, soll, danach = []] of links) {
            const seite = await tab();
            const vorher = await oeffne(seite, wo, suche);
            const vorDemBild = (await seite.evaluate(() => window.rechnerVorDemBild)).filter(nachgeladen).sort();
            assert.deepEqual(vorDemBild, soll, suche || 'ohne Lauf');
            for (const d of danach) await seite.waitForFunction((x) => window.rechnerDateien.includes(x), {}, d);
            assert.deepEqual(await geladen(seite, wo, vorher), [...soll, ...danach].sort(), suche || 'ohne Lauf');
            await seite.close();
          }
        });
      }
    });

    // Each program once, when a run first needs it (or is chosen for one):
    // another program in the form, one beside it, a lesson's screen that
    // runs another; "Selbst rechnen"'s script with its button, once.
    test('choosing another program, two side by side or a lesson loads what each needs, once', async (t) => {
      for (const wo of Object.keys(herkuenfte)) {
        await t.test(wo, async () => {
          const seite = await tab();
          const vorher = await oeffne(seite, wo, '?programm=direktrech&zeile=2*(3%2B4)-3!');
          const rechne = async (nr) => {
            await seite.click('#rechnen');
            await seite.waitForFunction((n) => document.body.dataset.fertig === String(n), {}, nr);
          };
          // A program chosen in the form is asked for at once, before its run.
          const gewaehlt = (datei) => seite.waitForFunction((d) => window.rechnerDateien.includes(d), {}, datei);
          await seite.click('input[value="funkrech"]');
          await gewaehlt('funkrech.wasm.js');
          await seite.$eval('#zeile', (e) => { e.value = ''; });
          await seite.type('#zeile', '((2+3)*4)');
          await rechne(2);
          assert.deepEqual(await geladen(seite, wo, vorher), wasm('direktrech', 'funkrech'));
          await seite.select('#zweites', 'infrech');
          await gewaehlt('infrech.wasm.js');
          await rechne(3);
          assert.deepEqual(await geladen(seite, wo, vorher), wasm('direktrech', 'funkrech', 'infrech'));
          await seite.click('input[value="direktrech"]');
          await seite.select('#zweites', 'funkrech');
          await rechne(4);
          assert.deepEqual(await geladen(seite, wo, vorher), wasm('direktrech', 'funkrech', 'infrech'));
          await seite.select('#zweites', '');
          await rechne(5);
          for (let mal = 0; mal < 3; mal++) {
            await seite.click('#raten');
            await seite.waitForFunction((an) => document.getElementById('raten').getAttribute('aria-pressed') === String(an), {}, mal % 2 === 0);
          }
          assert.equal(await seite.$eval('#treffer', (e) => e.hidden), false, 'the tally, once the script is there');
          assert.deepEqual(await geladen(seite, wo, vorher), [...wasm('direktrech', 'funkrech', 'infrech'), 'raten.js'].sort());
          await seite.close();

          // Lesson 7 runs direktrech up to its third screen, funkrech on its
          // fourth: the first frame needs direktrech alone, and the handout,
          // which prints every screen, funkrech and its Struktogramm (the
          // panel's script) after it.
          const lektion = await tab();
          const anfang = await oeffne(lektion, wo, '?lektion=7&bildschirm=3');
          const vorDemBild = (await lektion.evaluate(() => window.rechnerVorDemBild)).filter(nachgeladen).sort();
          assert.deepEqual(vorDemBild, [...wasm('direktrech'), 'lektionen.js']);
          await lektion.waitForFunction(() => ['funkrech.wasm.js', 'algorithmus.js'].every((d) => window.rechnerDateien.includes(d)));
          const handzettel = ['algorithmus.js', ...wasm('direktrech', 'funkrech'), 'lektionen.js'];
          assert.deepEqual(await geladen(lektion, wo, anfang), handzettel);
          const fertig = await lektion.$eval('body', (b) => Number(b.dataset.fertig));
          await lektion.click('.lektion-weiter');
          await lektion.waitForFunction((n) => Number(document.body.dataset.fertig) > n, {}, fertig);
          assert.deepEqual(await geladen(lektion, wo, anfang), handzettel);
          await lektion.close();
        });
      }
    });

    // A program that takes its time to come: the form keeps what is typed
    // meanwhile, nothing moves until the run comes, as asked for.
    test('while a program loads, the form keeps what is typed and nothing moves', async () => {
      const seite = await tab();
      await oeffne(seite, 'vom Server', '?programm=direktrech&zeile=2*(3%2B4)-3!');
      await seite.setRequestInterception(true);
      seite.on('request', (r) => {
        if (r.url().endsWith('/funkrech.wasm.js')) setTimeout(() => r.continue(), 500);
        else r.continue();
      });
      const boxen = () => seite.evaluate(() => ['eingabe', 'dialog-bereich', 'schritte-bereich'].map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [id, Math.round(r.x), Math.round(r.y), Math.round(r.width)];
      }));
      const vorher = await boxen();
      await seite.click('input[value="funkrech"]');
      await seite.$eval('#zeile', (e) => { e.value = ''; });
      await seite.type('#zeile', '((2+3)*4)');
      await seite.keyboard.press('Enter');
      await seite.type('#zeile', '-1');
      assert.equal(await seite.$eval('body', (b) => b.dataset.fertig), '1', 'the run came before its program');
      assert.deepEqual(await boxen(), vorher);
      await seite.waitForFunction(() => document.body.dataset.fertig === '2');
      assert.equal(await seite.$eval('#zeile', (e) => e.value), '((2+3)*4)-1');
      assert.match(await seite.$eval('#dialog', (e) => e.textContent), /\[2\]\[3\]\+\[4\]\*/);
      // The new run is drawn as any other: the form above it stays.
      assert.deepEqual((await boxen())[0], vorher[0]);
      await seite.close();
    });

    test('no page had an error', () => {
      assert.deepEqual(sitzung.fehler.flat(), []);
    });
  });
}
