// The exercises: the sets the seed makes, checked against the native
// programs of build/release without a browser (every line is accepted by
// its program, or refused where the task is about a refusal, and every
// solution is what the program writes), then the page's exercise mode in
// each engine.
'use strict';
const { describe, test, before } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const path = require('path');

const wurzel = path.resolve(__dirname, '../..');
const nativ = process.env.RECHNER_NATIV_DIR || path.join(wurzel, 'build/release');
const { seitenModul: modul } = require('./seitenmodule.js');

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
  const { zieheAufgabensatz } = await modul('modell/ueben/generator.js');
  const { arten, niveaus } = await modul('modell/ueben/einstellungen.js');
  const { loesung, richtig } = await modul('modell/ueben/loesung.js');
  for (const niveau of niveaus) {
    for (const art of arten) {
      let abgelehnt = 0;
      for (let saat = 0; saat < 200; saat++) {
        const [a] = zieheAufgabensatz(saat, art, niveau, 1);
        const wo = `${art} Stufe ${niveau} Saat ${saat}: ${a.programm} ${a.zeile}`;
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
        if (art === 'baum' && a.form === 'postorder') assert.ok(l.postfix, wo);
        if (art === 'baum' && a.form === 'inorder') {
          // The bracketed tree is a line funkrech computes to direktrech's result.
          const f = nativLauf('funkrech', l.geklammert);
          assert.equal(nativerWert(f.ausgabe, 'Ergebnis der Berechnung'), ergebnis, `${wo} → ${l.geklammert}`);
        }
        if (a.ablehnung) assert.ok(l.meldung.length > 0, wo);
        // On the stack: the token asked after is one of the sequence's, and
        // something lies on st there that is not yet the result alone.
        if (art === 'stapel') {
          assert.ok(l.token !== null && l.postfix.includes(l.token), wo);
          assert.ok(l.stapel.length > 0, wo);
          assert.ok(richtig(a, l, l.stapel.join(' ')), wo);
        }
        if (art === 'folge') assert.ok(richtig(a, l, ergebnis), wo);
        // Every direktrech result asked for is its line's exact value as
        // single precision gives it, and says so where its digits differ.
        if (a.programm === 'direktrech' && ergebnis !== null && art !== 'baum') {
          assert.ok(Array.isArray(l.genau), wo + ' ' + ergebnis);
          if (l.abweichung) assert.ok(l.abweichung.ungenau !== null, wo);
        }
        if (art === 'entscheidung') {
          // One decision per operator the line has, each with its reason.
          const operatoren = a.zeile.replace(/[0-9.()]/g, '').length;
          assert.equal(l.entscheidungen.length, operatoren, wo);
          for (const e of l.entscheidungen) assert.match(e.grund, /darf/, wo);
          for (const e of l.entscheidungen) assert.equal(e.zuerst.length > 0, !e.wartet || false, wo);
        }
      }
      // The refusals come up at level 3, and only in the results.
      assert.equal(abgelehnt > 0, niveau === 3 && art === 'ergebnis', `${art} Stufe ${niveau}`);
    }
  }
});

test('a seed fixes the set; levels, kinds and counts are kept', async () => {
  const { zieheAufgabensatz } = await modul('modell/ueben/generator.js');
  // Level 3's results are direktrech's traps, funkrech's functions and
  // the lines a program refuses, each in a share of a set.
  const drei = zieheAufgabensatz(7, 'ergebnis', 3, 30);
  const anteil = (f) => drei.filter(f).length;
  assert.ok(anteil((a) => a.programm === 'funkrech' && !a.ablehnung) >= 5, 'funkrech');
  assert.ok(anteil((a) => a.ablehnung) >= 4, 'abgelehnt');
  assert.ok(anteil((a) => a.programm === 'direktrech' && !a.ablehnung) >= 10, 'direktrech');
  assert.deepEqual(zieheAufgabensatz(4711, '', 2, 30), zieheAufgabensatz(4711, '', 2, 30));
  assert.notDeepEqual(zieheAufgabensatz(4711, '', 2, 30), zieheAufgabensatz(4712, '', 2, 30));
  // The first tasks of a longer set are those of a shorter one.
  assert.deepEqual(zieheAufgabensatz(9, '', 1, 30).slice(0, 10), zieheAufgabensatz(9, '', 1, 10));
  const mix = zieheAufgabensatz(1, '', 3, 30);
  assert.deepEqual(new Set(mix.map((a) => a.art)), new Set(['postfix', 'ergebnis', 'entscheidung', 'baum', 'stapel', 'folge']));
  // Level 1: two or three operators, numbers 0 to 9, no brackets but the
  // ones the postfix task needs.
  for (const a of zieheAufgabensatz(5, 'ergebnis', 1, 30)) assert.match(a.zeile, /^[0-9]([-+*/][0-9]){2,3}$/);
  // A fixed seed's first line, so that a change of the generator that
  // would give a class another set than its link promised is seen.
  assert.deepEqual(zieheAufgabensatz(1, 'postfix', 1, 2).map((a) => a.zeile), ['(((0+4)-7)-2)', '(0-(6*7))']);
  // Level 2 brings factorials and decimals into the postfix forms too.
  assert.deepEqual(zieheAufgabensatz(2, 'postfix', 2, 3).map((a) => a.zeile),
    ['((((3-7)-(0!))+3.8)*6)', '((5.2+0)+(1/4))', '((7.3-(1!))*(4/7))']);
});

// No expression twice in a set, across kinds: a tree never stands for the
// line of another task, nor a line for another's bracketed form. Over many
// seeds at every level, kind and size (a shorter set is the start of a
// longer one, so the longest holds them all).
test('no line twice in a set, over many seeds at every level and kind', async () => {
  const { zieheAufgabensatz } = await modul('modell/ueben/generator.js');
  const { arten, niveaus, hoechstens } = await modul('modell/ueben/einstellungen.js');
  const gezeigt = (a) => a.zeile.replace(/[()]/g, '');
  for (const niveau of niveaus) {
    for (const art of ['', ...arten]) {
      for (let saat = 1; saat <= 2000; saat++) {
        const satz = zieheAufgabensatz(saat, art, niveau, hoechstens);
        assert.equal(new Set(satz.map(gezeigt)).size, hoechstens, `${art || 'gemischt'} Stufe ${niveau} Saat ${saat}`);
        assert.deepEqual(zieheAufgabensatz(saat, art, niveau, saat % hoechstens + 1), satz.slice(0, saat % hoechstens + 1));
      }
    }
  }
  // The set of the issue that asked for it: task 8 showed task 4's line as
  // a tree.
  const satz = zieheAufgabensatz(1816, '', 3, 10);
  assert.equal(satz.filter((a) => gezeigt(a) === '6*5-7/5*7').length, 1);
});

// A learner's own tasks: the seed from the set's and the learner's id, the
// same in every engine and here (these figures are what the browsers give,
// in lernplattform.test.js), within the seeds an address takes.
test('tasks of one\'s own: a stable seed for each id', async () => {
  const { eigeneSaat, satzSaat } = await modul('modell/ueben/person.js');
  const { groessteSaat } = await modul('modell/ueben/einstellungen.js');
  assert.deepEqual([eigeneSaat(4711, 'l-1'), eigeneSaat(4711, 'l-2'), eigeneSaat(4711, 'Jörg')], [906650912, 923428531, 704990844]);
  const saaten = new Set();
  for (let i = 0; i < 5000; i++) {
    const s = eigeneSaat(i % 7, `person-${i}`);
    assert.ok(Number.isInteger(s) && s >= 1 && s <= groessteSaat, String(s));
    saaten.add(s);
  }
  assert.ok(saaten.size > 4990);
  assert.equal(satzSaat({ saat: 5, person: null }), 5);
  assert.equal(satzSaat({ saat: 4711, person: 'l-1' }), 906650912);
});

// The lines where the program's float strays from the exact value: the
// solution names both and why, and the exact value counts right to any
// number of places, as the program's digits do.
test('a result that single precision sets apart from the exact value: both count, and the solution says why', async () => {
  const { zieheAufgabensatz } = await modul('modell/ueben/generator.js');
  const { loesung, richtig } = await modul('modell/ueben/loesung.js');
  const aufgabensatz = zieheAufgabensatz(4711, 'ergebnis', 2, 10).map((a) => ({ ...a, loesung: loesung(a, nativLauf(a.programm, a.zeile)) }));
  const [erste, zweite] = aufgabensatz;
  assert.deepEqual([erste.zeile, erste.loesung.ergebnis, zweite.zeile, zweite.loesung.ergebnis],
    ['2/3-(3.1*3!)', '-17.933332', '8/5*(5+6-4!)', '-20.800001']);
  assert.deepEqual(erste.loesung.abweichung, { genau: '-17,93333333…', ungenau: '3,1' });
  assert.deepEqual(zweite.loesung.abweichung, { genau: '-20,8', ungenau: '1,6' });
  // Where only the result is one a float cannot hold, it is the number named.
  const drittel = { art: 'ergebnis', programm: 'direktrech', zeile: '8*8/3', niveau: 1 };
  assert.deepEqual(loesung(drittel, nativLauf('direktrech', '8*8/3')).abweichung, { genau: '21,33333333…', ungenau: '21,33333333…' });
  // A negative one too, as task 13 of this link holds it: the result, not
  // its magnitude, is what a float cannot hold.
  const [, dreizehn] = [zieheAufgabensatz(329, 'ergebnis', 2, 13).slice(-1)].flat().map((a) => [a, loesung(a, nativLauf(a.programm, a.zeile))])[0];
  assert.deepEqual(dreizehn.abweichung, { genau: '-76,66666666…', ungenau: '-76,66666666…' });
  const faelle = [
    [erste, ['-17.933332', '-17.933333', '-17,9333333333', '-17.93', '-17.9'], ['-17.933334', '-17.94', '-18', '-17.933331']],
    [zweite, ['-20.800001', '-20.8', '-20.800000', '-20,80000000'], ['-20.800002', '-20.81', '-21']],
  ];
  // A difference that cancellation makes large, and a factorial of a
  // computed value: the roundings on the way, bounded one by one, still
  // account for them.
  for (const zeile of ['9*9*(7.3-0-8.4)', '6+(3*1)!']) {
    const a = { art: 'ergebnis', programm: 'direktrech', zeile };
    faelle.push([{ ...a, loesung: loesung(a, nativLauf(a.programm, a.zeile)) },
      zeile.includes('!') ? ['12', '12.0'] : ['-89.099953', '-89.1', '-89,10'], ['-89.2', '13']]);
  }
  for (const [a, recht, falsch] of faelle) {
    for (const antwort of recht) assert.ok(richtig(a, a.loesung, antwort), `${a.zeile}: ${antwort}`);
    for (const antwort of falsch) assert.ok(!richtig(a, a.loesung, antwort), `${a.zeile}: ${antwort}`);
  }
  // The exact value in the program's own format, to tell whether its
  // digits are the exact value's: six places, or seven digits beyond.
  const { ausText, imProgrammFormat } = await modul('modell/ueben/genau.js');
  for (const [wert, geschrieben] of [['2075', '2075'], ['0.5', '0.5'], ['-2.5', '-2.5'], ['1234567', '1234567'],
    ['12345678', '12345678'], ['16777216', '1.677722e+07'], ['100000000', '1e+08'], ['0.000123', '0.000123'],
    ['0.0001', '0.0001'], ['0.00009999995', '9.999995e-05'], ['0.6666665', '0.666667'], ['9.9999995e-05', '1e-04'], ['0', '0']]) {
    assert.equal(imProgrammFormat(ausText(wert)), geschrieben, wert);
  }
  assert.equal(imProgrammFormat([1n, 3n]), '0.333333');
  // Where the digits are the exact value's, nothing is said beside them.
  assert.deepEqual(aufgabensatz.filter((a) => a.loesung.abweichung).map((a) => a.zeile), ['2/3-(3.1*3!)', '8/5*(5+6-4!)', '7.8*(7+(7-2))']);
});

// The page: what a learner, a teacher and a course page get from a link.
const browser = require('./browser.js');
const { ersatzSeite } = require('./ersatz.js');
const fs = require('fs');
const os = require('os');
const bilder = process.env.RECHNER_BILDER_DIR || path.join(wurzel, 'build/web-test');
const { barrieren } = require('./barrieren.js');

// The tasks of a set with their solutions from the native programs.
async function nativerAufgabensatz(saat, art, niveau, anzahl) {
  const { zieheAufgabensatz } = await modul('modell/ueben/generator.js');
  const { loesung } = await modul('modell/ueben/loesung.js');
  return zieheAufgabensatz(saat, art, niveau, anzahl).map((a) => ({ ...a, loesung: loesung(a, nativLauf(a.programm, a.zeile)) }));
}

// The right answer to a task, as a learner types or chooses it.
const richtigeAntwort = (a) => (a.art === 'postfix' ? a.loesung.postfix
  : a.art === 'baum' ? (a.form === 'inorder' ? a.loesung.geklammert : a.loesung.postfix)
  : a.art === 'ergebnis' ? (a.loesung.ergebnis === null ? 'Fehler' : a.loesung.ergebnis)
  : a.art === 'folge' ? a.loesung.ergebnis
  : a.art === 'stapel' ? a.loesung.stapel.join(' ')
    : a.loesung.entscheidungen.map((e) => (e.wartet ? 'wartet' : 'zuerst')));

// Types text at the end of a field's answer, as a learner mends it (in
// a page, or in a frame with its page's keyboard).
async function ergaenze(ort, feld, text, tasten = ort.keyboard) {
  await ort.focus(feld);
  await tasten.press('End');
  await tasten.type(text);
}

// Types or chooses the answers in the page, one per task.
async function beantworte(seite, abgaben) {
  for (const [i, antwort] of abgaben.entries()) {
    if (Array.isArray(antwort)) {
      for (const [n, wert] of antwort.entries()) await seite.click(`input[name="aufgabe-${i + 1}-${n}"][value="${wert}"]`);
    } else {
      await seite.type(`#aufgabe-${i + 1}-feld`, antwort);
    }
  }
}

for (const motor of browser.motoren) {
  describe(motor, () => {
    const sitzung = browser.sitzung(motor, bilder);
    const { neueSeite, fehler: alleFehler } = sitzung;
    let umgebung;
    before(() => {
      umgebung = sitzung.umgebung;
    });
    const suche = (seite) => seite.evaluate(() => location.search);

    // The solution sheet of 30 tasks at each level: the same lines as the
    // generator makes outside a browser, and the native programs' answers.
    test('a seed gives the same tasks, and the solution sheet what the native programs write', async () => {
      const seite = await neueSeite();
      for (const niveau of [1, 2, 3]) {
        const soll = await nativerAufgabensatz(77, '', niveau, 30);
        await browser.oeffne(umgebung, seite, `?modus=ueben&stufe=${niveau}&saat=77&anzahl=30&ansicht=blatt`);
        // Each solution without the reasons given beside the decisions.
        const loesungen = await seite.$$eval('.loesungsblatt ol.aufgaben > li', (l) => l.map((e) => {
          const kopie = e.cloneNode(true);
          for (const k of kopie.querySelectorAll('.klein, .punkte')) k.remove();
          return kopie.textContent.trim();
        }));
        assert.equal(loesungen.length, 30);
        soll.forEach((a, i) => {
          const l = a.loesung;
          // The number a float cannot hold may be the exact result itself.
          const ungenau = l.abweichung && (l.abweichung.ungenau === l.abweichung.genau ? 'das genaue Ergebnis' : l.abweichung.ungenau);
          const genauigkeit = l.abweichung ? ` (genau: ${l.abweichung.genau}; einfache Genauigkeit: ` +
            `${ungenau} ist als float nicht genau darstellbar)` : '';
          const text = a.art === 'postfix' ? l.postfix : a.art === 'baum' ?
            (a.form === 'inorder' ? `${l.geklammert} (direktrech rechnet ${l.ergebnis})` : l.postfix)
            : a.art === 'ergebnis' ? (l.ergebnis ?? l.meldung) + genauigkeit
            : l.entscheidungen.map((e) => `„${e.zeichen}“ an Stelle ${e.stelle + 1}: ` +
              (e.wartet ? 'wartet gleich auf ot' : `zuerst wird oben auf ot gerechnet (${e.zuerst.join(', ')})`)).join('');
          assert.ok(loesungen[i].startsWith(`${a.zeile}  → `), `${niveau}/${i}: ${loesungen[i]}`);
          assert.ok(loesungen[i].endsWith(text), `${niveau}/${i}: ${loesungen[i]} ≠ ${text}`);
          assert.doesNotMatch(loesungen[i], /- –/, `${niveau}/${i}`);
        });
      }
    });

    // Right answers score; a wrong postfix text shows its first difference
    // and the way to the line's steps; an answer that looks like markup
    // stays text. The score goes nowhere outside a frame.
    test('answers are graded by the programs; the score counts them', async () => {
      const seite = await neueSeite();
      const aufgabensatz = await nativerAufgabensatz(42, '', 1, 10);
      await browser.oeffne(umgebung, seite, '?modus=ueben&stufe=1&saat=42');
      const abgaben = aufgabensatz.map(richtigeAntwort);
      const p = aufgabensatz.findIndex((a) => a.art === 'postfix');
      const e = aufgabensatz.findIndex((a) => a.art === 'ergebnis');
      abgaben[p] = abgaben[p].slice(0, 4) + '?' + abgaben[p].slice(5);
      abgaben[e] = '<img src=x id=boese>';
      await beantworte(seite, abgaben);
      // A first wrong answer gets a hint and a second try; an answer of no
      // asked form is named so and costs none; the right ones stand.
      await seite.click('#ueben-auswerten');
      // The hint comes with the help's script, in its place in the verdict.
      await seite.waitForSelector(`#aufgabe-${p + 1} ~ .urteil .tipp`);
      const urteil = (i) => seite.$eval(`#aufgabe-${i + 1} ~ .urteil`, (u) => u.textContent);
      assert.match(await urteil(p), /^✗ Noch nicht\. .*Tipp: Bis Zeichen 4 stimmt es\. /);
      assert.match(await urteil(e), /^Keine Antwort der gefragten Form: „<img src=x id=boese>“ ist keine Zahl.*Das kostet keinen Versuch\.$/);
      assert.equal(await seite.$$eval('.urteil.richtig', (u) => u.length), 8);
      assert.match(await seite.$eval('#ueben-wertung', (s) => s.textContent), /^Noch nicht fertig: 2 Aufgaben warten/);
      assert.equal(await seite.$eval(`#aufgabe-${aufgabensatz.findIndex((a, i) => i !== p && i !== e) + 1}-feld, input[name="aufgabe-1-0"]`,
        (f) => f.readOnly || f.disabled), true);
      assert.deepEqual(await barrieren(seite), []);
      await seite.screenshot({ path: path.join(bilder, `ueben-tipp-${motor}.png`), fullPage: true });
      // The field of no form keeps the keyboard while the learner mends
      // it, though its note goes with the first key.
      await seite.focus(`#aufgabe-${e + 1}-feld`);
      await seite.keyboard.press('End');
      for (let n = 0; n < 20; n++) await seite.keyboard.press('Backspace');
      assert.deepEqual(await seite.evaluate(() => [document.activeElement.id, document.activeElement.value]), [`aufgabe-${e + 1}-feld`, '']);
      // The wrong postfix form left as it was is no second try; changed,
      // the second try is its last; the field emptied is no answer yet,
      // and costs no try either; a wrong number is a try, and a second
      // one ends it.
      await seite.click('#ueben-auswerten');
      assert.match(await urteil(p), /^✗ Noch nicht\./);
      await ergaenze(seite, `#aufgabe-${p + 1}-feld`, '+');
      await seite.click('#ueben-auswerten');
      assert.match(await urteil(p), /^✗ Nicht richtig\./);
      assert.match(await urteil(e), /^Keine Antwort der gefragten Form: das Feld ist leer\. Das kostet keinen Versuch\.$/);
      await seite.type(`#aufgabe-${e + 1}-feld`, '123456789');
      await seite.click('#ueben-auswerten');
      await seite.waitForSelector(`#aufgabe-${e + 1} ~ .urteil .tipp`);
      assert.match(await urteil(e), /^✗ Noch nicht\. /);
      await ergaenze(seite, `#aufgabe-${e + 1}-feld`, '1');
      await seite.click('#ueben-auswerten');
      assert.equal(await seite.$eval('#ueben-wertung', (s) => s.textContent), '8 von 10 richtig');
      const urteile = await seite.$$eval('.urteil', (u) => u.map((x) => x.textContent));
      assert.match(urteile[p], /^✗ .*Erster Unterschied an Stelle 5: du hast „\?“/);
      assert.equal(urteile.filter((u) => u.startsWith('✓')).length, 8);
      assert.equal(await seite.$('#boese'), null);
      assert.equal(await seite.$eval(`#aufgabe-${p + 1} ~ .urteil a`, (a) => a.getAttribute('href')),
        `?programm=infrech&zeile=${encodeURIComponent(aufgabensatz[p].zeile)}`);
      assert.deepEqual(await barrieren(seite), []);
      await seite.screenshot({ path: path.join(bilder, `ueben-${motor}.png`), fullPage: true });
      // "Noch einmal" empties the fields.
      await seite.click('#ueben-auswerten');
      assert.equal(await seite.$eval('#aufgabe-1-feld, input[name="aufgabe-1-0"]', (f) => f.value === '' || !f.checked), true);
    });

    // Set 4711's results: the exact value to many places counts where
    // single precision alone sets the program's digits apart, the places
    // are graded as the hint says, and that hint is the one "Selbst
    // rechnen" gives.
    test('results: the exact value counts, one rule for the places in both modes', async () => {
      const seite = await neueSeite();
      await browser.oeffne(umgebung, seite, '?programm=direktrech&zeile=5*1%2B0&modus=raten&schritt=11');
      const regel = await seite.$eval('#frage-hinweis', (h) => h.textContent);
      await browser.oeffne(umgebung, seite, '?modus=ueben&aufgabe=ergebnis&stufe=2&saat=4711');
      const hinweise = await seite.$$eval('.aufgabe .hinweis', (l) => l.map((h) => h.textContent));
      assert.equal(hinweise.length, 10);
      for (const h of hinweise) assert.ok(h.endsWith(' ' + regel), h);
      await beantworte(seite, ['-17.933333', '-20.81', '7', '-7.65', '0', '36.5', '6.6', '93.600000', '49', '8,3333333']);
      await seite.click('#ueben-auswerten');
      // The hint names where direktrech begins, not what it gives.
      await seite.waitForSelector('#aufgabe-2 ~ .urteil .tipp');
      assert.match(await seite.$eval('#aufgabe-2 ~ .urteil', (u) => u.textContent), /Tipp: Zuerst rechnet direktrech '.' mit [-0-9.]+ und [-0-9.]+\. Punkt vor Strich/);
      await ergaenze(seite, '#aufgabe-2-feld', '9');
      await ergaenze(seite, '#aufgabe-3-feld', '9');
      await seite.click('#ueben-auswerten');
      assert.equal(await seite.$eval('#ueben-wertung', (s) => s.textContent), '8 von 10 richtig');
      const urteile = await seite.$$eval('.urteil', (u) => u.map((x) => x.textContent));
      assert.deepEqual(urteile.map((u) => u[0]), ['✓', '✗', '✗', '✓', '✓', '✓', '✓', '✓', '✓', '✓']);
      assert.match(urteile[1], /^✗ Nicht richtig\. Das Programm: -20\.800001 \(genau: -20,8; einfache Genauigkeit: 1,6 ist als float nicht genau darstellbar\) /);
      assert.match(urteile[2], /^✗ Nicht richtig\. Das Programm: 7\.3 Die Schritte/);
    });

    // In a course page's frame of 800 × 600 the compact set uses the
    // frame's width, keeps the hints on the answer's form and each radio
    // button beside its label.
    test('the compact set in a frame: its width, its hints, radio buttons by their labels', async () => {
      const seite = await neueSeite({ width: 800, height: 600 });
      await browser.oeffne(umgebung, seite, '?modus=ueben&stufe=2&saat=4711&fest=1&ansicht=kompakt');
      const bild = await seite.evaluate(() => ({
        breite: document.getElementById('ueben-bereich').getBoundingClientRect().width,
        felder: document.querySelectorAll('.ueben-feld').length,
        hinweise: [...document.querySelectorAll('.aufgabe .hinweis')].filter((h) => h.offsetParent !== null).length,
        getrennt: [...document.querySelectorAll('.entscheidung input[type="radio"]')].filter((r) => {
          const text = [...r.closest('label').childNodes].find((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
          const bereich = document.createRange();
          bereich.selectNodeContents(text);
          const zeile = bereich.getClientRects()[0];
          const knopf = r.getBoundingClientRect();
          return !(knopf.top < zeile.bottom && knopf.bottom > zeile.top);
        }).length,
        knoepfe: document.querySelectorAll('.entscheidung input[type="radio"]').length,
      }));
      assert.ok(bild.breite > 700, `${bild.breite} px breit`);
      assert.ok(bild.felder > 0 && bild.knoepfe > 0);
      assert.equal(bild.hinweise, bild.felder);
      assert.equal(bild.getrennt, 0);
      assert.deepEqual(await barrieren(seite), []);
    });

    // "Satz zeigen" makes the set the settings name and puts them into
    // the address; "Neuer Satz" keeps them and draws another seed.
    test('the settings form shows the set it names', async () => {
      const seite = await neueSeite();
      await browser.oeffne(umgebung, seite, '?modus=ueben&stufe=1&saat=3');
      await seite.select('#ueben-art', 'postfix');
      await seite.select('#ueben-niveau', '2');
      for (const [id, wert] of [['#ueben-anzahl', '3'], ['#ueben-saat', '2']]) {
        await seite.$eval(id, (f) => { f.value = ''; });
        await seite.type(id, wert);
      }
      await seite.click('.uebenwahl button[type="submit"]');
      await seite.waitForFunction(() => document.querySelectorAll('.aufgabe').length === 3);
      assert.equal(await suche(seite), '?modus=ueben&aufgabe=postfix&stufe=2&saat=2&anzahl=3');
      assert.deepEqual(await seite.$$eval('.aufgabe .zeile', (l) => l.map((z) => z.textContent)),
        ['((((3-7)-(0!))+3.8)*6)', '((5.2+0)+(1/4))', '((7.3-(1!))*(4/7))']);
      assert.equal(await seite.$eval('.ueben-kopf', (k) => k.textContent), 'Postfix-Form · Stufe 2 · Satz Nr. 2 · 3 Aufgaben');
      await seite.click('#ueben-neu');
      await seite.waitForFunction(() => !location.search.includes('saat=2&'));
      assert.match(await suche(seite), /^\?modus=ueben&aufgabe=postfix&stufe=2&saat=[0-9]+&anzahl=3$/);
      assert.equal(await seite.$$eval('.aufgabe', (l) => l.length), 3);
    });

    test('the score reaches the page around a frame, and only that', async (t) => {
      const ersatz = await ersatzSeite(umgebung.webOrdner);
      t.after(ersatz.ende);
      fs.writeFileSync(path.join(ersatz.ordner, 'rahmen.html'), '<!DOCTYPE html><html lang="de"><title>Kurs</title><link rel="icon" href="icon.svg">' +
        '<script>window.post = []; addEventListener("message", (e) => post.push(e.data));</script>' +
        '<iframe title="Übung" src="index.html?modus=ueben&aufgabe=ergebnis&stufe=1&saat=5&anzahl=3" width="800" height="600"></iframe></html>');
      const aufgabensatz = await nativerAufgabensatz(5, 'ergebnis', 1, 3);
      const seite = await neueSeite();
      await seite.goto(ersatz.url + 'rahmen.html');
      const rahmen = await (await seite.waitForSelector('iframe')).contentFrame();
      await rahmen.waitForSelector('body[data-fertig]');
      await beantworte(rahmen, [richtigeAntwort(aufgabensatz[0]), '1', richtigeAntwort(aufgabensatz[2])]);
      // The score goes once the set is graded, after the second try.
      await rahmen.click('#ueben-auswerten');
      await rahmen.waitForSelector('#aufgabe-2 ~ .urteil .tipp');
      assert.deepEqual(await seite.evaluate(() => window.post), []);
      await ergaenze(rahmen, '#aufgabe-2-feld', '1', seite.keyboard);
      await rahmen.click('#ueben-auswerten');
      await seite.waitForFunction(() => window.post.length > 0);
      assert.deepEqual(await seite.evaluate(() => window.post), [{
        quelle: 'rechner', aufgaben: 3, richtig: 2, beste: 2, saat: 5, versuch: 1,
        antworten: [{ antwort: richtigeAntwort(aufgabensatz[0]), richtig: true }, { antwort: '11', richtig: false }, { antwort: richtigeAntwort(aufgabensatz[2]), richtig: true }],
      }]);
      // Another round, worse: its own count, and the best kept beside it
      // (its wrong answers graded at their second try).
      await rahmen.click('#ueben-auswerten');
      await beantworte(rahmen, ['99991', '99991', '99991']);
      await rahmen.click('#ueben-auswerten');
      await rahmen.waitForSelector('#aufgabe-1 ~ .urteil .tipp');
      await beantworte(rahmen, ['2', '2', '2']);
      await rahmen.click('#ueben-auswerten');
      await seite.waitForFunction(() => window.post.length > 1);
      assert.deepEqual(await seite.evaluate(() => [window.post[1].richtig, window.post[1].beste, window.post[1].versuch]), [0, 2, 2]);
    });

    // A program missing from the page's folder: its tasks say so and
    // count as not right; the others are graded as ever.
    test('a set whose program is missing says so and still grades', async (t) => {
      const ersatz = await ersatzSeite(umgebung.webOrdner, { ohne: ['infrech.wasm.js'] });
      t.after(ersatz.ende);
      const { seite } = await browser.neueSeite(umgebung);
      await seite.goto(ersatz.url + 'index.html?modus=ueben&aufgabe=postfix&stufe=1&saat=8&anzahl=2');
      await seite.waitForSelector('body[data-fertig]');
      await seite.type('#aufgabe-1-feld', '[1]');
      await seite.click('#ueben-auswerten');
      assert.equal(await seite.$eval('#ueben-wertung', (s) => s.textContent), '0 von 2 richtig');
      assert.deepEqual(await seite.$$eval('.urteil', (u) => u.map((x) => x.textContent)),
        ['infrech konnte hier nicht laufen.', 'infrech konnte hier nicht laufen.']);
    });

    // A teacher's prints: "Arbeitsblatt drucken" gives the tasks alone,
    // "Lösungsblatt drucken" the solutions alone, with how to mark them;
    // both with the points, the page's version and (in Chromium, whose
    // page margins take the number; Firefox prints it in its own footer)
    // each page's number, and none of the screen's words.
    test('the worksheet and the solution sheet print apart, numbered, for marking by hand', async () => {
      const seite = await neueSeite();
      const { projektVersion } = await import('data:text/javascript,' + encodeURIComponent(
        (await import(path.join(wurzel, 'web/bau/fakten_lesen.js'))).faktenModul(wurzel).text));
      // The text of a print, its lines joined as the sheet reads.
      const text = (pdf) => spawnSync('pdftotext', ['-layout', pdf, '-']).stdout.toString().replace(/\s+/g, ' ');
      for (const niveau of [1, 3]) {
        await browser.oeffne(umgebung, seite, `?modus=ueben&stufe=${niveau}&saat=11&ansicht=blatt`);
        if (niveau === 3) await seite.screenshot({ path: path.join(bilder, `blatt-${motor}.png`), fullPage: true });
        assert.deepEqual(await barrieren(seite), []);
        // The button's print, as the browser would make it.
        await seite.evaluate(() => { window.print = () => { window.gedruckt = (window.gedruckt || 0) + 1; }; });
        const drucke = async (blatt) => {
          await seite.click(`#drucke-${blatt}`);
          const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'rechner-blatt-'));
          const pdf = path.join(ordner, 'blatt.pdf');
          fs.writeFileSync(pdf, await seite.pdf({ format: 'A4', printBackground: true }));
          const r = { seiten: Number(/^Pages: +([0-9]+)$/m.exec(spawnSync('pdfinfo', [pdf]).stdout.toString())[1]), text: text(pdf) };
          fs.rmSync(ordner, { recursive: true, force: true });
          return r;
        };
        const blatt = await drucke('aufgaben');
        const loesungen = await drucke('loesungen');
        assert.equal(await seite.evaluate(() => window.gedruckt), 2);
        assert.ok(blatt.seiten <= 4, `Stufe ${niveau}: ${blatt.seiten} Seiten`);
        assert.ok(loesungen.seiten <= 2, `Stufe ${niveau}: ${loesungen.seiten} Seiten`);
        assert.match(blatt.text, /Arbeitsblatt: Stapelrechner/);
        assert.doesNotMatch(blatt.text, /Lösungsblatt|So wird gewertet|→/);
        assert.match(loesungen.text, /Lösungsblatt: Stapelrechner[\s\S]*So wird gewertet[\s\S]*Jede Aufgabe gibt einen Punkt/);
        assert.doesNotMatch(loesungen.text, /Arbeitsblatt|Name:/);
        assert.match(blatt.text, /Punkte: _* ?von 10/);
        for (const d of [blatt, loesungen]) {
          assert.equal((d.text.match(/\(1 Punkt\)/g) || []).length, 10);
          assert.ok(d.text.includes(`Rechner ${projektVersion}. Dieselbe Satz-Nummer gibt dieselben Aufgaben nur mit derselben Version.`));
          assert.doesNotMatch(d.text, /tippe|Tippe|Auswerten|[Dd]rucken|Bildschirm|Klick|klick/);
          if (motor === 'chromium') {
            assert.deepEqual(d.text.match(/Seite [0-9]+ von [0-9]+/g), Array.from({ length: d.seiten }, (_, i) => `Seite ${i + 1} von ${d.seiten}`));
          }
        }
        if (niveau === 1) assert.match(loesungen.text, /gerundet auf so viele Nachkommastellen, wie geschrieben sind/);
      }
    });

    // On paper each task says what form its answer takes and gives it
    // room: a box to work in, then two lines for a postfix text or an
    // order of a tree, one for a result, a line for each operator of a
    // decision, marked with it.
    test('the worksheet states the form of each answer and gives it room', async () => {
      const seite = await neueSeite();
      const aufgabensatz = await nativerAufgabensatz(16, '', 3, 10);
      const form = (a) => a.art + (a.form ? ' ' + a.form : '');
      assert.deepEqual(new Set(aufgabensatz.map(form)), new Set(['postfix', 'ergebnis', 'entscheidung', 'baum postorder', 'baum inorder', 'stapel', 'folge']));
      await browser.oeffne(umgebung, seite, '?modus=ueben&stufe=3&saat=16&ansicht=blatt');
      const blatt = await seite.$$eval('.aufgabenblatt .aufgabe', (l) => l.map((a) => ({
        text: a.textContent,
        hinweis: a.querySelector('.hinweis').textContent,
        zeilen: [...a.querySelectorAll('.platz span')].map((z) => z.textContent),
        raum: a.querySelector('.platz .nebenrechnung').getBoundingClientRect().height,
      })));
      const hinweis = { postfix: /etwa \[2\]\[3\]\+$/, 'baum postorder': /etwa \[2\]\[3\]\+\[4\]\*$/, 'baum inorder': /eigenen Klammerpaar/, ergebnis: /^Eine Dezimalzahl mit Punkt oder Komma, etwa 2\.5\. Du darfst runden\. Hat das Ergebnis Stellen nach dem Komma, schreibe mindestens eine\./, entscheidung: /„wartet“ oder „zuerst“/,
        folge: /^Eine Dezimalzahl mit Punkt oder Komma/, stapel: /^Die Einträge von unten nach oben, mit Leerzeichen dazwischen/ };
      aufgabensatz.forEach((a, i) => {
        assert.match(blatt[i].hinweis, hinweis[form(a)], `${i}: ${a.art}`);
        const soll = a.art === 'postfix' || a.art === 'baum' ? ['', ''] : a.art !== 'entscheidung' ? [''] : a.loesung.entscheidungen.map((e) => `${e.zeichen} an Stelle ${e.stelle + 1}`);
        // Each operator named by its place too: a line may have one twice.
        assert.deepEqual(blatt[i].zeilen, soll, `${i}: ${a.art}`);
        assert.ok(blatt[i].raum >= 40, `${i}: ${a.art}: ${blatt[i].raum} px zum Rechnen`);
        if (a.art === 'ergebnis') assert.match(blatt[i].text, /Gibt es keines, schreibe „Fehler“\./, `${i}`);
      });
    });

    // fest=1: the line or the set is shown, with no field to change it,
    // in the full and the compact view; a wrong setting is corrected in
    // the address, with a seed drawn where none was a number.
    test('fest=1 offers no field to change the line; bad settings fall back to defaults', async () => {
      const seite = await neueSeite();
      // The slider and the speed of playing move through the steps and
      // change nothing.
      const offen = () => seite.$$eval('input:not([type="range"]), select:not(#tempo), textarea', (l) => l.filter((f) => f.offsetParent !== null &&
        !f.disabled && !f.readOnly && !f.closest('.frage')).length);
      for (const ansicht of ['', '&ansicht=kompakt']) {
        await browser.oeffne(umgebung, seite, `?programm=direktrech&zeile=2*3%2B4&fest=1${ansicht}`);
        assert.equal(await offen(), 0, ansicht);
        assert.match(await seite.$eval('#dialog', (d) => d.textContent), /2\*3\+4/);
      }
      await browser.oeffne(umgebung, seite, '?modus=ueben&saat=3&fest=1');
      assert.equal(await seite.$('#ueben-art'), null);
      assert.equal(await suche(seite), '?modus=ueben&stufe=1&saat=3&anzahl=10&fest=1');
      await browser.oeffne(umgebung, seite, '?modus=ueben&aufgabe=raten&stufe=7&saat=1e5&anzahl=31');
      assert.match(await suche(seite), /^\?modus=ueben&stufe=1&saat=[1-9][0-9]*&anzahl=10$/);
      assert.equal(await seite.$$eval('.aufgabe', (l) => l.length), 10);
    });

    test('no page had an error', () => {
      assert.deepEqual(alleFehler.flat(), []);
    });
  });
}

// The exercises' transitions as data: each answer arrives as a message as
// it is typed or chosen (and, in a course platform, is kept there at once),
// "Auswerten" grades from the state alone and asks for the score to go to
// the page around a frame and, where the page runs in a course platform,
// to the platform; graded once, it asks for nothing more until "Noch
// einmal", which a package saved as "Prüfung" does not offer. Elsewhere
// the best round is what is reported, never a lower one.
test('answers are messages; Auswerten grades from the state and asks for the reports as effects', async () => {
  const { aktualisiere } = await modul('modell/aktualisiere.js');
  const { grundzustand } = await modul('modell/zustand.js');
  // The grading, as the exercises' script brings it into the state.
  const bewertung = await modul('modell/ueben/bewertung.js');
  const { uebergaenge: satzwege } = await modul('modell/uebergaenge/satzwege.js');
  const aufgabensatz = await nativerAufgabensatz(42, '', 1, 6);
  const verbindung = { api: {}, beginn: 0, bereit: true, name: null, id: 'l-1', status: 'incomplete', roh: '', gespeichert: null };
  const feld = (werte, name) => (werte.find(([f]) => f === name) || [])[1];
  const faelle = [
    ['Prüfung', verbindung, { ablauf: 'pruefung', zeigen: 'urteile', verteilung: 'gleich' }],
    ['Übung', verbindung, { ablauf: 'uebung', zeigen: 'loesung', verteilung: 'gleich' }],
    ['kein Paket', verbindung, null],
    ['keine Plattform', null, null],
  ];
  for (const [wie, lernplattform, paket] of faelle) {
    const ueben = { aufgabe: '', niveau: 1, saat: 42, anzahl: 6, bestehen: 50, person: null, paket };
    let z = { ...grundzustand(), modus: 'ueben', ueben, aufgabensatz, lernplattform, bewertung, satzwege };
    const sende = (n) => {
      const r = aktualisiere(z, n);
      z = r.zustand;
      return r.wirkungen;
    };
    const antworte = (ohne) => aufgabensatz.forEach((a, i) => {
      const antwort = richtigeAntwort(a);
      if (ohne.includes(i)) return;
      if (Array.isArray(antwort)) antwort.forEach((wahl, operator) => sende({ art: 'abgabe', i, operator, wahl }));
      else for (let n = 1; n <= antwort.length; n++) sende({ art: 'abgabe', i, text: antwort.slice(0, n) });
    });
    // An answer of each task's form that is not right; another one with n.
    const falschAntworten = (n = 1) => aufgabensatz.forEach((a, i) => {
      const richtig = richtigeAntwort(a);
      if (Array.isArray(richtig)) richtig.forEach((w, operator) => sende({ art: 'abgabe', i, operator, wahl: (w === 'wartet') === (operator >= n - 1) ? 'zuerst' : 'wartet' }));
      else sende({ art: 'abgabe', i, text: { postfix: `[${n}]`, baum: a.form === 'inorder' ? `(${n}+1)` : `[${n}]` }[a.art] ?? `12345${n}` });
    });
    // Each change kept in the platform at once, committed later.
    const erste = sende({ art: 'abgabe', i: 1, text: '1' });
    assert.deepEqual(erste.map((w) => [w.art, w.festschreiben, w.werte.map(([f]) => f)]),
      lernplattform ? [['melde', false, ['cmi.suspend_data']]] : [], wie);
    assert.equal(z.plattformStand.festzuschreiben, Boolean(lernplattform), wie);
    // Every answer right but the first, left as it was.
    antworte([0]);
    assert.equal(z.bewertet, false);
    // Without a course platform or a package a first wrong answer gets its
    // hint and a second try: the set is graded once every task is done.
    const mitTipps = lernplattform === null && !paket;
    if (mitTipps) {
      // A field left empty costs no try: only an answer is one.
      assert.deepEqual(sende({ art: 'auswerten' }).map((w) => w.art), ['fokus'], wie);
      assert.deepEqual([z.versuche.get(0).antworten, z.versuche.get(0).form], [[], 'das Feld ist leer'], wie);
      sende({ art: 'abgabe', i: 0, text: '[1]' });
      // The hint to the one wrong answer is asked for, to come with the
      // help's script.
      const tippWunsch = sende({ art: 'auswerten' });
      assert.deepEqual(tippWunsch.map((w) => w.art), ['tipps', 'fokus'], wie);
      assert.deepEqual(tippWunsch[0].aufgaben.map((x) => [x.i, x.antwort]), [[0, '[1]']], wie);
      sende({ art: 'tippsGeladen', aufgabensatz, tipps: [[0, 'ein Tipp']] });
      assert.equal(z.tipps.get(0), 'ein Tipp');
      assert.deepEqual([z.bewertet, z.versuche.get(0).antworten.length, z.versuche.get(1).antworten.length], [false, 1, 1]);
      // A task done takes no answer any more.
      assert.deepEqual(sende({ art: 'abgabe', i: 1, text: 'x' }), []);
      // The wrong answer left as it was is no second try; changed, it is.
      assert.deepEqual(sende({ art: 'auswerten' }).map((w) => w.art), ['fokus'], wie);
      assert.equal(z.versuche.get(0).antworten.length, 1, wie);
      sende({ art: 'abgabe', i: 0, text: '[2]' });
    }
    let wirkungen = sende({ art: 'auswerten' });
    // A Prüfung tells the other windows of its attempt that it is graded.
    assert.deepEqual(wirkungen.map((w) => w.art), !lernplattform ? ['rahmen', 'fokus']
      : wie === 'Prüfung' ? ['rahmen', 'melde', 'verkuende', 'fokus'] : ['rahmen', 'melde', 'fokus'], wie);
    assert.deepEqual([z.bewertet, z.urteile], [true, [false, true, true, true, true, true]]);
    const { nachricht } = wirkungen[0];
    assert.deepEqual({ ...nachricht, antworten: undefined },
      { quelle: 'rechner', aufgaben: 6, richtig: 5, beste: 5, saat: 42, versuch: 1, antworten: undefined });
    assert.deepEqual(nachricht.antworten.map((a) => a.richtig), [false, true, true, true, true, true]);
    assert.deepEqual(nachricht.antworten.slice(1).map((a) => a.antwort), aufgabensatz.slice(1).map(richtigeAntwort));
    if (lernplattform) {
      const { verbindung: v, werte, festschreiben } = wirkungen[1];
      assert.equal(v, verbindung);
      assert.equal(festschreiben, true);
      assert.deepEqual([feld(werte, 'cmi.core.score.raw'), feld(werte, 'cmi.core.lesson_status')], ['83', 'passed'], wie);
      assert.deepEqual(werte.filter(([f]) => f.endsWith('.result')).map(([, r]) => r), ['wrong', 'correct', 'correct', 'correct', 'correct', 'correct']);
      assert.equal(JSON.parse(feld(werte, 'cmi.suspend_data')).satz, '/1/42/6');
      assert.equal(JSON.parse(feld(werte, 'cmi.suspend_data')).urteile, '011111');
    }
    assert.deepEqual(wirkungen[wirkungen.length - 1], { art: 'fokus', ziel: 'wertung' });
    // Graded, the set takes no answer and no second grading.
    const bewertet = z.abgaben;
    assert.deepEqual([sende({ art: 'abgabe', i: 1, text: 'x' }), sende({ art: 'auswerten' })], [[], []]);
    assert.equal(z.abgaben, bewertet);
    // "Noch einmal": none in a package saved as "Prüfung"; elsewhere a
    // round with nothing right reports nothing lower than the best.
    sende({ art: 'neuerVersuch' });
    if (wie === 'Prüfung') {
      assert.deepEqual([z.bewertet, z.abgaben], [true, bewertet]);
      continue;
    }
    assert.deepEqual([z.bewertet, z.abgaben.size], [false, 0]);
    // Where a field left empty costs no try, every task gets a wrong
    // answer of its form, twice.
    if (mitTipps) {
      falschAntworten();
      sende({ art: 'auswerten' });
      falschAntworten(2);
    }
    wirkungen = sende({ art: 'auswerten' });
    assert.deepEqual([wirkungen[0].nachricht.versuch, wirkungen[0].nachricht.richtig, wirkungen[0].nachricht.beste], [2, 0, 5], wie);
    assert.deepEqual(z.beste, { richtig: 5, prozent: 83 });
    if (lernplattform) assert.deepEqual(wirkungen[1].werte.map(([f]) => f), ['cmi.suspend_data'], wie);
    // A better round reports again.
    sende({ art: 'neuerVersuch' });
    antworte([]);
    wirkungen = sende({ art: 'auswerten' });
    if (lernplattform) assert.equal(feld(wirkungen[1].werte, 'cmi.core.score.raw'), '100', wie);
  }
});

// What the platform keeps of an attempt decides how the set comes back: a
// new attempt is told that it began, a graded one comes back graded and
// tells nothing, the platform's score is the best to beat; what it refuses
// is kept and sent again, and the session ends once.
test('the platform\'s attempt as the set begins, what it refuses, and the end of the session', async () => {
  const { aktualisiere } = await modul('modell/aktualisiere.js');
  const { grundzustand } = await modul('modell/zustand.js');
  const { sicherung } = await modul('modell/lernplattform/sicherung.js');
  const bewertung = await modul('modell/ueben/bewertung.js');
  const { uebergaenge: satzwege } = await modul('modell/uebergaenge/satzwege.js');
  const aufgabensatz = await nativerAufgabensatz(42, 'ergebnis', 1, 3);
  const paket = { ablauf: 'pruefung', zeigen: 'urteile', verteilung: 'gleich' };
  const ueben = { aufgabe: 'ergebnis', niveau: 1, saat: 42, anzahl: 3, bestehen: 50, person: null, paket };
  const bewertet = sicherung({ kennung: 'ergebnis/1/42/3', abgaben: ['1', '2', '3'], urteile: [false, true, false], beste: 33 });
  const offen = sicherung({ kennung: 'ergebnis/1/42/3', abgaben: ['1', '', ''] });
  const faelle = [
    // [what the platform kept, the effects at the start, graded, answers, best]
    [{ status: 'not attempted', roh: '', gespeichert: null }, ['melde'], false, [], null],
    [{ status: '', roh: '', gespeichert: null }, ['melde'], false, [], null],
    [{ status: 'incomplete', roh: '', gespeichert: offen }, [], false, ['1', '', ''], null],
    [{ status: 'failed', roh: '33', gespeichert: bewertet }, [], true, ['1', '2', '3'], 33],
    // Graded, with what it kept of the answers lost: over all the same.
    [{ status: 'passed', roh: '90', gespeichert: null }, [], true, [], 90],
  ];
  for (const [gegeben, start, graded, antworten, beste] of faelle) {
    const verbindung = { api: {}, beginn: 0, bereit: true, name: null, id: 'l-1', ...gegeben };
    let z = { ...grundzustand(), lernplattform: verbindung, laufNr: 1, wartet: { ziel: { ...grundzustand(), modus: 'ueben', ueben }, imVerlauf: false } };
    const r = aktualisiere(z, { art: 'aufgabensatzGeladen', nr: 1, ueben, aufgabensatz, bewertung, satzwege });
    z = r.zustand;
    const wo = JSON.stringify(gegeben.status);
    assert.deepEqual(r.wirkungen.filter((w) => w.art === 'melde').map((w) => w.werte), start.length ? [[['cmi.core.lesson_status', 'incomplete']]] : [], wo);
    assert.equal(z.bewertet, graded, wo);
    assert.deepEqual([...z.abgaben.values()], antworten, wo);
    assert.deepEqual(z.beste && z.beste.prozent, beste, wo);
    if (graded) assert.deepEqual(aktualisiere(z, { art: 'auswerten' }).wirkungen, [], wo);
  }
  // Refused values are kept, those refused before with them, sent again
  // by "Erneut senden" and at the end of the session, which comes once.
  const verbindung = { api: {}, beginn: 0, bereit: true, name: null, id: 'l-1', status: 'incomplete', roh: '', gespeichert: null };
  let z = { ...grundzustand(), modus: 'ueben', ueben, aufgabensatz, lernplattform: verbindung, bewertung, satzwege };
  const sende = (n) => {
    const r = aktualisiere(z, n);
    z = r.zustand;
    return r.wirkungen;
  };
  sende({ art: 'gemeldet', werte: [['cmi.suspend_data', 'a'], ['cmi.core.score.raw', '10']], angenommen: false });
  sende({ art: 'gemeldet', werte: [['cmi.suspend_data', 'b']], angenommen: false });
  assert.deepEqual(z.plattformStand.nichtAngenommen, [['cmi.suspend_data', 'b'], ['cmi.core.score.raw', '10']]);
  const [nochmal] = sende({ art: 'erneutSenden' });
  assert.deepEqual([nochmal.werte, nochmal.festschreiben], [z.plattformStand.nichtAngenommen, true]);
  sende({ art: 'gemeldet', werte: [['cmi.suspend_data', 'c']], angenommen: true });
  assert.notEqual(z.plattformStand.nichtAngenommen, null);
  const [ende] = sende({ art: 'verlassen' });
  assert.deepEqual([ende.art, ende.werte], ['beende', nochmal.werte]);
  assert.deepEqual([sende({ art: 'verlassen' }), sende({ art: 'festschreiben' }), sende({ art: 'abgabe', i: 0, text: '1' })], [[], [], []]);
});

// What a course platform is told is each task's right answer: for every
// kind whose answer is a text, the very text that the page grades right.
test('the right answer told to a course platform is one the page grades right', async () => {
  const { zieheAufgabensatz } = await modul('modell/ueben/generator.js');
  const { loesung, richtig } = await modul('modell/ueben/loesung.js');
  const { loesungAlsText } = await modul('modell/ueben/bewertung.js');
  const arten = new Set();
  for (const niveau of [1, 2, 3]) {
    for (const a of zieheAufgabensatz(4711, '', niveau, 30).filter((x) => x.art !== 'entscheidung')) {
      const mit = { ...a, loesung: loesung(a, nativLauf(a.programm, a.zeile)) };
      arten.add(a.art === 'baum' ? a.form : a.art);
      assert.ok(richtig(mit, mit.loesung, loesungAlsText(mit)), `${a.art} ${a.form || ''} ${a.zeile}: ${loesungAlsText(mit)}`);
    }
  }
  assert.deepEqual([...arten].sort(), ['ergebnis', 'folge', 'inorder', 'postfix', 'postorder', 'stapel']);
});
