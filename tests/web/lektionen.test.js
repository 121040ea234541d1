// The lessons, without a browser, against the native programs of
// build/release: every screen stands at a step of the kind its words
// describe, every value it names is read from that run, and no screen is
// longer than a pupil reads at a glance. The glossary has an entry for each
// term it is asked for, and each entry is found by its words.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const wurzel = path.resolve(__dirname, '../..');
const nativ = process.env.RECHNER_NATIV_DIR || path.join(wurzel, 'build/release');
const { seitenModul: modul } = require('./seitenmodule.js');

function laufVon(programm, zeile) {
  const r = spawnSync(path.join(nativ, programm, programm), ['--schritte=json'],
    { input: programm === 'postrech' ? '' : zeile + '\n' });
  const schritte = r.stderr.toString('latin1').split('\n').filter((z) => z.startsWith('{')).map((z) => JSON.parse(z));
  return { dialog: [], schritte, status: r.status, abbruch: null };
}

async function regelSatz() {
  const { liesRegeln } = await modul('bau/regeln_lesen.js');
  const kopf = { postrech: 'postrech', infrech: 'infix', funkrech: 'infix', direktrech: 'direktrech' };
  const tabellen = Object.fromEntries(Object.entries(kopf).map(([p, ordner]) =>
    [p, liesRegeln(fs.readFileSync(path.join(wurzel, ordner, 'regeln.h'), 'latin1'))]));
  return (programm, roh) => {
    const regel = (tabellen[programm][roh.stufe] || []).find(([id]) => id === roh.regel);
    return regel ? regel[1] : '';
  };
}

test('every screen of every lesson is read from its run', async () => {
  const { lektionen } = await modul('modell/lektionen/lektionen.js');
  const { pruefe, fuelle, woerter } = await modul('modell/lektionen/aussagen.js');
  const { laufModell } = await modul('modell/laufmodell.js');
  const { algorithmusVon } = await modul('modell/algorithmus/algorithmen.js');
  const { benannt } = await modul('modell/algorithmus/teile.js');
  const satz = await regelSatz();
  for (const l of lektionen) {
    for (const [k, b] of l.bildschirme.entries()) {
      const programm = b.programm || l.programm;
      const zeile = b.zeile ?? l.zeile;
      const modell = laufModell(programm, zeile, laufVon(programm, zeile));
      const wo = `Lektion ${l.nr}, Bildschirm ${k + 1} (${programm} ${zeile})`;
      assert.deepEqual(pruefe(b, modell, satz), [], wo);
      assert.ok(fuelle(b.text, modell, b.schritt, satz), wo);
      assert.ok(woerter(b.text) <= 120, `${wo}: ${woerter(b.text)} Wörter`);
      // The part of the algorithm a screen points at carries out the rule
      // of the screen's step.
      if (b.teil) {
        const roh = modell.schritte[b.schritt - 1].roh;
        const teil = benannt(algorithmusVon(programm, roh.stufe).baum, b.teil);
        assert.ok(teil && teil.regeln.includes(roh.regel), `${wo}: ${b.teil} trägt nicht ${roh.regel}`);
      }
    }
    if (l.struktogramm) assert.ok(algorithmusVon(l.programm, l.struktogramm), `Lektion ${l.nr}: ${l.struktogramm}`);
  }
});

// A lesson's words name no stack, counter or stage the glossary lacks: a
// name of the code (one_step), a stack's short name (od) or a term in
// capitals of its own is one of its entries' words.
test('the lessons use only terms the glossary has', async () => {
  const { lektionen } = await modul('modell/lektionen/lektionen.js');
  const { eintraege } = await modul('modell/lektionen/glossar.js');
  const namen = new Set(eintraege.flatMap((e) => e.namen));
  const kurz = ['st', 'op', 'ausdr', 's', 'od', 'ot', 'arg'];
  for (const l of lektionen) {
    for (const b of l.bildschirme) {
      const worte = b.text.replace(/\{[^}]*\}/g, ' ').match(/[A-Za-zÄÖÜäöüß_]+/g);
      for (const w of worte.filter((x) => x.includes('_') || kurz.includes(x))) assert.ok(namen.has(w), `Lektion ${l.nr}: ${w}`);
    }
    for (const b of l.bildschirme) {
      for (const m of b.text.matchAll(/\{(?:stapel|oben|neu|zaehler) ([A-Za-z_]+)\}/g)) assert.ok(namen.has(m[1]), `Lektion ${l.nr}: ${m[1]}`);
    }
  }
});

// The program's own lines after the typed one that are neither its
// postfix form nor its result: its messages.
function meldungen(programm, zeile) {
  const r = spawnSync(path.join(nativ, programm, programm), [], { input: programm === 'postrech' ? '' : zeile + '\n' });
  const aus = r.stdout.toString('latin1');
  const danach = programm === 'postrech' ? aus.split('\n').slice(3) : (aus.split('eingeben : ')[1] || '').split('\n');
  return { status: r.status, zeilen: danach.filter((z) => z && !/^(Ausdruck in Postfix-Notation|Ergebnis der Berechnung)/.test(z)),
    wert: (/Ergebnis der Berechnung[^:]*:(.*)/.exec(aus) || [, null])[1] };
}

// Every line the page teaches with runs as its words say: a lesson's runs,
// its "Jetzt du", the lines its words name, the glossary's, the form's
// examples and the rule of the bracketed form: each without a message or
// anything left unused, but where the words are about that.
test('every line a lesson, the glossary, an example or a hint shows runs as its words say', async () => {
  const { lektionen } = await modul('modell/lektionen/lektionen.js');
  const { laufModell } = await modul('modell/laufmodell.js');
  const { beispielZeilen } = await modul('modell/lektionen/glossar_texte.js');
  const { beispiele } = await modul('modell/beispiele.js');
  const { klammerBeispiele } = await modul('modell/baum/klammern.js');
  const sauber = (programm, zeile, wo, meldung = null) => {
    const r = meldungen(programm, zeile);
    assert.equal(r.status, 0, wo);
    if (meldung === null) {
      assert.deepEqual(r.zeilen, [], wo);
      const m = laufModell(programm, zeile, laufVon(programm, zeile));
      assert.ok(m.wert !== null, wo);
      return m;
    }
    assert.ok(r.zeilen.includes(meldung.replace(/\n$/, '')), `${wo}: ${r.zeilen.join(' | ')}`);
    return null;
  };
  for (const l of lektionen) {
    for (const [k, b] of l.bildschirme.entries()) {
      const programm = b.programm || l.programm;
      const zeile = b.zeile ?? l.zeile;
      const wo = `Lektion ${l.nr}, Bildschirm ${k + 1} (${programm} ${zeile})`;
      if (b.erwartet && b.erwartet.vorbehalt) {
        assert.ok(laufModell(programm, zeile, laufVon(programm, zeile)).vorbehalt, wo);
      } else {
        assert.equal(sauber(programm, zeile, wo).vorbehalt, null, wo);
      }
      for (const x of b.beispiele || []) {
        assert.ok(b.text.includes(x.zeile), `${wo}: ${x.zeile}`);
        sauber(programm, x.zeile, `${wo}: ${x.zeile}`, x.meldung);
      }
    }
    const j = l.jetztDu;
    assert.equal(sauber(j.programm, j.zeile, `Lektion ${l.nr}, Jetzt du`).vorbehalt, null);
  }
  for (const x of beispielZeilen) assert.equal(meldungen(x.programm, x.zeile).wert, x.ergebnis, x.zeile);
  for (const x of beispielZeilen) sauber(x.programm, x.zeile, `Glossar: ${x.zeile}`);
  for (const x of beispiele) for (const p of x.programme) if (p !== 'postrech') sauber(p, x.zeile, `Beispiel ${p} ${x.zeile}`, p === 'direktrech' ? null : x.meldung ?? null);
  for (const zeile of Object.values(klammerBeispiele)) {
    sauber('funkrech', zeile, zeile);
    if (!/[a-z]/.test(zeile)) sauber('infrech', zeile, zeile);
  }
});

// "Jetzt du" is a line of the lesson's kind that no screen showed; where
// it asks from a later step than the first, that is where its program
// begins to evaluate, and its words read from its run.
test('"Jetzt du" asks on a line no screen of its lesson showed', async () => {
  const { lektionen } = await modul('modell/lektionen/lektionen.js');
  const { fuelle } = await modul('modell/lektionen/aussagen.js');
  const { laufModell } = await modul('modell/laufmodell.js');
  const satz = await regelSatz();
  for (const l of lektionen) {
    const j = l.jetztDu;
    const gezeigt = [l.zeile, ...l.bildschirme.map((b) => b.zeile ?? l.zeile)];
    assert.ok(!gezeigt.includes(j.zeile), `Lektion ${l.nr}: ${j.zeile}`);
    const m = laufModell(j.programm, j.zeile, laufVon(j.programm, j.zeile));
    if (j.schritt) assert.equal(m.schritte.findIndex((s) => s.stufe === 'calc_ausdruck') + 1, j.schritt, `Lektion ${l.nr}`);
    if (j.text) assert.ok(fuelle(j.text, m, j.schritt, satz), `Lektion ${l.nr}`);
  }
});

// What each lesson's exercises are: the first two practise the stack
// itself, the rest the program the lesson taught.
test('each lesson ends with its own kind of exercises', async () => {
  const { lektionen } = await modul('modell/lektionen/lektionen.js');
  assert.deepEqual(lektionen.map((l) => [l.aufgaben.aufgabe, l.aufgaben.niveau, l.aufgaben.anzahl]), [
    ['stapel', 1, 3], ['folge', 1, 3], ['postfix', 1, 4], ['postfix', 3, 3], ['entscheidung', 1, 3], ['ergebnis', 2, 4], ['baum', 1, 3],
  ]);
});

// Each entry of the glossary has its words, as words: an entry built of
// pieces that no longer join (a sum of texts that reads NaN, a fact read
// as undefined) says nothing.
test('every glossary entry says something in words', async () => {
  const { eintraege } = await modul('modell/lektionen/glossar.js');
  const { texte } = await modul('modell/lektionen/glossar_texte.js');
  assert.deepEqual(Object.keys(texte).sort(), eintraege.map((e) => e.id).sort());
  for (const [id, text] of Object.entries(texte)) {
    assert.equal(typeof text, 'string', id);
    assert.doesNotMatch(text, /NaN|undefined|\[object/, id);
    assert.ok(text.split(/\s+/).length >= 8 && /[.!]$/.test(text), `${id}: ${text}`);
  }
});

test('a placeholder the run does not have makes the screen unfit', async () => {
  const { pruefe } = await modul('modell/lektionen/aussagen.js');
  const { laufModell } = await modul('modell/laufmodell.js');
  const satz = await regelSatz();
  const modell = laufModell('infrech', '(1/0)', laufVon('infrech', '(1/0)'));
  const faelle = [
    [{ schritt: 99, text: '' }, /gibt es nicht/],
    [{ schritt: 1, erwartet: { regel: 'zahl' }, text: '' }, /nicht zahl/],
    [{ schritt: 1, text: '{stapel od}' }, /\{stapel od\}/],
    [{ schritt: 1, text: '{ergebnis}' }, /\{ergebnis\}/],
    [{ schritt: 1, erwartet: { gleich: ['zeile', 'postfix'] }, text: '' }, /\{zeile\} \(1\/0\) ist nicht \{postfix\}/],
  ];
  for (const [b, muster] of faelle) assert.match(pruefe(b, modell, satz).join('; '), muster, JSON.stringify(b));
});

// The lessons in each engine: every screen opens by its link beside the
// run it speaks of, and says what the native program did there; "Jetzt
// du" asks and its exercises are graded; progress outlives a reload and is
// cleared; no barrier on any screen, on a phone or in print.
const browser = require('./browser.js');
const { describe, before } = require('node:test');
const bilder = process.env.RECHNER_BILDER_DIR || path.join(wurzel, 'build/web-test');
const { barrieren } = require('./barrieren.js');

// A screen's words as a learner reads them, from the native run.
async function nativerText(l, b, satz) {
  const { fuelle } = await modul('modell/lektionen/aussagen.js');
  const { laufModell } = await modul('modell/laufmodell.js');
  const programm = b.programm || l.programm;
  const zeile = b.zeile ?? l.zeile;
  const teile = fuelle(b.text, laufModell(programm, zeile, laufVon(programm, zeile)), b.schritt, satz);
  return teile.map((t) => (typeof t === 'string' ? t : t.text)).join('');
}

// A link followed: a new document, shown once its run or view is there.
const folge = async (seite, selektor) => {
  await Promise.all([seite.waitForNavigation(), seite.click(selektor)]);
  await seite.waitForSelector('body[data-fertig]');
};

const fertigNach = async (seite, tun) => {
  const vorher = await seite.$eval('body', (b) => b.dataset.fertig || '');
  await tun();
  await seite.waitForFunction((v) => (document.body.dataset.fertig || '') !== v, {}, vorher);
};

for (const motor of browser.motoren) {
  describe(motor, () => {
    const sitzung = browser.sitzung(motor, bilder);
    const { neueSeite, fehler: alleFehler } = sitzung;
    let umgebung;
    before(() => {
      umgebung = sitzung.umgebung;
    });
    const suche = (seite) => seite.evaluate(() => location.search);
    const text = (seite, sel) => seite.$eval(sel, (e) => e.textContent.replace(/\s+/g, ' ').trim());

    test('each screen opens by its link, beside its run at its step, in the run\'s own words', async () => {
      const { lektionen } = await modul('modell/lektionen/lektionen.js');
      const satz = await regelSatz();
      const seite = await neueSeite();
      for (const l of lektionen) {
        for (const [k, b] of l.bildschirme.entries()) {
          await browser.oeffne(umgebung, seite, `?lektion=${l.nr}&bildschirm=${k + 1}`);
          const wo = `Lektion ${l.nr}, Bildschirm ${k + 1}`;
          assert.equal(await suche(seite), `?lektion=${l.nr}&bildschirm=${k + 1}`, wo);
          assert.equal(await text(seite, '.lektion-text'), (await nativerText(l, b, satz)).replace(/\s+/g, ' '), wo);
          if (l.vergleich) {
            // The program the screen names stands at its step beside the other.
            const p = b.programm || l.programm;
            const teil = await seite.$$eval('#paar > *', (t, p) => t.find((x) => x.textContent.startsWith(p)).textContent, p);
            assert.match(teil, new RegExp(`Schritt ${b.schritt} von `), wo);
          } else {
            assert.match(await text(seite, '#nummer'), new RegExp(`^Schritt ${b.schritt} von `), wo);
          }
          // The tree's words come in its own lesson: before it, it is folded,
          // and no partial tree's number stands on a stack or in the legend;
          // the counters' names in the code are the glossary's.
          for (const offen of await seite.$$eval('details.termbaum', (d) => d.map((x) => x.open))) assert.equal(offen, Boolean(l.baum), wo);
          if (!l.baum) {
            assert.deepEqual(await seite.$$eval('#schritt .kasten .teilbaum, .legende .zum-baum, .zaehler-wortlaute dt code',
              (e) => e.filter((x) => x.checkVisibility()).map((x) => x.textContent)), [], wo);
          }
          assert.deepEqual(await barrieren(seite), [], wo);
        }
      }
      // An unknown lesson opens the path, its address corrected; a screen
      // past the last opens the last.
      for (const [q, soll] of [['?lektion=9', '?lektion'], ['?lektion=x', '?lektion'], ['?lektion=1&bildschirm=99', '?lektion=1&bildschirm=6']]) {
        await browser.oeffne(umgebung, seite, q);
        assert.equal(await suche(seite), soll, q);
        assert.equal(await seite.$eval('#pfad-bereich', (p) => p.hidden), soll !== '?lektion', q);
      }
      assert.deepEqual(alleFehler.flat(), []);
    });

    // Reached by Weiter from the screen before, whose run may be shorter
    // or of another program, a screen stands where its link puts it.
    test('each screen reached by Weiter stands at its step', async () => {
      const { lektionen } = await modul('modell/lektionen/lektionen.js');
      const seite = await neueSeite();
      for (const l of lektionen.filter((x) => !x.vergleich)) {
        await browser.oeffne(umgebung, seite, `?lektion=${l.nr}&bildschirm=1`);
        for (const [k, b] of l.bildschirme.entries()) {
          if (k > 0) await fertigNach(seite, () => seite.click('.lektion-weiter'));
          const wo = `Lektion ${l.nr}, Bildschirm ${k + 1}`;
          assert.equal(await suche(seite), `?lektion=${l.nr}&bildschirm=${k + 1}`, wo);
          assert.match(await text(seite, '#nummer'), new RegExp(`^Schritt ${b.schritt} von `), wo);
          assert.equal(await seite.$eval('.lektion-abseits', (p) => p.hidden), true, wo);
        }
      }
      // Moved on by the run's own keys, the words no longer fit the run:
      // the page says so and leads back.
      await browser.oeffne(umgebung, seite, '?lektion=1&bildschirm=3');
      await seite.click('#weiter');
      assert.equal(await text(seite, '.lektion-abseits'), 'Der Text spricht von Schritt 4; der Lauf steht jetzt bei Schritt 5. Zu Schritt 4');
      await seite.click('.lektion-abseits button');
      assert.match(await text(seite, '#nummer'), /^Schritt 4 von /);
      assert.equal(await seite.$eval('.lektion-abseits', (p) => p.hidden), true);
      assert.equal(await seite.evaluate(() => document.activeElement.className), 'lektion-weiter');
      // Two runs side by side: the screen speaks of a tick.
      await browser.oeffne(umgebung, seite, '?lektion=6&bildschirm=2');
      const takt = await text(seite, '#vergleich-bereich .nummer');
      await seite.click('#vergleich-bereich [data-gehe="weiter"]');
      assert.match(await text(seite, '.lektion-abseits'), /^Der Text spricht von Takt (\d+); die Läufe stehen jetzt bei Takt \d+\. Zu Takt \1$/);
      await seite.click('.lektion-abseits button');
      assert.equal(await text(seite, '#vergleich-bereich .nummer'), takt);
      assert.deepEqual(alleFehler.flat(), []);
    });

    test('Weiter and Zurück go through the screens; Jetzt du asks; the exercises are graded and kept', async () => {
      const { lektionen } = await modul('modell/lektionen/lektionen.js');
      const seite = await neueSeite();
      await seite.goto(umgebung.url + 'index.html');
      await folge(seite, '.anfangen a');
      assert.equal(await suche(seite), '?lektion');
      await folge(seite, '.pfad li:nth-child(3) a');
      assert.equal(await suche(seite), '?lektion=3&bildschirm=1');
      const l = lektionen[2];
      for (let k = 2; k <= l.bildschirme.length + 1; k++) await fertigNach(seite, () => seite.click('.lektion-weiter'));
      // "Jetzt du": the run of its line, asked from its first step.
      assert.equal(await suche(seite), `?lektion=3&bildschirm=${l.bildschirme.length + 1}`);
      assert.equal(await seite.$eval('#raten', (b) => b.getAttribute('aria-pressed')), 'true');
      assert.match(await text(seite, '#treffer'), /^Selbst rechnen: /);
      // It asks before it shows: "Ende" stops at the first question.
      await seite.click('#letzter');
      assert.ok(await seite.$('#schritt .frage'));
      await fertigNach(seite, () => seite.click('.lektion-zurueck'));
      assert.equal(await seite.$eval('#raten', (b) => b.getAttribute('aria-pressed')), 'false');
      await fertigNach(seite, () => seite.click('.lektion-weiter'));
      await fertigNach(seite, () => seite.click('.lektion-weiter'));
      // The exercises: the lesson's own set, no settings to change it; one
      // right answer of four scores one.
      assert.equal(await seite.$$eval('#ueben-bereich h3[id^="aufgabe-"]', (a) => a.length), l.aufgaben.anzahl);
      assert.equal(await seite.$('#ueben-bereich select'), null);
      const { zieheAufgabensatz } = await modul('modell/ueben/generator.js');
      const { zeile, programm } = zieheAufgabensatz(4703, l.aufgaben.aufgabe, l.aufgaben.niveau, l.aufgaben.anzahl)[0];
      // The postfix text as the native program writes it.
      const aus = spawnSync(path.join(nativ, programm, programm), [], { input: zeile + '\n' }).stdout.toString('latin1');
      await seite.type('#aufgabe-1-feld', / *Postfix-Notation *: ?(.*)/.exec(aus)[1]);
      // The three left empty cost no try; answered wrong, they get their
      // hint first, then the set is graded.
      await seite.click('#ueben-auswerten');
      assert.match(await text(seite, '#ueben-wertung'), /^Noch nicht fertig: 3 Aufgaben warten/);
      assert.match(await text(seite, '#aufgabe-2 ~ .urteil'), /das Feld ist leer\. Das kostet keinen Versuch\.$/);
      for (let i = 2; i <= l.aufgaben.anzahl; i++) await seite.type(`#aufgabe-${i}-feld`, '[0]');
      await seite.click('#ueben-auswerten');
      assert.match(await text(seite, '#ueben-wertung'), /^Noch nicht fertig: 3 Aufgaben warten/);
      for (let i = 2; i <= l.aufgaben.anzahl; i++) {
        await seite.focus(`#aufgabe-${i}-feld`);
        await seite.keyboard.press('End');
        await seite.keyboard.type('[1]');
      }
      await seite.click('#ueben-auswerten');
      assert.equal(await text(seite, '#ueben-wertung'), `1 von ${l.aufgaben.anzahl} richtig`);
      // The path says what was seen and scored, after a reload too.
      await browser.oeffne(umgebung, seite, '?lektion');
      const stand = `${l.bildschirme.length + 2} von ${l.bildschirme.length + 2} Bildschirmen gesehen, Aufgaben: 1 von ${l.aufgaben.anzahl} richtig.`;
      assert.equal(await text(seite, '.pfad li:nth-child(3) .fortschritt'), stand);
      await seite.reload();
      await seite.waitForSelector('body[data-fertig]');
      assert.equal(await text(seite, '.pfad li:nth-child(3) .fortschritt'), stand);
      await seite.click('.loeschen');
      assert.equal(await text(seite, '.pfad li:nth-child(3) .fortschritt'), 'Noch nicht begonnen.');
      await seite.reload();
      await seite.waitForSelector('body[data-fertig]');
      assert.equal(await text(seite, '.pfad li:nth-child(3) .fortschritt'), 'Noch nicht begonnen.');
      assert.equal(await seite.evaluate(() => localStorage.length), 0);
      assert.deepEqual(alleFehler.flat(), []);
    });

    // The picture a screen's words speak of is in view as the screen
    // opens: beside the words on a wide screen, right under them on a
    // narrow one; the buttons of the lesson stay where they are.
    test('the picture a screen speaks of is in view beside or under its words', async () => {
      const { lektionen } = await modul('modell/lektionen/lektionen.js');
      const teil = { stapel: '#schritt .stapelreihe', baum: '#schritt .termbaum' };
      for (const [breite, hoehe] of [[1280, 900], [390, 844]]) {
        const seite = await neueSeite({ width: breite, height: hoehe });
        for (const l of lektionen) {
          let knopf = null;
          for (const [k, b] of l.bildschirme.entries()) {
            if (!b.bild) continue;
            await browser.oeffne(umgebung, seite, `?lektion=${l.nr}&bildschirm=${k + 1}`);
            const wo = `${breite} px, Lektion ${l.nr}, Bildschirm ${k + 1}: ${b.bild}`;
            const lage = await seite.evaluate((sel) => {
              const bild = document.querySelector(sel).getBoundingClientRect();
              const text = document.querySelector('.lektion-text').getBoundingClientRect();
              const weiter = document.querySelector('.lektion-weiter').getBoundingClientRect();
              return { oben: bild.top, unten: bild.bottom, textUnten: text.bottom, textRechts: text.right, links: bild.left, weiter: [weiter.top, weiter.left] };
            }, teil[b.bild]);
            assert.ok(lage.oben >= 0 && lage.oben < hoehe - 60, `${wo}: ${JSON.stringify(lage)}`);
            if (breite === 1280) assert.ok(lage.links >= lage.textRechts, `${wo}: beside`);
            else assert.ok(lage.oben - lage.textUnten < 340, `${wo}: under ${JSON.stringify(lage)}`);
            assert.deepEqual(knopf || lage.weiter, lage.weiter, wo);
            knopf = lage.weiter;
          }
        }
        if (breite === 390) await seite.screenshot({ path: path.join(bilder, `lektion-baum-390-${motor}.png`) });
      }
    });

    // Side by side in a lesson at 1280 px, each pane's dialogue keeps the
    // terminal's lines: as many on the screen as the program wrote.
    test('two programs in a lesson: each dialogue as many lines as written', async () => {
      const seite = await neueSeite({ width: 1280, height: 900 });
      await browser.oeffne(umgebung, seite, '?lektion=6&bildschirm=1');
      const zeilen = await seite.$$eval('#vergleich-bereich .terminal', (l) => l.map((t) => {
        const hoch = parseFloat(getComputedStyle(t).lineHeight);
        const innen = t.clientHeight - parseFloat(getComputedStyle(t).paddingTop) - parseFloat(getComputedStyle(t).paddingBottom);
        return [Math.round(innen / hoch), t.textContent.replace(/\n$/, '').split('\n').length];
      }));
      for (const [gezeigt, geschrieben] of zeilen) assert.equal(gezeigt, geschrieben, JSON.stringify(zeilen));
      await seite.screenshot({ path: path.join(bilder, `lektion-6-${motor}.png`) });
    });

    // Where the learner stopped is kept: the start page and the path lead
    // back to that screen.
    test('the start page and the path lead back to the screen seen last', async () => {
      const seite = await neueSeite();
      await browser.oeffne(umgebung, seite, '?lektion=3&bildschirm=4');
      await seite.goto(umgebung.url + 'index.html');
      await seite.waitForSelector('.anfangen .weiter-wo');
      assert.equal(await text(seite, '.anfangen .weiter-wo'), 'Weiter, wo du aufgehört hast: Lektion 3, Bildschirm 4');
      await folge(seite, '.anfangen .weiter-wo');
      assert.equal(await suche(seite), '?lektion=3&bildschirm=4');
      await browser.oeffne(umgebung, seite, '?lektion');
      assert.equal(await text(seite, '#pfad-bereich .weiter-wo'), 'Weiter, wo du aufgehört hast: Lektion 3 (Von Infix nach Postfix), Bildschirm 4');
      await seite.click('.loeschen');
      await seite.evaluate(() => localStorage.clear());
    });

    // A teacher's link: one lesson for a class, locked and compact, as a
    // frame in a course page shows it; nothing moves once it is shown.
    test('fest=1 and ansicht=kompakt hold through a lesson; nothing moves once shown', async () => {
      const seite = await neueSeite({ width: 800, height: 600 });
      await seite.evaluateOnNewDocument(() => {
        window.verschoben = [];
        if (typeof PerformanceObserver !== 'undefined' && PerformanceObserver.supportedEntryTypes.includes('layout-shift')) {
          new PerformanceObserver((l) => window.verschoben.push(...l.getEntries().map((e) => ({ zeit: e.startTime, wert: e.value, eingabe: e.hadRecentInput }))))
            .observe({ type: 'layout-shift', buffered: true });
        }
      });
      await browser.oeffne(umgebung, seite, '?lektion=3&fest=1&ansicht=kompakt');
      assert.equal(await suche(seite), '?lektion=3&bildschirm=1&ansicht=kompakt&fest=1');
      const boxen = () => seite.$$eval('#lektion-bereich, #schritte-bereich, .lektion-weiter, #weiter', (e) => e.map((x) => JSON.stringify(x.getBoundingClientRect())));
      const gezeigt = await seite.evaluate(() => performance.now());
      const vorher = await boxen();
      await new Promise((r) => setTimeout(r, 600));
      assert.deepEqual(await boxen(), vorher);
      assert.deepEqual(await seite.evaluate((t) => window.verschoben.filter((v) => v.zeit > t), gezeigt), []);
      assert.equal(await seite.$eval('.lektion-kopf a', (a) => a.checkVisibility()), false);
      assert.equal(await seite.$eval('.lektion-kopf', (p) => p.innerText.trim()), 'Lektion 3 von 7');
      assert.equal(await seite.$eval('body', (b) => b.classList.contains('kompakt')), true);
      await fertigNach(seite, () => seite.click('.lektion-weiter'));
      assert.equal(await suche(seite), '?lektion=3&bildschirm=2&ansicht=kompakt&fest=1');
      assert.equal(await seite.$eval('#eingabe', (f) => f.checkVisibility()), false);
      assert.deepEqual(await barrieren(seite), []);
      // A term's entry stays locked too, and leads only back.
      const id = await seite.$eval('.lektion-text a.begriff', (a) => a.dataset.begriff);
      await folge(seite, '.lektion-text a.begriff');
      assert.equal(await seite.evaluate(() => location.search + location.hash), '?glossar&ansicht=kompakt&fest=1#' + id);
      assert.deepEqual(await seite.$$eval('#glossar-bereich a, header a', (l) => l.filter((a) => a.checkVisibility()).map((a) => a.href)), []);
      // Back may come from the browser's cache, without a load to wait for.
      await seite.click('.glossar-zurueck');
      await seite.waitForFunction(() => location.search.startsWith('?lektion') && document.body.dataset.fertig);
      assert.equal(await suche(seite), '?lektion=3&bildschirm=2&ansicht=kompakt&fest=1');
      assert.deepEqual(alleFehler.flat(), []);
    });

    // The lessons come in a script of their own: a link to a run loads
    // none of it, a lesson's link loads it once.
    test('only a lesson, the path or the glossary loads the lessons\' script', async () => {
      const seite = await neueSeite();
      const geladen = [];
      seite.on('request', (r) => { if (r.url().endsWith('/lektionen.js')) geladen.push(r.url()); });
      await browser.oeffne(umgebung, seite, '?programm=infrech&zeile=' + encodeURIComponent('((2+3)*4)'));
      await browser.oeffne(umgebung, seite, '?modus=ueben&stufe=1&saat=3');
      assert.deepEqual(geladen, []);
      await browser.oeffne(umgebung, seite, '?lektion=1');
      await fertigNach(seite, () => seite.click('.lektion-weiter'));
      await fertigNach(seite, () => seite.click('.lektion-weiter'));
      assert.equal(geladen.length, 1);
      assert.deepEqual(alleFehler.flat(), []);
    });

    // A browser that refuses storage (as some do for a page from disk, or
    // in a private window) still shows the lessons.
    test('without storage the lessons work', async () => {
      const seite = await neueSeite();
      await seite.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('verweigert', 'SecurityError'); } });
      });
      await browser.oeffne(umgebung, seite, '?lektion=1&bildschirm=2');
      await fertigNach(seite, () => seite.click('.lektion-weiter'));
      assert.equal(await suche(seite), '?lektion=1&bildschirm=3');
      await browser.oeffne(umgebung, seite, '?lektion');
      assert.equal(await text(seite, '.pfad li:nth-child(1) .fortschritt'), 'Noch nicht begonnen.');
      assert.deepEqual(alleFehler.flat(), []);
    });

    test('the glossary has every term the page marks, and each leads to its entry', async () => {
      const seite = await neueSeite();
      await browser.oeffne(umgebung, seite, '?glossar');
      const ids = await seite.$$eval('#glossar-bereich dt', (d) => d.map((x) => x.id));
      const { eintraege } = await modul('modell/lektionen/glossar.js');
      assert.deepEqual(ids, eintraege.map((e) => 'begriff-' + e.id));
      const { lektionen } = await modul('modell/lektionen/lektionen.js');
      assert.deepEqual(await barrieren(seite), []);
      // Every name the step view, the rules, the table and the lessons'
      // screens show as a term (a stack, a counter, a stage, a text that is
      // read, a column of the table, a term in a lesson's words) has an
      // entry, and where it is a link, it leads to that entry.
      const namen = new Set(eintraege.flatMap((e) => e.namen));
      const gezeigt = new Map();
      const sammle = async (wo) => {
        const liste = await seite.evaluate(() => [
          ...[...document.querySelectorAll('figure.stapel:not(.noch) figcaption .name, .zaehler dt, .vorgang .stufe code, .textname, .alle-schritte thead th code')]
            .map((e) => e.textContent),
          ...[...document.querySelectorAll('.alle-schritte thead th:not(:has(code))')].map((e) => e.textContent)
            .filter((t) => !['Nr', 'Vorgang', 'Text'].includes(t)),
          ...[...document.querySelectorAll('.zaehler-wortlaute dt')].map((e) => e.firstChild.textContent),
          ...[...document.querySelectorAll('a.begriff')].map((a) => `${a.textContent}=${a.getAttribute('href')}`),
        ]);
        for (const n of liste) if (!gezeigt.has(n)) gezeigt.set(n, wo);
      };
      for (const l of lektionen) {
        for (let k = 1; k <= l.bildschirme.length + 2; k++) {
          await browser.oeffne(umgebung, seite, `?lektion=${l.nr}&bildschirm=${k}`);
          await sammle(`Lektion ${l.nr}, Bildschirm ${k}`);
        }
      }
      for (const p of ['postrech', 'infrech', 'funkrech', 'direktrech']) {
        for (const schritt of [2, 9, 14]) {
          await browser.oeffne(umgebung, seite, `?programm=${p}&zeile=${encodeURIComponent('((2*(3+4))-(sin(pi)))')}&schritt=${schritt}`);
          await sammle(`${p} Schritt ${schritt}`);
        }
        await browser.oeffne(umgebung, seite, `?programm=${p}&zeile=${encodeURIComponent('2*(3+4)-3!')}&ansicht=alle`);
        await sammle(`${p} alle Schritte`);
      }
      const fehlt = [];
      for (const [n, wo] of gezeigt) {
        const [wort, adresse] = n.split(/=(?=\?glossar)/);
        const link = adresse && adresse.split('#')[1];
        if (!namen.has(wort.replace(/\[.*\]$/, ''))) fehlt.push(`${wo}: „${wort}“`);
        else if (link && !eintraege.find((e) => e.id === link).namen.includes(wort)) fehlt.push(`${wo}: ${n}`);
      }
      assert.deepEqual(fehlt, []);
      for (const art of ['Stapel', 'st', 'od', 'ot', 'op', 'ausdr', 's', 'arg', 'Ebene', 'wartend', 'calc_ausdruck']) {
        assert.ok([...gezeigt.keys()].some((n) => n.split('=')[0] === art), `${art} nicht gezeigt: ${[...gezeigt.keys()].join(' ')}`);
      }
      // A term's link opens its entry.
      await browser.oeffne(umgebung, seite, '?lektion=5&bildschirm=2');
      const id = await seite.$eval('.lektion-text a.begriff', (a) => a.dataset.begriff);
      await folge(seite, '.lektion-text a.begriff');
      assert.equal(await seite.evaluate(() => location.search + location.hash), '?glossar&von=5.2#' + id);
      assert.equal(await seite.evaluate(() => document.activeElement.id), 'begriff-' + id);
      // It leads back to the screen it was opened from.
      assert.equal(await seite.$eval('#glossar-bereich .glossar-zurueck', (a) => a.textContent), '‹ Zurück zu Lektion 5, Bildschirm 2');
      await folge(seite, '#glossar-bereich .glossar-zurueck');
      assert.equal(await suche(seite), '?lektion=5&bildschirm=2');
      await browser.oeffne(umgebung, seite, '?glossar&von=5.2#' + id);
      // The entries' elements are named apart from the page's own.
      assert.deepEqual(await seite.evaluate(() => {
        const n = {};
        for (const e of document.querySelectorAll('[id]')) n[e.id] = (n[e.id] || 0) + 1;
        return Object.keys(n).filter((i) => n[i] > 1);
      }), []);
      assert.deepEqual(alleFehler.flat(), []);
    });

    // The operator that a ) releases slides from op onto ausdr; stepping
    // on by keys is never held up by it; asked for less motion, none.
    test('a step\'s entry slides from one stack onto the other, never holding up the keys', async () => {
      const seite = await neueSeite();
      await browser.oeffne(umgebung, seite, '?lektion=3&bildschirm=4');
      await seite.click('#zurueck');
      await seite.focus('body');
      const bewegt = async () => seite.$$eval('#schritt .kasten.kommt', (k) => k.map((e) => ({
        text: e.textContent, x: e.style.getPropertyValue('--von-x'),
        dauer: Math.max(0, ...e.getAnimations().map((a) => a.effect.getComputedTiming().duration)),
      })));
      await seite.keyboard.press('ArrowRight');
      const [eins] = await bewegt();
      assert.ok(eins && /^-?[0-9]+px$/.test(eins.x) && eins.x !== '0px', JSON.stringify(eins));
      assert.ok(eins.dauer > 0 && eins.dauer <= 300, JSON.stringify(eins));
      // Five keys at once: five steps, at once.
      for (let i = 0; i < 5; i++) await seite.keyboard.press('ArrowRight');
      assert.match(await text(seite, '#nummer'), /^Schritt 15 von /);
      if (motor === 'chromium') {
        await seite.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
        await seite.keyboard.press('ArrowLeft');
        await seite.keyboard.press('ArrowRight');
        assert.deepEqual((await bewegt()).filter((k) => k.dauer > 0), []);
      }
      assert.deepEqual(alleFehler.flat(), []);
    });

    test('a screen at 390 px and in print: no barrier, the handout has the run\'s table', async () => {
      const seite = await neueSeite({ width: 390, height: 844, isMobile: true, hasTouch: true });
      // A step's reason in sight of "Weiter": in a lesson as it opens (the
      // lesson's Weiter, and the reason in its words, as the picture it
      // speaks of comes before the run's buttons), on the page once the
      // buttons are in view.
      const inSicht = () => seite.evaluate(() => {
        const unten = (sel) => document.querySelector(sel).getBoundingClientRect().bottom;
        return [unten('#weiter'), unten('#schritt .warum-kurz')].every((u) => u > 0 && u <= innerHeight);
      });
      // What a lesson loads after its first picture (its handout's runs, the
      // panel's script for its Struktogramm) is there before it is left.
      const ganz = () => seite.waitForFunction(() => document.querySelector('.handzettel-struktogramm') &&
        !document.querySelector('.handzettel').textContent.includes('wartet auf seinen Lauf'));
      await browser.oeffne(umgebung, seite, '?lektion=5&bildschirm=3');
      await ganz();
      assert.ok(await seite.evaluate(() => {
        const weiter = document.querySelector('.lektion-weiter').getBoundingClientRect().bottom;
        const text = document.querySelector('.lektion-text');
        const grund = document.querySelector('#schritt .warum-kurz').textContent.replace(/^Warum: /, '');
        return weiter > 0 && weiter <= innerHeight && text.getBoundingClientRect().bottom <= innerHeight && text.textContent.includes(grund);
      }));
      await browser.oeffne(umgebung, seite, '?programm=direktrech&zeile=2-3*4%2B5&schritt=10');
      await seite.evaluate(() => document.getElementById('weiter').scrollIntoView({ block: 'start' }));
      assert.ok(await inSicht());
      await browser.oeffne(umgebung, seite, '?lektion=2&bildschirm=2');
      assert.deepEqual(await barrieren(seite), []);
      const breit = await seite.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(breit <= 390, `${breit} px breit`);
      await seite.screenshot({ path: path.join(bilder, `lektion-390-${motor}.png`) });
      await ganz();
      // Printed from any screen, a lesson is whole: every screen in order,
      // the one shown once, each in its own run's words (screens 6 and 7 of
      // lesson 5 have a run of their own), "Jetzt du", the exercises, and
      // the table of the run shown.
      const { lektionen } = await modul('modell/lektionen/lektionen.js');
      const satz = await regelSatz();
      for (const [nr, k] of [[2, 2], [5, 3], [5, 6]]) {
        const l = lektionen[nr - 1];
        const n = l.bildschirme.length + 2;
        await browser.oeffne(umgebung, seite, `?lektion=${nr}&bildschirm=${k}`);
        await seite.waitForFunction((n) => document.querySelectorAll('.handzettel > h3').length === n, {}, n);
        await ganz();
        // Firefox over BiDi has no print media to emulate: its PDF shows it.
        await seite.emulateMediaType('print').catch(() => {});
        await seite.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
        await seite.waitForSelector('#alle table');
        assert.deepEqual(await barrieren(seite), []);
        const ordner = fs.mkdtempSync(path.join(require('os').tmpdir(), 'rechner-zettel-'));
        try {
          const pdf = path.join(ordner, 'zettel.pdf');
          fs.writeFileSync(pdf, await seite.pdf({ format: 'A4', printBackground: true }));
          const gedruckt = spawnSync('pdftotext', [pdf, '-']).stdout.toString().replace(/\s+/g, ' ');
          const wo = `Lektion ${nr} von Bildschirm ${k}`;
          const koepfe = Array.from({ length: n }, (_, i) => (i === n - 2 ? `Jetzt du (${i + 1} von ${n})`
            : i === n - 1 ? `Aufgaben (${i + 1} von ${n})` : `Bildschirm ${i + 1} von ${n}`));
          const stellen = koepfe.map((kopf) => gedruckt.indexOf(kopf));
          for (const [i, kopf] of koepfe.entries()) assert.equal(gedruckt.split(kopf).length, 2, `${wo}: ${kopf}`);
          assert.deepEqual([...stellen].sort((a, b) => a - b), stellen, `${wo}: ${stellen}`);
          // Each screen's own words, filled from its own run, are there.
          for (const b of l.bildschirme) {
            // What a screen read from its run is set in quotes on paper.
            // Firefox sets ligatures (ﬀ), which the text of a PDF keeps.
            const ohne = (t) => t.normalize('NFKC').replace(/[„“]/g, '');
            const worte = ohne(await nativerText(l, b, satz)).replace(/\s+/g, ' ').split(' ').slice(0, 5).join(' ');
            assert.ok(ohne(gedruckt).includes(worte), `${wo}: ${worte}`);
          }
          assert.match(gedruckt, /Alle Schritte|Schritt/);
          assert.doesNotMatch(gedruckt, /Weiter ›/);
          // A sentence the words already quote is quoted once; nothing on
          // paper asks to type, nor points beside the stacks.
          assert.doesNotMatch(gedruckt, /„„|““/);
          assert.doesNotMatch(gedruckt, /tippe|neben den Stapeln/);
          // Paper cannot fold or unfold: no fold marks.
          assert.doesNotMatch(gedruckt, /[▸▾]/);
        } finally {
          fs.rmSync(ordner, { recursive: true, force: true });
        }
        await seite.evaluate(() => window.dispatchEvent(new Event('afterprint')));
        await seite.emulateMediaType('screen').catch(() => {});
      }
      assert.deepEqual(alleFehler.flat(), []);
    });
  });
}
