// The page in headless Chromium and in headless Firefox against the native
// programs of build/release: for each row the page's dialogue must be,
// character for character, what a person sees of the native program at a
// terminal, with the same exit status and as many steps as its --schritte
// table has rows, and the result shown is the row's. Then the form, the
// keys, the address with its step, the examples, the page from disk, where
// a step reads, the table of all steps and its print, two programs side by
// side, "Selbst rechnen" answered right and wrong, the compact view in a
// frame of 800 × 600, that axe finds no barrier in any state, and that the
// page loads without an error and asks for nothing outside its folder.
// Every test runs in each engine.
'use strict';
const { describe, test, before } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const browser = require('./browser.js');
const { ausDenWorten } = require('./vorgaenge.js');
const { ersatzSeite } = require('./ersatz.js');

const nativ = process.env.RECHNER_NATIV_DIR || path.join(browser.wurzel, 'build/release');
const bilder = process.env.RECHNER_BILDER_DIR || path.join(browser.wurzel, 'build/web-test');
const { barrieren } = require('./barrieren.js');

function programmPfad(programm) {
  return path.join(nativ, programm, programm);
}

// The typed bytes: UTF-8, as a terminal of that character set sends them.
function eingabe(programm, zeile) {
  return Buffer.from(programm === 'postrech' ? '' : zeile + '\n', 'utf8');
}

// The native side is asked once per line, whichever engine asks.
function einmal(rechne) {
  const schon = new Map();
  return (programm, zeile) => {
    const schluessel = programm + '\n' + zeile;
    if (!schon.has(schluessel)) schon.set(schluessel, rechne(programm, zeile));
    return schon.get(schluessel);
  };
}

// What a person sees at a terminal. LC_ALL=C keeps the program's ISO 8859-1
// bytes, and they are read as such: the page shows the same characters.
const amTerminal = einmal((programm, zeile) => {
  const r = spawnSync(path.join(nativ, 'tests/support/am_terminal'), [programmPfad(programm), 'C'],
    { input: eingabe(programm, zeile) });
  assert.notEqual(r.status, 125, 'am_terminal: ' + r.stderr.toString());
  return { text: r.stdout.toString('latin1'), status: r.status };
});

// The rows of the --schritte table: each begins with its number.
const schrittZeilen = einmal((programm, zeile) => {
  const r = spawnSync(programmPfad(programm), ['--schritte'], { input: eingabe(programm, zeile) });
  return r.stderr.toString('latin1').split('\n').filter((z) => /^ *[0-9]+ {2}/.test(z)).length;
});

// The rows of --schritte=json, for the answers to the page's questions.
const jsonZeilen = einmal((programm, zeile) => {
  const r = spawnSync(programmPfad(programm), ['--schritte=json'], { input: eingabe(programm, zeile) });
  return r.stderr.toString('latin1').split('\n').filter((z) => z.startsWith('{')).map((z) => JSON.parse(z));
});

function adresse(programm, zeile) {
  return `?programm=${programm}` + (programm === 'postrech' ? '' : '&zeile=' + encodeURIComponent(zeile));
}

// What the page shows: the program's own text (without the echoed line),
// the echo, the status line, "Schritt n von m" and the result (null if none).
async function gezeigt(seite) {
  return seite.evaluate(() => {
    const teile = [...document.querySelectorAll('#dialog span')];
    const text = (art) => teile.filter((t) => art(t.className)).map((t) => t.textContent).join('');
    const nummer = /Schritt ([0-9]+) von ([0-9]+)/.exec(document.getElementById('nummer').textContent);
    const wert = document.querySelector('#ergebnis .wert');
    const was = document.querySelector('#schritt .vorgang .was');
    return {
      programm: text((k) => k !== 'echo'),
      echo: text((k) => k === 'echo'),
      status: document.getElementById('status').textContent,
      schritt: nummer ? Number(nummer[1]) : 0,
      schritte: nummer ? Number(nummer[2]) : 0,
      wert: wert && wert.textContent,
      vorgang: was && was.textContent,
    };
  });
}

const feldWert = (seite, selektor) => seite.$eval(selektor, (e) => e.value);
const text = (seite, selektor) => seite.$eval(selektor, (e) => e.textContent);
const sichtbar = (seite, selektor) => seite.$eval(selektor, (e) => e.checkVisibility());
const suche = async (seite) => new URL(await seite.url()).search;
// "Selbst rechnen" on by its button: its questions come with a script of
// their own, and it asks once that is there.
async function ratenAn(seite) {
  await seite.click('#raten');
  await seite.waitForSelector('#raten[aria-pressed="true"]');
}

// The first element of the selector whose text is the one given, clicked
// with the mouse.
async function klicke(seite, selektor, beschriftung) {
  for (const e of await seite.$$(selektor)) {
    if (await e.evaluate((k) => k.textContent) === beschriftung) return e.click();
  }
  throw new Error(`kein ${selektor} "${beschriftung}"`);
}

// The deepest each stack of a run got, from the native rows, in the order
// the rows first show them, as the summary of two runs says it.
function tiefsteTiefen(programm, zeile) {
  const tiefe = new Map();
  for (const z of jsonZeilen(programm, zeile)) {
    for (const st of z.stapel) tiefe.set(st.name, Math.max(tiefe.get(st.name) || 0, st.eintraege.length));
  }
  return tiefe.size === 0 ? 'kein Stapel benutzt' : [...tiefe].map(([name, n]) => `${name} ${n}`).join(', ');
}

// The part of the work each stage belongs to, for runs side by side.
const teilVon = {
  check_ausdruck: 0, format_string: 1, check_brackets: 1, entferne_klammer: 1, parse: 1, cnv_ausdruck: 1,
  calc_ausdruck: 2, one_step: 2,
};

// The rules of each program's stages, from the headers the programs are
// built with, as the page's build reads them.
const regelnJeProgramm = {};
before(async () => {
  const { liesRegeln } = await import(path.join(browser.wurzel, 'web/bau/regeln_lesen.js'));
  const ordner = { postrech: 'postrech', infrech: 'infix', funkrech: 'infix', direktrech: 'direktrech' };
  for (const [programm, o] of Object.entries(ordner)) {
    regelnJeProgramm[programm] = liesRegeln(fs.readFileSync(path.join(browser.wurzel, o, 'regeln.h'), 'latin1'), programm);
  }
});

// The answer to the question before step i, from the native rows: the top
// of the stack asked about, or what the program says the step did, on the
// stack that grew or shrank.
function richtigeAntwort(zeilen, i, frage) {
  const s = zeilen[i];
  // Which rule: the row names it, the headers number it.
  if (frage.text === 'Welche Regel gilt jetzt?') {
    const liste = regelnJeProgramm[frage.programm][s.stufe];
    const n = liste.findIndex(([id]) => id === s.regel);
    return `Regel ${n + 1}: ${liste[n][1]}`;
  }
  // Whether an operator may wait: direktrech's rule for the row says.
  if (/^Darf '.*' jetzt auf ot warten\?$/.test(frage.text)) {
    return s.regel === 'operator_wartet' ? 'Ja: er kommt auf ot und wartet' :
      'Nein: er darf noch nicht warten, erst wird der oberste Operator von ot angewandt';
  }
  if (frage.stapel) {
    const e = s.stapel.find((st) => st.name === frage.stapel).eintraege;
    return e[e.length - 1];
  }
  const vorher = new Map();
  for (const z of zeilen.slice(0, i)) for (const st of z.stapel) vorher.set(st.name, st.eintraege.length);
  const wo = (wie) => s.stapel.find((st) => wie(st.eintraege.length, vorher.get(st.name) || 0)).name;
  const worte = {
    ablegen: () => `auf ${wo((n, alt) => n > alt)} ablegen`,
    entnehmen: () => `von ${wo((n, alt) => n < alt)} entnehmen`,
    umlegen: () => `von ${wo((n, alt) => n < alt)} nach ${wo((n, alt) => n > alt)} umlegen`,
    rechnen: () => 'rechnen (Operator anwenden)',
    oeffnen: () => 'Klammerebene öffnen',
    schliessen: () => 'Klammerebene schließen',
    nichts: () => 'nichts ändert sich',
  };
  return worte[ausDenWorten(s)]();
}

// The question open on the page, or null.
async function offeneFrage(seite, programm) {
  const f = await seite.evaluate(() => {
    const f = document.querySelector('#schritt .frage');
    return f && {
      text: f.querySelector('h3').textContent,
      stapel: f.querySelector('h3 code') ? f.querySelector('h3 code').textContent : null,
      zahl: Boolean(f.querySelector('#frage-zahl')),
      optionen: [...f.querySelectorAll('.antworten button:not(.aufloesen)')].map((b) => b.lastChild.textContent),
      schritt: Number(/Schritt ([0-9]+)/.exec(document.getElementById('nummer').textContent)[1]),
      weiter: document.getElementById('weiter').disabled,
      letzte: /Schritt ([0-9]+) von \1$/.test(document.getElementById('nummer').textContent),
    };
  });
  return f && { ...f, programm };
}

// Answers every question of the run on the page through its controls, a
// choice by its digit or by the mouse in turn, a number typed with Enter,
// and moves on with the arrow key; falsch(frage) answers that one wrong,
// and where a second try is offered (more than two choices, or a number)
// the second answer is the right one. Returns how many were asked and how
// many answered wrong.
async function rateDurch(seite, programm, zeile, falsch = () => false) {
  const zeilen = jsonZeilen(programm, zeile);
  let gefragt = 0;
  let daneben = 0;
  const antworte = async (f, antwort) => {
    if (f.zahl) {
      await seite.$eval('#frage-zahl', (e) => { e.value = ''; });
      await seite.type('#frage-zahl', antwort);
      await seite.keyboard.press('Enter');
    } else if (gefragt % 2 === 0) {
      await seite.keyboard.press(String(f.optionen.indexOf(antwort) + 1));
    } else {
      const knoepfe = await seite.$$('#schritt .antworten button:not(.aufloesen)');
      await knoepfe[f.optionen.indexOf(antwort)].click();
    }
  };
  const lies = () => seite.evaluate(() => ({
    urteil: document.querySelector('#schritt .urteil').textContent,
    ansage: document.getElementById('ansage').textContent,
    aus: [...document.querySelectorAll('#schritt .antworten button:disabled')].map((b) => b.lastChild.textContent),
  }));
  for (;;) {
    const f = await offeneFrage(seite, programm);
    if (f) {
      assert.equal(f.weiter, true, 'no step past an open question');
      const soll = richtigeAntwort(zeilen, f.schritt - 1, f);
      const fehl = falsch(f);
      const antwort = !fehl ? soll : f.zahl ? String(Number(soll) + 1) : f.optionen.find((o) => o !== soll);
      await antworte(f, antwort);
      gefragt++;
      const versuch = await lies();
      let { urteil, ansage } = versuch;
      const fall = `${programm} Schritt ${f.schritt}: ${f.text} ${antwort}`;
      if (fehl && (f.zahl || f.optionen.length > 2)) {
        // A second try: said so and heard, the answer tried is off, the
        // step still unseen; then right, and counted as wrong.
        assert.match(versuch.urteil, /^✗ Noch nicht \(deine Antwort: /, fall);
        assert.ok(versuch.ansage.includes(versuch.urteil), fall);
        assert.deepEqual(versuch.aus, f.zahl ? [] : [antwort], fall);
        assert.deepEqual(await offeneFrage(seite, programm).then((g) => g && g.schritt), f.schritt, fall);
        assert.match(await text(seite, '#treffer'), /(^Selbst rechnen: |, )ein zweiter Versuch offen$/, fall);
        await antworte(f, soll);
        ({ urteil, ansage } = await lies());
        daneben++;
        assert.match(urteil, /^✓ Im zweiten Versuch richtig \(zuerst: /, fall);
        assert.ok(urteil.includes(`): ${soll} – »${zeilen[f.schritt - 1].vorgang}«`), `${fall}: ${urteil}`);
      } else if (fehl) {
        daneben++;
        assert.match(urteil, /^✗ Nicht ganz/, fall);
        assert.ok(urteil.includes(`Richtig: ${soll} – »${zeilen[f.schritt - 1].vorgang}«`), `${fall}: ${urteil}`);
      } else {
        assert.ok(urteil.startsWith(`✓ Richtig: ${soll} – `), `${fall}: ${urteil}`);
      }
      assert.ok(ansage.includes(urteil), fall);
    }
    if (f ? f.letzte : await seite.$eval('#weiter', (b) => b.disabled)) break;
    await seite.keyboard.press('ArrowRight');
  }
  return { gefragt, daneben };
}

const { faelle, lang } = require('./faelle.js');

// direktrech's rows for 2*(3+4)-3! as a program gives them that says where
// each step reads: the whole typed line checked, the normalised form about
// to be read, then number and operator each as a token. The first row
// reads nothing.
const ebenen = (ebene, wartend) => [{ name: 'Ebene', wert: ebene }, { name: 'wartend', wert: wartend }];
const gelesenIn = [
  { nr: 1, stufe: 'check_ausdruck', vorgang: "Klammern: 1 '(' und 1 ')'", stapel: [], zaehler: [] },
  { nr: 2, stufe: 'check_ausdruck', vorgang: 'Text: 2*(3+4)-3!', stapel: [], zaehler: [],
    eingabe: { text: '2*(3+4)-3!', stelle: 10 } },
  { nr: 3, stufe: 'format_string', vorgang: 'Text: 2*(3+4)-3!', stapel: [], zaehler: [],
    eingabe: { text: '2*(3+4)-3!', stelle: 0 } },
  { nr: 4, stufe: 'calc_ausdruck', vorgang: 'Zahl 2 abgelegt',
    stapel: [{ name: 'od', eintraege: ['2'] }, { name: 'ot', eintraege: [] }], zaehler: ebenen(0, 0),
    eingabe: { text: '2*(3+4)-3!', stelle: 1, von: 0, bis: 1 } },
  { nr: 5, stufe: 'calc_ausdruck', vorgang: "'*' wartet",
    stapel: [{ name: 'od', eintraege: ['2'] }, { name: 'ot', eintraege: ['*'] }], zaehler: ebenen(0, 1),
    eingabe: { text: '2*(3+4)-3!', stelle: 2, von: 1, bis: 2 } },
];

for (const motor of browser.motoren) {
  describe(motor, () => {
    const sitzung = browser.sitzung(motor, bilder);
    const { neueSeite, fehler: alleFehler, anfragen: alleAnfragen } = sitzung;
    let umgebung;
    before(() => {
      umgebung = sitzung.umgebung;
    });

    // A tab on a copy of the page whose direktrech is a stand-in that
    // writes the rows given (a program that marks where each step reads, or
    // one that does not), opened on direktrech's 2*(3+4)-3!.
    async function mitZeilen(t, zeilen) {
      const ersatz = await ersatzSeite(umgebung.webOrdner, { zeilen: { direktrech: zeilen } });
      t.after(ersatz.ende);
      const s = await browser.neueSeite(umgebung);
      alleFehler.push(s.fehler);
      await s.seite.goto(ersatz.url + 'index.html' + adresse('direktrech', '2*(3+4)-3!'));
      await s.seite.waitForSelector('body[data-fertig]');
      return s.seite;
    }

    test('the page shows what the native program shows at a terminal', async (t) => {
      const seite = await neueSeite();
      for (const f of faelle) {
        await t.test(`${f.programm} ${JSON.stringify(f.zeile)}`, async () => {
          const soll = amTerminal(f.programm, f.zeile);
          await browser.oeffne(umgebung, seite, adresse(f.programm, f.zeile));
          const ist = await gezeigt(seite);
          assert.equal(ist.programm, soll.text);
          assert.match(ist.status, new RegExp(`^Exit-Status ${soll.status}\\b`));
          assert.equal(ist.echo, f.programm === 'postrech' ? '' : f.zeile + '\n');
          assert.equal(ist.schritte, schrittZeilen(f.programm, f.zeile));
          assert.equal(ist.schritt, 1);
          assert.equal(ist.vorgang, jsonZeilen(f.programm, f.zeile)[0].vorgang);
          assert.equal(ist.wert, f.wert || null);
        });
      }
    });

    // The lines of tools/vergleich.py (its fixed ones and generated ones that
    // reach every path) on the page, against the native programs: the same
    // characters, status and number of steps for each. Only whole lines: the
    // page always sends one.
    test('generated lines agree with the native programs', async () => {
      const r = spawnSync('python3', [path.join(browser.wurzel, 'tools/vergleich.py'), '--zeilen',
        '-n', process.env.RECHNER_WEB_ZEILEN || '150']);
      assert.equal(r.status, 0, r.stderr.toString());
      const zeilen = JSON.parse(r.stdout).filter((z) => z.endsWith('\n')).map((z) => z.slice(0, -1));
      const seite = await neueSeite();
      await seite.goto(umgebung.url + 'index.html');
      let faelle = 0;
      for (const programm of ['infrech', 'funkrech', 'direktrech']) {
        // Each line through the address, as a link opens it: the page's
        // dialogue, its exit status and its number of steps.
        const ist = await seite.evaluate(async ([p, liste]) => {
          const ergebnisse = [];
          for (const z of liste) {
            const vorher = document.body.dataset.fertig;
            history.replaceState(null, '', `?programm=${p}&zeile=${encodeURIComponent(z)}`);
            dispatchEvent(new PopStateEvent('popstate'));
            while (document.body.dataset.fertig === vorher) await new Promise((r) => setTimeout(r, 0));
            const status = /^Exit-Status ([0-9]+)/.exec(document.getElementById('status').textContent);
            const nummer = / von ([0-9]+)$/.exec(document.getElementById('nummer').textContent);
            ergebnisse.push({
              text: [...document.querySelectorAll('#dialog span:not(.echo)')].map((t) => t.textContent).join(''),
              status: status ? Number(status[1]) : null,
              schritte: nummer ? Number(nummer[1]) : 0,
            });
          }
          return ergebnisse;
        }, [programm, zeilen]);
        zeilen.forEach((z, i) => {
          const soll = amTerminal(programm, z);
          const fall = `${programm} ${JSON.stringify(z)}`;
          assert.equal(ist[i].text, soll.text, fall);
          assert.equal(ist[i].status, soll.status, fall);
          assert.equal(ist[i].schritte, schrittZeilen(programm, z), fall);
          faelle++;
        });
      }
      assert.ok(faelle > 400);
    });

    // A line longer than the console reads is not cut unseen: the field
    // keeps it, the hint names what the program will not read, and the run
    // has its first 99 characters, as the console gives them. postrech
    // reads no line: the field shows its expression instead, and the line
    // typed for the others comes back with them.
    test('the field says what of a longer line the console reads, and shows none for postrech', async () => {
      const seite = await neueSeite();
      await seite.goto(umgebung.url + 'index.html');
      await seite.click('input[value="infrech"]');
      await seite.$eval('#zeile', (e) => { e.value = ''; });
      await seite.type('#zeile', lang);
      assert.match(await text(seite, '#zeile-hinweis'), /^Höchstens 99 Zeichen/);
      await seite.type('#zeile', '+1');
      assert.equal(await feldWert(seite, '#zeile'), lang + '+1');
      assert.match(await text(seite, '#zeile-hinweis'), /^Die Konsole liest nur die ersten 99 Zeichen: die letzten 2 liest das Programm nicht\./);
      await seite.keyboard.press('Enter');
      await seite.waitForSelector('body[data-fertig]');
      assert.equal(await seite.evaluate(() => new URLSearchParams(location.search).get('zeile')), lang);
      assert.equal(await feldWert(seite, '#zeile'), lang + '+1');
      await seite.click('input[value="postrech"]');
      assert.equal(await feldWert(seite, '#zeile'), '598+46**7+*');
      assert.equal(await seite.$eval('#zeile', (e) => e.disabled), true);
      assert.match(await text(seite, '#zeile-hinweis'), /^postrech liest keine Eingabe/);
      await seite.click('input[value="direktrech"]');
      assert.equal(await feldWert(seite, '#zeile'), lang + '+1');
      assert.equal(await seite.$eval('#zeile', (e) => e.disabled), false);
    });

    test('the keys, the buttons and the slider move through the steps', async () => {
      const seite = await neueSeite();
      await browser.oeffne(umgebung, seite, adresse('funkrech', '((2+3)*4)'));
      const { schritte } = await gezeigt(seite);
      assert.ok(schritte > 5);
      await seite.click('h1');  // the keys belong to the page, not to the line
      const folge = [
        ['ArrowRight', 2], ['ArrowRight', 3], ['ArrowLeft', 2], ['End', schritte],
        ['ArrowRight', schritte], ['Home', 1], ['ArrowLeft', 1],
      ];
      for (const [taste, schritt] of folge) {
        await seite.keyboard.press(taste);
        assert.equal((await gezeigt(seite)).schritt, schritt, taste);
      }
      await seite.click('#weiter');
      assert.equal((await gezeigt(seite)).schritt, 2);
      // The slider says where it stands in words, not as a bare number.
      assert.equal(await seite.$eval('#regler', (e) => e.getAttribute('aria-valuetext')),
        `Schritt 2 von ${schritte}`);
      // The result shows with the last step only.
      assert.equal(await sichtbar(seite, '#ergebnis'), false);
      await seite.click('#letzter');
      assert.equal(await text(seite, '#ergebnis .wert'), '20');
      // In the line the arrows move the cursor, not the steps.
      await seite.focus('#zeile');
      await seite.keyboard.press('ArrowLeft');
      assert.equal((await gezeigt(seite)).schritt, schritte);
    });

    // A button that the move turns off (Enter on "Weiter →" onto the last
    // step) leaves the keyboard on the one that leads back, for one
    // program and for two.
    test('the keyboard stays on a button that works when the move turns its own off', async () => {
      const seite = await neueSeite();
      const eins = adresse('funkrech', '((2+3)*4)');
      const n = jsonZeilen('funkrech', '((2+3)*4)').length;
      const zwei = '?programm=funkrech,direktrech&zeile=((2%2B3)*4)';
      for (const [link, wurzel, knopf, danach] of [
        [`${eins}&schritt=${n - 1}`, '#einzeln', 'weiter', 'zurueck'],
        [eins, '#einzeln', 'letzter', 'erster'],
        [`${eins}&schritt=2`, '#einzeln', 'zurueck', 'weiter'],
        [`${zwei}&schritt=23`, '#vergleich-bereich', 'weiter', 'zurueck'],
        [zwei, '#vergleich-bereich', 'letzter', 'erster'],
      ]) {
        await browser.oeffne(umgebung, seite, link);
        await seite.focus(`${wurzel} [data-gehe="${knopf}"]`);
        await seite.keyboard.press('Enter');
        const fall = `${link} ${knopf}`;
        assert.equal(await seite.$eval(`${wurzel} [data-gehe="${knopf}"]`, (b) => b.disabled), true, fall);
        assert.deepEqual(await seite.evaluate(() => [document.activeElement.dataset.gehe, document.activeElement.disabled]),
          [danach, false], fall);
      }
    });

    // "Link kopieren": the address of what is shown, on the clipboard and
    // said in a live region; where the browser refuses it, marked in a
    // field to be copied by hand. It goes with the next move.
    test('Link kopieren copies the address shown, or marks it where the clipboard is refused', async () => {
      const seite = await neueSeite();
      const zwischenablage = (geht) => seite.evaluate((g) => {
        window.kopiert = [];
        Object.defineProperty(navigator, 'clipboard', {
          configurable: true,
          value: { writeText: async (t) => { if (!g) throw new DOMException('verweigert', 'NotAllowedError'); window.kopiert.push(t); } },
        });
      }, geht);
      const meldung = (wurzel) => seite.$eval(`${wurzel} .kopie-meldung`, (m) => [m.getAttribute('role'), m.textContent]);
      await browser.oeffne(umgebung, seite, adresse('direktrech', '2*(3+4)-3!') + '&schritt=5');
      await seite.click('#weiter');
      await zwischenablage(true);
      await seite.click('#einzeln .kopieren');
      await seite.waitForFunction(() => window.kopiert.length > 0);
      assert.deepEqual(await seite.evaluate(() => window.kopiert), [await seite.url()]);
      assert.ok((await seite.url()).endsWith('&schritt=6'));
      assert.deepEqual(await meldung('#einzeln'), ['status', 'Link kopiert.']);
      await seite.click('#weiter');
      assert.deepEqual(await meldung('#einzeln'), ['status', '']);

      // Refused: the address in a field, focused and marked whole.
      await zwischenablage(false);
      await seite.click('#einzeln .kopieren');
      await seite.waitForSelector('#einzeln .kopie-feld:not([hidden])');
      assert.deepEqual(await seite.evaluate(() => {
        const f = document.activeElement;
        return [f.classList.contains('kopie-feld'), f.value, f.selectionStart, f.selectionEnd];
      }), [true, await seite.url(), 0, (await seite.url()).length]);
      assert.match((await meldung('#einzeln'))[1], /Strg\+C/);
      assert.deepEqual(await barrieren(seite), []);

      // Two programs: their own button copies their address.
      const zwei = '?programm=funkrech,direktrech&zeile=((2%2B3)*4)&schritt=7';
      await browser.oeffne(umgebung, seite, zwei);
      await zwischenablage(true);
      await seite.click('#vergleich-bereich .kopieren');
      await seite.waitForFunction(() => window.kopiert.length > 0);
      assert.deepEqual(await seite.evaluate(() => window.kopiert), [umgebung.url + 'index.html' + zwei]);
      assert.deepEqual(await meldung('#vergleich-bereich'), ['status', 'Link kopiert.']);
    });

    test('Enter runs the line, and the address follows each run', async () => {
      const seite = await neueSeite();
      await seite.goto(umgebung.url + 'index.html');
      await seite.click('input[value="direktrech"]');
      await seite.$eval('#zeile', (e) => { e.value = ''; });
      await seite.type('#zeile', '1+2*3');
      await seite.keyboard.press('Enter');
      await seite.waitForSelector('body[data-fertig="1"]');
      assert.equal(await suche(seite), '?programm=direktrech&zeile=1%2B2*3');
      assert.equal((await gezeigt(seite)).programm, amTerminal('direktrech', '1+2*3').text);

      await klicke(seite, '.beispiele button', 'infrech (1/0)');
      await seite.waitForSelector('body[data-fertig="2"]');
      assert.equal(await suche(seite), '?programm=infrech&zeile=(1%2F0)');
      assert.equal(await feldWert(seite, '#zeile'), '(1/0)');
      assert.equal((await gezeigt(seite)).programm, amTerminal('infrech', '(1/0)').text);

      // Back to the run before, and the page shows it again.
      await seite.goBack();
      await seite.waitForSelector('body[data-fertig="3"]');
      assert.equal((await gezeigt(seite)).programm, amTerminal('direktrech', '1+2*3').text);

      // An address typed by hand: "+" is a plus, the line ends at its first
      // line end, and a longer line is cut to 99 characters.
      await browser.oeffne(umgebung, seite, '?programm=funkrech&zeile=((2+3)*4)');
      assert.equal((await gezeigt(seite)).echo, '((2+3)*4)\n');
      await browser.oeffne(umgebung, seite, '?programm=funkrech&zeile=(1%2B1)%0A(2%2B2)');
      assert.equal((await gezeigt(seite)).echo, '(1+1)\n');
      await browser.oeffne(umgebung, seite, adresse('funkrech', lang + '+1'));
      assert.equal((await gezeigt(seite)).echo, lang + '\n');
    });

    // A link to one step opens the run there; stepping keeps the address on
    // the step shown without adding to the history.
    test('the address names the step, and a link opens the run at it', async () => {
      const seite = await neueSeite();
      const lauf = '?programm=direktrech&zeile=2*(3%2B4)-3!';
      const schritte = schrittZeilen('direktrech', '2*(3+4)-3!');
      for (const [schritt, gesehen, danach] of [
        ['12', 12, '&schritt=12'],
        ['999', schritte, '&schritt=' + schritte],  // taken into the run
        ['0', 1, ''],
        ['-3', 1, ''],
        ['zwölf', 1, ''],                           // no number: left out
        ['1.5', 1, ''],
      ]) {
        await browser.oeffne(umgebung, seite, `${lauf}&schritt=${encodeURIComponent(schritt)}`);
        assert.equal((await gezeigt(seite)).schritt, gesehen, schritt);
        assert.equal(await suche(seite), lauf + danach, schritt);
      }
      await browser.oeffne(umgebung, seite, lauf + '&schritt=12');
      // Step 12 takes the 4 off the argument stack: lit where it stands in
      // the normalised text, the rest to come beside the stacks.
      assert.deepEqual(await seite.evaluate(() => {
        const l = document.querySelector('#schritt .lesestelle');
        return {
          name: l.querySelector('.textname').textContent,
          aktuell: [...l.querySelectorAll('[aria-current="true"]')].map((t) => t.childNodes[1].textContent),
          noch: document.querySelector('#schritt .noch .band').textContent,
        };
      }), { name: 'normalisierte Form', aktuell: ['4'], noch: ')-3!' });
      const verlauf = await seite.evaluate(() => history.length);
      await seite.click('h1');
      await seite.keyboard.press('ArrowRight');
      await seite.keyboard.press('ArrowRight');
      assert.equal(await suche(seite), lauf + '&schritt=14');
      await seite.keyboard.press('Home');
      assert.equal(await suche(seite), lauf);
      await seite.click('#letzter');
      assert.equal(await suche(seite), lauf + '&schritt=' + schritte);
      assert.equal(await seite.evaluate(() => history.length), verlauf);
      // Opened again, the address shows the same step.
      await seite.reload();
      await seite.waitForSelector('body[data-fertig]');
      assert.equal((await gezeigt(seite)).schritt, schritte);
    });

    test('the page opened straight from disk runs the programs too', async () => {
      const seite = await neueSeite();
      const datei = 'file://' + path.join(umgebung.webOrdner, 'index.html');
      await seite.goto(datei + adresse('funkrech', '((2+3)*(sin(pi/2)))'));
      await seite.waitForSelector('body[data-fertig]');
      assert.equal((await gezeigt(seite)).programm, amTerminal('funkrech', '((2+3)*(sin(pi/2)))').text);
    });

    // A copied folder that lacks a program's file, opened from disk and
    // served: the page names the file in the dialogue's place, and another
    // program runs from the form as ever. Its failed load is the point, so
    // the tab is not among those checked for errors.
    test('a missing program file is named, and the rest of the page works', async (t) => {
      const ersatz = await ersatzSeite(umgebung.webOrdner, { ohne: ['funkrech.wasm.js'] });
      t.after(ersatz.ende);
      const { seite } = await browser.neueSeite(umgebung);
      for (const wo of ['file://' + path.join(ersatz.ordner, 'index.html'), ersatz.url + 'index.html']) {
        await seite.goto(wo + adresse('funkrech', '((2+3)*4)'));
        await seite.waitForSelector('body[data-fertig]');
        assert.match(await text(seite, '#dialog'), /^funkrech kann hier nicht laufen: die Datei funkrech\.wasm\.js fehlt/);
        assert.equal(await text(seite, '#status'), 'Nicht gestartet: funkrech.wasm.js fehlt');
        assert.equal(await text(seite, '#nummer'), 'Keine Schritte');
        await seite.click('input[value="direktrech"]');
        await seite.$eval('#zeile', (e) => { e.value = ''; });
        await seite.type('#zeile', '2*(3+4)-3!');
        await seite.keyboard.press('Enter');
        await seite.waitForFunction(() => document.body.dataset.fertig === '2');
        assert.equal((await gezeigt(seite)).programm, amTerminal('direktrech', '2*(3+4)-3!').text);
      }
      await seite.close();
    });

    // Step 19 of ((2+3)*(sin(pi/2))): ")" moves "sin" from op to ausdr, so
    // the picture shows it taken off the one and new on the other. What was
    // taken off is a list apart from the stack's entries.
    test('a funkrech run part-way through its steps, drawn and as a picture', async () => {
      for (const [name, breite, hoehe] of [['funkrech-schritte', 1000, 1300], ['funkrech-telefon', 390, 1600]]) {
        const seite = await neueSeite({ width: breite, height: hoehe });
        await browser.oeffne(umgebung, seite, adresse('funkrech', '((2+3)*(sin(pi/2)))') + '&schritt=19');
        assert.equal((await gezeigt(seite)).schritt, 19);
        const bild = await seite.evaluate(() => [...document.querySelectorAll('#schritt .stapel')].map((s) => ({
          name: s.querySelector('.name').textContent,
          eintraege: [...s.querySelectorAll('.saeule .inhalt')].map((k) => k.textContent),
          neu: [...s.querySelectorAll('.saeule .neu .inhalt')].map((k) => k.textContent),
          weg: [...s.querySelectorAll('.weg .entnommen .inhalt')].map((k) => k.textContent),
          wegGruppe: s.querySelector('.weg') && s.querySelector('.weg').getAttribute('aria-label'),
          oben: s.querySelector('.kasten.oben .inhalt').textContent,
        })));
        assert.deepEqual(bild, [
          { name: 'op', eintraege: ['*'], neu: [], weg: ['sin'], wegGruppe: 'op, oben entnommen', oben: '*' },
          { name: 'ausdr', eintraege: ['2', '3', '+', '3.141593', '2', '/', 'sin'], neu: ['sin'], weg: [],
            wegGruppe: null, oben: 'sin' },
        ]);
        await seite.screenshot({ path: path.join(bilder, `${name}-${motor}.png`), fullPage: true });
      }
    });

    // Each step's rule is lit among its stage's rules beside the stacks,
    // the reason under it where the step decides, and heard with the step;
    // the next step lights its own. The sentences are the programs' own,
    // read from the headers they are built with.
    test('the rule of each step is lit beside the stacks, and the next step lights its own', async () => {
      const { liesRegeln } = await import(path.join(browser.wurzel, 'web/bau/regeln_lesen.js'));
      const kopf = (datei, programm) => liesRegeln(fs.readFileSync(path.join(browser.wurzel, datei), 'latin1'), programm);
      const seite = await neueSeite();
      const erster = (zeilen, regel) => zeilen.findIndex((r) => r.regel === regel) + 1;
      for (const [programm, zeile, datei, regel] of [
        ['postrech', '', 'postrech/regeln.h', 'rechnen'],
        ['infrech', '((2+3)*4)', 'infix/regeln.h', 'klammer_auf'],
        ['funkrech', '((2+3)*(sin(pi/2)))', 'infix/regeln.h', 'klammer_zu'],
        ['direktrech', '2-3*4+5', 'direktrech/regeln.h', 'erst_anwenden'],
      ]) {
        const zeilen = jsonZeilen(programm, zeile);
        const schritt = erster(zeilen, regel);
        await browser.oeffne(umgebung, seite, adresse(programm, zeile) + '&schritt=' + schritt);
        for (const i of [schritt, schritt + 1]) {
          const fall = `${programm} ${zeile} Schritt ${i}`;
          const r = zeilen[i - 1];
          const liste = kopf(datei, programm)[r.stufe];
          const n = liste.findIndex(([id]) => id === r.regel) + 1;
          const lit = await seite.evaluate(() => {
            const li = [...document.querySelectorAll('#schritt .regelliste li')];
            const an = li.filter((l) => l.getAttribute('aria-current') === 'step');
            return {
              wortlaute: li.map((l) => l.firstChild.textContent),
              an: an.map((l) => li.indexOf(l) + 1),
              grund: an[0] && an[0].querySelector('.grund') && an[0].querySelector('.grund').textContent,
              stufe: document.querySelector('#schritt .regeln summary code').textContent,
            };
          });
          assert.deepEqual(lit, { wortlaute: liste.map(([, wortlaut]) => wortlaut), an: [n], grund: r.grund ? 'Warum: ' + r.grund : null, stufe: r.stufe }, fall);
          assert.ok((await text(seite, '#ansage')).includes(`Regel ${n}: ${liste[n - 1][1]}`), fall);
          if (programm === 'direktrech' && i === schritt) {
            assert.match(r.grund, /darf noch nicht warten/);
            assert.match(await text(seite, '#schritt .vorrang'), /Rang 2\* \//);
            assert.match(await text(seite, '#schritt .zaehler-wortlaute'), /kl_cnt.*anz_ops\[kl_cnt\]/);
            await (await seite.$('#schritte-bereich')).screenshot({ path: path.join(bilder, `regel-vorrang-${motor}.png`) });
          }
          await seite.keyboard.press('ArrowRight');
        }
      }
      assert.deepEqual(await barrieren(seite), []);
    });

    // "Abspielen": the space bar plays and pauses at the speed of the
    // address, playing stops at the last step, and in "Selbst rechnen" it
    // waits at each open question.
    test('play and pause, at the speed of the link, stopping at the end and at each question', async () => {
      const seite = await neueSeite();
      const warte = (ms) => new Promise((r) => setTimeout(r, ms));
      const knopf = () => seite.$eval('#abspielen', (b) => [b.getAttribute('aria-pressed'), b.textContent]);
      const lauf = adresse('funkrech', '((2+3)*4)');
      const n = jsonZeilen('funkrech', '((2+3)*4)').length;
      await browser.oeffne(umgebung, seite, lauf + '&tempo=4&schritt=' + (n - 3));
      assert.equal(await seite.$eval('#tempo', (e) => e.value), '4');
      // Outside a field and off a button, where space would type or press.
      await seite.evaluate(() => document.activeElement.blur());
      await seite.keyboard.press(' ');
      assert.deepEqual(await knopf(), ['true', 'Anhalten']);
      await seite.keyboard.press(' ');
      const angehalten = (await gezeigt(seite)).schritt;
      await warte(700);
      assert.equal((await gezeigt(seite)).schritt, angehalten);
      assert.deepEqual(await knopf(), ['false', 'Abspielen']);
      await seite.keyboard.press(' ');
      await warte(1500);
      assert.equal((await gezeigt(seite)).schritt, n);
      assert.deepEqual(await knopf(), ['false', 'Abspielen']);
      assert.equal(await suche(seite), lauf + `&schritt=${n}&tempo=4`);
      // Playing, "Ende »" stops it: the button says so at once.
      await seite.click('#erster');
      await seite.click('#abspielen');
      assert.deepEqual(await knopf(), ['true', 'Anhalten']);
      await seite.click('#letzter');
      assert.deepEqual(await knopf(), ['false', 'Abspielen']);
      // A run of two steps (a refusal at the check) plays, and its slider
      // moves between them.
      await browser.oeffne(umgebung, seite, adresse('infrech', '') + '&tempo=4');
      assert.equal(await text(seite, '#nummer'), 'Schritt 1 von 2');
      assert.deepEqual(await seite.$$eval('#abspielen, #regler', (l) => l.map((e) => e.disabled)), [false, false]);
      await seite.click('#abspielen');
      await seite.waitForFunction(() => document.getElementById('nummer').textContent === 'Schritt 2 von 2', { timeout: 3000 });
      assert.deepEqual(await knopf(), ['false', 'Abspielen']);
      await seite.$eval('#regler', (r) => { r.value = '1'; r.dispatchEvent(new Event('input')); });
      assert.equal(await text(seite, '#nummer'), 'Schritt 1 von 2');
      // A speed the page does not offer falls back to one step a second.
      await browser.oeffne(umgebung, seite, lauf + '&tempo=9');
      assert.equal(await seite.$eval('#tempo', (e) => e.value), '1');
      await seite.select('#tempo', '0.5');
      assert.equal(await suche(seite), lauf + '&tempo=0.5');
      // Asking, it plays up to the open question and waits there.
      await browser.oeffne(umgebung, seite, lauf + '&modus=raten&tempo=4');
      await seite.click('#abspielen');
      await seite.waitForSelector('#schritt .frage', { timeout: 5000 });
      const frage = (await gezeigt(seite)).schritt;
      await warte(800);
      assert.equal((await gezeigt(seite)).schritt, frage);
      assert.notEqual(await offeneFrage(seite), null);
      await seite.click('#schritt .aufloesen');
      await warte(800);
      assert.ok((await gezeigt(seite)).schritt > frage);
      assert.deepEqual(await barrieren(seite), []);
      // Two programs side by side play tick by tick, both panes moving,
      // and stop at the last tick; the space bar plays them too.
      const paar = '?programm=funkrech,direktrech&zeile=((2%2B3)*4)&tempo=4';
      await browser.oeffne(umgebung, seite, paar + '&schritt=20');
      const schrittzeilen = () => seite.$$eval('#paar .schrittzeile', (e) => e.map((x) => x.textContent));
      const vorher = await schrittzeilen();
      await seite.click('#paar-abspielen');
      assert.deepEqual(await seite.$eval('#paar-abspielen', (b) => [b.getAttribute('aria-pressed'), b.textContent]), ['true', 'Anhalten']);
      await warte(1500);
      assert.equal(await text(seite, '#vergleich-bereich .nummer'), 'Takt 24 von 24 · Auswertung');
      const nachher = await schrittzeilen();
      assert.deepEqual(nachher.map((s) => /^Schritt ([0-9]+) von \1\b/.test(s)), [true, true], JSON.stringify(nachher));
      assert.notDeepEqual(nachher, vorher);
      assert.deepEqual(await seite.$eval('#paar-abspielen', (b) => [b.getAttribute('aria-pressed'), b.textContent]), ['false', 'Abspielen']);
      assert.equal(await suche(seite), paar.replace('&tempo=4', '&schritt=24&tempo=4'));
      await seite.evaluate(() => document.activeElement.blur());
      await seite.keyboard.press(' ');
      assert.equal(await text(seite, '#vergleich-bereich .nummer'), 'Takt 1 von 24 · Prüfung');
      await seite.keyboard.press(' ');
      assert.deepEqual(await seite.$eval('#paar-abspielen', (b) => b.getAttribute('aria-pressed')), 'false');
    });

    // A phone of 390 px: no view pans sideways (a wide table or stack
    // scrolls in its own box).
    test('no view pans sideways at 390 px', async () => {
      const seite = await neueSeite({ width: 390, height: 844 });
      const breiter = () => seite.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
      for (const link of [
        adresse('funkrech', '((2+3)*(sin(pi/2)))') + '&schritt=19',
        adresse('direktrech', '2-3*4+5') + '&schritt=12',
        adresse('funkrech', '((2+3)*(sin(pi/2)))') + '&schritt=19&ansicht=alle',
        adresse('direktrech', '2*(3+4)-3!') + '&ansicht=alle',
        adresse('direktrech', '2*(3+4)-3!') + '&modus=raten&schritt=12',
        '?programm=funkrech,direktrech&zeile=((2%2B3)*4)&schritt=10',
      ]) {
        await browser.oeffne(umgebung, seite, link);
        assert.equal(await breiter(), 0, link);
      }
    });

    // Printed while asking: a worksheet, the steps given or answered in
    // full, those still to come with their columns empty; no result, and
    // none of what the steps to come do, nor a text that one of them still
    // writes (infrech's postfix sequence, while its conversion is asked).
    test('printed in Selbst rechnen, a worksheet without the answers', async () => {
      const seite = await neueSeite();
      const gedrucktAls = async () => {
        const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'rechner-blatt-'));
        const pdf = path.join(ordner, 'blatt.pdf');
        try {
          fs.writeFileSync(pdf, await seite.pdf({ format: 'A4', printBackground: true }));
          return spawnSync('pdftotext', ['-layout', pdf, '-']).stdout.toString();
        } finally {
          fs.rmSync(ordner, { recursive: true, force: true });
        }
      };
      const zeile = '((2+3)*(sin(pi/2)))';
      const zeilen = jsonZeilen('funkrech', zeile);
      await browser.oeffne(umgebung, seite, adresse('funkrech', zeile) + '&modus=raten&schritt=27');
      const gedruckt = await gedrucktAls();
      assert.match(gedruckt, /Arbeitsblatt: funkrech/);
      // The steps before 27 were given, with their stacks (pi on ausdr);
      // 27 (3.141593 / 2 = 1.570796) is the open question, and nothing it
      // or a later step does or leaves is there.
      assert.ok(gedruckt.includes('3.141593'));
      // Under the sheet the rules, numbered, to name each step's rule by.
      const legende = gedruckt.indexOf('Die Regeln, nach ihrer Nummer');
      assert.ok(legende > 0);
      const blatt = gedruckt.slice(0, legende);
      for (const wert of ['1.570796', '5 * 1', 'Ergebnis']) assert.ok(!blatt.includes(wert), wert);
      // The postfix sequence was given with the steps before: it is there.
      assert.ok(blatt.includes('[2][3]+'));
      const reihen = [...gedruckt.matchAll(/^ *([0-9]+) +(Prüfung|Umwandlung|Auswertung)/gm)].map((z) => Number(z[1]));
      assert.deepEqual(reihen, zeilen.map((_, i) => i + 1));
      // After printing the page asks on as before.
      assert.notEqual(await offeneFrage(seite), null);
      assert.equal(await seite.$eval('#alle', (e) => e.childElementCount), 0);

      // Asked from the first step, the conversion's answer is still to come.
      await browser.oeffne(umgebung, seite, adresse('infrech', '((2+3)*4)') + '&modus=raten');
      const vonVorn = await gedrucktAls();
      assert.match(vonVorn, /Arbeitsblatt: infrech/);
      assert.ok(!vonVorn.includes('[2][3]'), vonVorn);
      // A text known before the first question stays: postrech's built-in
      // expression, where every row reads, not only in the caption.
      await browser.oeffne(umgebung, seite, '?programm=postrech&modus=raten');
      const eingebaut = await gedrucktAls();
      assert.ok(eingebaut.split('598+46**7+*').length - 1 > 1, eingebaut);
    });

    // What a learner sees around a question: the stacks as they stand
    // before the step, unmarked, while it is open; after the answer the
    // whole explanation, which names each stack that changed and no other;
    // and the slider, which follows each step and moves the steps itself.
    test('a question with the stacks before it, the explanation after it, and the slider', async () => {
      const seite = await neueSeite();
      const lauf = adresse('direktrech', '5*1+0');
      await browser.oeffne(umgebung, seite, lauf + '&modus=raten&schritt=10');
      const stapel = () => seite.evaluate(() => [...document.querySelectorAll('#schritt .stapel:not(.noch)')].map((s) =>
        [s.querySelector('.name').textContent, [...s.querySelectorAll('.saeule .inhalt')].map((k) => k.textContent).join(' '),
          s.querySelectorAll('.neu, .entnommen').length]));
      assert.deepEqual(await stapel(), [['od', '5 1', 0], ['ot', '*', 0]]);
      await seite.click('#schritt .aufloesen');
      assert.equal(await text(seite, '#schritt .urteil'),
        "✗ Nicht ganz (nicht gewusst). Richtig: Nein: er darf noch nicht warten, erst wird der oberste Operator von ot " +
        "angewandt – »'+' noch nicht zugelassen«: kein Stapel ändert sich. " +
        "Warum: '+' darf noch nicht warten: oben auf ot liegt '*' (Rang 2 > 1).");
      await seite.click('#weiter');
      assert.deepEqual(await stapel(), [['od', '5 1', 0], ['ot', '*', 0]]);
      await seite.type('#frage-zahl', '5');
      await seite.keyboard.press('Enter');
      assert.equal(await text(seite, '#schritt .urteil'), '✓ Richtig: 5 – »5 * 1 = 5«: od: 5 1 (unten zuerst) weg, 5 neu, * weg von ot. ' +
        "Warum: '+' darf noch nicht warten: erst wird '*' angewandt.");
      assert.equal(await seite.$eval('#regler', (r) => r.value), '11');
      await seite.keyboard.press('Home');
      assert.equal(await seite.$eval('#regler', (r) => r.value), '1');
      await seite.click('#raten');
      await seite.$eval('#regler', (r) => {
        r.value = '7';
        r.dispatchEvent(new Event('input', { bubbles: true }));
      });
      assert.equal((await gezeigt(seite)).schritt, 7);
      assert.equal(await suche(seite), lauf + '&schritt=7');
      await seite.keyboard.press('ArrowRight');
      assert.equal(await seite.$eval('#regler', (r) => [r.value, r.getAttribute('aria-valuetext')].join(' ')), '8 Schritt 8 von 15');
      assert.deepEqual(await barrieren(seite), []);
    });

    // Each part button of the side-by-side view lands on the first tick of
    // its part, counted from the native rows (a part takes as many ticks as
    // the program with more steps in it), and is the one pressed there.
    test('the part buttons of two programs side by side: where each lands, and its state', async () => {
      const seite = await neueSeite();
      const zeile = '((2+3)*4)';
      const teile = ['Prüfung', 'Umformung', 'Auswertung'];
      const je = (p) => teile.map((_, k) => jsonZeilen(p, zeile).filter((r) => teilVon[r.stufe] === k).length);
      const [a, b] = [je('funkrech'), je('direktrech')];
      const takte = a.map((x, k) => Math.max(x, b[k]));
      const n = takte.reduce((x, y) => x + y, 0);
      await browser.oeffne(umgebung, seite, `?programm=funkrech,direktrech&zeile=${encodeURIComponent(zeile)}&schritt=${n}`);
      for (const [k, teil] of [...teile.entries()].reverse()) {
        await klicke(seite, '#paar-teile button', teil);
        const erster = 1 + takte.slice(0, k).reduce((x, y) => x + y, 0);
        assert.match(await text(seite, '#vergleich-bereich .nummer'), new RegExp(`^Takt ${erster} von ${n} · ${teil}$`));
        assert.deepEqual(await seite.$$eval('#paar-teile button', (bs) => bs.map((x) => x.getAttribute('aria-pressed'))),
          teile.map((t) => String(t === teil)), teil);
        const suche_ = await suche(seite);
        assert.ok(erster === 1 ? !suche_.includes('schritt=') : suche_.includes(`&schritt=${erster}`), suche_);
      }
    });

    // What a step took off and put on comes from the row, not from a
    // comparison: 5 * 1 = 5 takes 5 and 1 off od and puts 5 on; a fault's
    // row draws its operands taken off as infrech's 1/0 does.
    test('a result equal to an operand, and the step that faulted, drawn from the row', async () => {
      const seite = await neueSeite();
      const bild = () => seite.evaluate(() => [...document.querySelectorAll('#schritt .stapel:not(.noch)')].map((s) => ({
        name: s.querySelector('.name').textContent,
        eintraege: [...s.querySelectorAll('.saeule .inhalt')].map((k) => k.textContent),
        neu: [...s.querySelectorAll('.saeule .neu .inhalt')].map((k) => k.textContent),
        weg: [...s.querySelectorAll('.weg .entnommen .inhalt')].map((k) => k.textContent),
      })));
      await browser.oeffne(umgebung, seite, adresse('direktrech', '5*1+0') + '&schritt=11');
      assert.equal(await text(seite, '#schritt .was'), '5 * 1 = 5');
      assert.deepEqual(await bild(), [
        { name: 'od', eintraege: ['5'], neu: ['5'], weg: ['5', '1'] },
        { name: 'ot', eintraege: [], neu: [], weg: ['*'] },
      ]);
      const cot = jsonZeilen('funkrech', '(cot(0))');
      await browser.oeffne(umgebung, seite, adresse('funkrech', '(cot(0))') + '&schritt=999');
      assert.deepEqual(await gezeigt(seite).then((g) => [g.schritt, g.schritte]), [cot.length, cot.length]);
      assert.equal(await text(seite, '#schritt .was'), 'cot 0: Divide by 0');
      assert.deepEqual(await bild(), [{ name: 'st', eintraege: [], neu: [], weg: ['0'] }]);
      assert.equal(await text(seite, '#schritt .regelliste [aria-current] .grund'), 'Warum: Gleitkommafehler Divide by 0: eine Zahl wurde durch 0 geteilt; das Programm endet mit Exit-Status 3');
      assert.match(await text(seite, '#status'), /^Exit-Status 3/);
      // What a run leaves unused is its last row, with the stacks as left.
      await browser.oeffne(umgebung, seite, adresse('direktrech', '2^3') + '&schritt=999');
      assert.match(await text(seite, '#schritt .was'), /^nicht verwendet: od: 2/);
      assert.deepEqual(await bild(), [{ name: 'od', eintraege: ['2'], neu: [], weg: [] }]);
      assert.equal((await gezeigt(seite)).wert, '3');
    });

    // Rows that say where they read: the text by its name, the part read,
    // the token marked as the current place, the rest; direktrech's rest
    // beside od and ot; a row that reads nothing draws no text.
    test('the page lights the place where a step reads', async (t) => {
      const seite = await mitZeilen(t, gelesenIn);
      const stelle = () => seite.evaluate(() => {
        const l = document.querySelector('#schritt .lesestelle');
        const band = document.querySelector('#schritt .noch .band');
        return l && {
          name: l.querySelector('.textname').textContent,
          teile: [...l.querySelectorAll('.lesetext > *:not(.kopf)')].map((t) => [t.className, t.childNodes[1].textContent]),
          aktuell: [...l.querySelectorAll('[aria-current]')].map((t) => t.getAttribute('aria-current') + ' ' + t.className),
          kopf: l.querySelectorAll('.kopf').length,
          noch: band && band.textContent,
        };
      });
      const erwartet = [
        null,
        { name: 'Eingabe', teile: [['gelesen', '2*(3+4)-3!']], aktuell: [], kopf: 1, noch: null },
        { name: 'normalisierte Form', teile: [['rest', '2*(3+4)-3!']], aktuell: [], kopf: 1, noch: null },
        { name: 'normalisierte Form', teile: [['token', '2'], ['rest', '*(3+4)-3!']],
          aktuell: ['true token'], kopf: 1, noch: '*(3+4)-3!' },
        { name: 'normalisierte Form', teile: [['gelesen', '2'], ['token', '*'], ['rest', '(3+4)-3!']],
          aktuell: ['true token'], kopf: 1, noch: '(3+4)-3!' },
      ];
      for (const [i, soll] of erwartet.entries()) {
        if (i > 0) await seite.click('#weiter');
        assert.deepEqual(await stelle(), soll, `Schritt ${i + 1}`);
      }
      // The marks are explained where a run shows them.
      assert.equal(await sichtbar(seite, '.legende .zum-text'), true);
      assert.deepEqual(await barrieren(seite), []);

      // The table has the text with its marks in each row that reads one.
      await seite.click('#ansicht');
      const zellen = await seite.$$eval('#alle tbody tr', (zeilen) => zeilen.map((z) => {
        const t = z.querySelector('.textzelle');
        return t ? t.querySelector('.textname').textContent + ': ' +
          [...t.querySelectorAll('.lesetext > *:not(.kopf)')].map((s) => `${s.className}=${s.childNodes[1].textContent}`).join(' ') : '';
      }));
      assert.deepEqual(zellen, [
        '',
        'Eingabe: gelesen=2*(3+4)-3!',
        'normalisierte Form: rest=2*(3+4)-3!',
        'normalisierte Form: token=2 rest=*(3+4)-3!',
        'normalisierte Form: gelesen=2 token=* rest=(3+4)-3!',
      ]);
      assert.deepEqual(await barrieren(seite), []);
      await seite.screenshot({ path: path.join(bilder, `lesestelle-alle-${motor}.png`), fullPage: true });
      await seite.click('#ansicht');
      await seite.screenshot({ path: path.join(bilder, `lesestelle-${motor}.png`), fullPage: true });
    });

    // Rows without "eingabe" (a program that does not say where it reads)
    // draw no text, nor explain its marks.
    test('rows that say nothing of reading show no text to read', async (t) => {
      const seite = await mitZeilen(t, gelesenIn.map(({ eingabe: _, ...zeile }) => zeile));
      await seite.click('#letzter');
      assert.equal(await seite.$$eval('#schritt .stapel', (e) => e.length), 2);
      assert.equal(await seite.$$eval('#schritt .lesestelle, #schritt .noch', (e) => e.length), 0);
      assert.equal(await sichtbar(seite, '.legende .zum-text'), false);
      await seite.click('#ansicht');
      assert.equal(await seite.$$eval('#alle .textzelle', (e) => e.length), 0);
      assert.equal(await seite.$$eval('#alle thead th', (e) => e.length), 7);
    });

    // The table of every step: one row each, a column for each stack, the
    // step shown marked; reached by keyboard, named in the address, opened
    // by a link, and on paper an A4 handout of the run without the form.
    test('all steps at once, by keyboard and link, and on paper', async () => {
      const seite = await neueSeite();
      const lauf = adresse('funkrech', '((2+3)*(sin(pi/2)))');
      await browser.oeffne(umgebung, seite, lauf + '&schritt=19');
      await seite.focus('#ansicht');
      await seite.keyboard.press('Enter');
      assert.equal(await seite.$eval('#ansicht', (e) => e.getAttribute('aria-pressed')), 'true');
      assert.equal(await sichtbar(seite, '#einzeln'), false);
      assert.equal(await suche(seite), lauf + '&schritt=19&ansicht=alle');
      const tabelle = () => seite.evaluate(() => ({
        kopf: [...document.querySelectorAll('#alle thead th')].map((t) => t.textContent),
        zeilen: document.querySelectorAll('#alle tbody tr').length,
        aktuell: document.querySelector('#alle tr[aria-current="step"] th').textContent,
        zeile19: [...document.querySelectorAll('#alle tbody tr')[18].cells].map((c) => c.textContent),
        titel: document.querySelector('#alle caption').textContent,
      }));
      const soll = {
        kopf: ['Nr', 'Stufe', 'Vorgang', 'Regel', 'Text', 'op unten … oben', 'ausdr unten … oben', 's unten … oben',
          'st unten … oben'],
        zeilen: schrittZeilen('funkrech', '((2+3)*(sin(pi/2)))'),
        aktuell: '19',
        zeile19: ['19', 'Umwandlung in Postfix-Form cnv_ausdruck',
          "')' gibt 'sin' freiWarum: ')' gibt das zuletzt zurückgestellte 'sin' frei", '5',
          'Eingabegelesen: ((2+3)*(sin(pi/2)dieser Schritt: )noch zu lesen: )', '* weg: sin',
          '2 3 + 3.141593 2 / sin', '', ''],
        titel: 'funkrech ((2+3)*(sin(pi/2))) 30 Schritte',
      };
      assert.deepEqual(await tabelle(), soll);
      assert.deepEqual(await barrieren(seite), []);
      await seite.screenshot({ path: path.join(bilder, `alle-schritte-${motor}.png`), fullPage: true });

      // The link opens the table, and the button leaves it again.
      await browser.oeffne(umgebung, seite, lauf + '&schritt=19&ansicht=alle');
      assert.deepEqual(await tabelle(), soll);
      await seite.click('#ansicht');
      assert.equal(await sichtbar(seite, '#schritt'), true);
      assert.equal(await suche(seite), lauf + '&schritt=19');

      // Printed from the view of one step, the table comes on paper all the
      // same: A4, the program and its expression on top, no form, no button.
      const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'rechner-druck-'));
      const pdf = path.join(ordner, 'seite.pdf');
      let info;
      let gedruckt;
      try {
        fs.writeFileSync(pdf, await seite.pdf({ format: 'A4', printBackground: true }));
        info = spawnSync('pdfinfo', [pdf]).stdout.toString();
        gedruckt = spawnSync('pdftotext', ['-layout', pdf, '-']).stdout.toString();
      } finally {
        fs.rmSync(ordner, { recursive: true, force: true });
      }
      assert.match(info, /^Page size: .*\(A4\)$/m);
      const erste = gedruckt.split('\n').filter((z) => z.trim() !== '').slice(0, 3).join('\n');
      assert.match(erste, /funkrech \(\(2\+3\)\*\(sin\(pi\/2\)\)\) +30 Schritte/);
      const zeilen = [...gedruckt.matchAll(/^ *([0-9]+) +(Prüfung|Umwandlung|Auswertung)/gm)].map((z) => Number(z[1]));
      assert.deepEqual(zeilen, Array.from({ length: 30 }, (_, i) => i + 1));
      for (const nur of ['Rechnen', 'Beispiele', 'Alle Schritte', 'Weiter', 'Dialog']) {
        assert.doesNotMatch(gedruckt, new RegExp(nur), nur);
      }
      // Paper lights no rule: each step says why, and the numbers of the
      // rule column are listed with their sentences under the table.
      assert.match(gedruckt, /Warum: vorn steht '\('/);
      const legende = gedruckt.slice(gedruckt.indexOf('Die Regeln, nach ihrer Nummer'));
      assert.ok(legende.length > 0 && legende.length < gedruckt.length);
      assert.match(legende, /cnv_ausdruck\s+1\. sin, cos, tan oder cot wird zurückgestellt/);
    });

    // Each pane is its native program at a terminal with all its steps, in
    // order; every tick shows both in the same part of the work, the one
    // with fewer steps there waiting; the summary counts as they do.
    test('two programs side by side, each as at a terminal, moved part by part', async (t) => {
      const seite = await neueSeite();
      for (const [a, b, zeile] of [
        ['funkrech', 'direktrech', '((2+3)*4)'],
        ['infrech', 'direktrech', '2*3+4'],  // infrech refuses what direktrech computes
        ['direktrech', 'infrech', '(1/0)'],
        ['postrech', 'funkrech', '((2+3)*(sin(pi/2)))'],
        ['funkrech', 'infrech', '((2+3)*(sin(pi/2)))'],
        ['infrech', 'funkrech', lang],
      ]) {
        await t.test(`${a} + ${b} ${JSON.stringify(zeile)}`, async () => {
          await browser.oeffne(umgebung, seite, `?programm=${a},${b}&zeile=${encodeURIComponent(zeile)}`);
          assert.equal(await sichtbar(seite, '#schritte-bereich'), false);
          const haelften = await seite.$$eval('#paar .haelfte', (e) => e.map((s) => ({
            titel: s.querySelector('h3').textContent,
            text: [...s.querySelectorAll('.terminal span:not(.echo)')].map((t) => t.textContent).join(''),
            status: s.querySelector('.status').textContent,
          })));
          const takte = await seite.evaluate(() => {
            const wurzel = document.getElementById('vergleich-bereich');
            const weiter = wurzel.querySelector('[data-gehe="weiter"]');
            const liste = [];
            for (;;) {
              liste.push([...wurzel.querySelectorAll('#paar .haelfte')].map((s) => ({
                schrittzeile: s.querySelector('.schrittzeile').textContent,
                stufe: s.querySelector('.schritt .stufe code') && s.querySelector('.schritt .stufe code').textContent,
                ergebnis: !s.querySelector('.ergebnis').hidden,
              })));
              if (weiter.disabled) return liste;
              weiter.click();
            }
          });
          const summe = await seite.$$eval('#paar-summe tbody tr', (z) => z.map((r) => [...r.cells].map((c) => c.textContent)));
          [a, b].forEach((programm, j) => {
            const soll = amTerminal(programm, zeile);
            const m = schrittZeilen(programm, zeile);
            assert.equal(haelften[j].text, soll.text, programm);
            assert.match(haelften[j].status, new RegExp(`^Exit-Status ${soll.status}\\b`));
            assert.ok(haelften[j].titel.startsWith(programm));
            // Its steps one by one, each shown, none skipped or gone back to.
            const nummern = takte.map((k) => /^Schritt ([0-9]+) von ([0-9]+)/.exec(k[j].schrittzeile)).filter(Boolean);
            assert.ok(nummern.every((n) => Number(n[2]) === m), programm);
            assert.deepEqual([...new Set(nummern.map((n) => Number(n[1])))], Array.from({ length: m }, (_, i) => i + 1));
            assert.deepEqual(takte[takte.length - 1][j].ergebnis, true);
            assert.deepEqual(summe[3], ['zusammen', ...[a, b].map((p) => `${schrittZeilen(p, zeile)} Schritte`)]);
            assert.deepEqual(summe[4], ['höchster Stand je Stapel (Einträge)', ...[a, b].map((p) => tiefsteTiefen(p, zeile))]);
          });
          for (const [k, takt] of takte.entries()) {
            const teile = takt.filter((p) => !p.schrittzeile.includes('·')).map((p) => teilVon[p.stufe]);
            assert.ok(teile.every((x) => x === teile[0]), `Takt ${k + 1}: ${JSON.stringify(takt)}`);
          }
        });
      }
      // The link of the example shows both runs and keeps their tick.
      assert.equal(await suche(seite), `?programm=infrech,funkrech&zeile=${encodeURIComponent(lang)}&schritt=` +
        (await seite.$eval('#vergleich-bereich .regler', (r) => r.max)));
    });

    // The second program from the form; the first is no choice for it. On
    // a telephone the two stand one above the other, nothing sticking out.
    test('two programs chosen in the form, one above the other on a narrow screen', async () => {
      const seite = await neueSeite({ width: 390, height: 900 });
      await seite.goto(umgebung.url + 'index.html');
      await seite.click('input[value="infrech"]');
      await seite.select('#zweites', 'infrech');
      assert.equal(await feldWert(seite, '#zweites'), '');
      await seite.select('#zweites', 'direktrech');
      await seite.$eval('#zeile', (e) => { e.value = ''; });
      await seite.type('#zeile', '2*3+4');
      await seite.keyboard.press('Enter');
      await seite.waitForSelector('body[data-fertig]');
      assert.equal(await suche(seite), '?programm=infrech,direktrech&zeile=2*3%2B4');
      const kaesten = await seite.$$eval('#paar .haelfte', (e) => e.map((s) => s.getBoundingClientRect().toJSON()));
      assert.ok(kaesten[1].top >= kaesten[0].bottom, JSON.stringify(kaesten));
      assert.equal(await seite.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth), true);
      const ergebnis = await seite.$$eval('#paar-summe tbody tr:last-child td', (z) => z.map((c) => c.textContent));
      assert.deepEqual(ergebnis, ["Erstes Zeichen muss ein '(' sein ! Kein gültiger Ausdruck !", '10']);
      await seite.click('#vergleich-bereich [data-gehe="letzter"]');
      assert.equal(await text(seite, '#vergleich-bereich .nummer'), 'Takt 15 von 15 · Auswertung');
      assert.deepEqual(await barrieren(seite), []);
      await seite.screenshot({ path: path.join(bilder, `paar-telefon-${motor}.png`), fullPage: true });
    });

    // Links for the pair, the mode and the view; what a link names that the
    // page does not know, or cannot combine, is left out, the default taken.
    test('links name the pair, the mode and the view, and drop what they cannot show', async () => {
      const seite = await neueSeite();
      const zustand = () => seite.evaluate(() => ({
        programme: document.getElementById('vergleich-bereich').hidden ?
          [document.querySelector('input[name="programm"]:checked').value] :
          [...document.querySelectorAll('#paar .haelfte h3 b')].map((b) => b.textContent),
        raten: document.getElementById('raten').getAttribute('aria-pressed') === 'true' &&
          !document.getElementById('schritte-bereich').hidden,
        alle: !document.getElementById('alle').hidden && !document.getElementById('schritte-bereich').hidden,
        kompakt: document.body.classList.contains('kompakt'),
      }));
      const eins = '?programm=funkrech&zeile=((2%2B3)*4)';
      const zwei = '?programm=funkrech,direktrech&zeile=((2%2B3)*4)';
      const sonst = { raten: false, alle: false, kompakt: false };
      for (const [link, soll, danach] of [
        ['?programm=funkrech,quatsch&zeile=((2%2B3)*4)', { programme: ['funkrech'], ...sonst }, eins],
        ['?programm=quatsch,funkrech,direktrech,infrech&zeile=((2%2B3)*4)', { programme: ['funkrech', 'direktrech'], ...sonst }, zwei],
        ['?programm=funkrech,funkrech&zeile=((2%2B3)*4)', { programme: ['funkrech'], ...sonst }, eins],
        [eins + '&modus=quatsch&ansicht=quatsch', { programme: ['funkrech'], ...sonst }, eins],
        [eins + '&modus=raten', { programme: ['funkrech'], ...sonst, raten: true }, eins + '&modus=raten'],
        [eins + '&ansicht=quatsch,alle', { programme: ['funkrech'], ...sonst, alle: true }, eins + '&ansicht=alle'],
        [eins + '&ansicht=alle,kompakt', { programme: ['funkrech'], ...sonst, alle: true, kompakt: true }, eins + '&ansicht=kompakt,alle'],
        // The table would give the answers away: asking wins.
        [eins + '&modus=raten&ansicht=alle', { programme: ['funkrech'], ...sonst, raten: true }, eins + '&modus=raten'],
        // Both are for one program.
        [zwei + '&schritt=5&modus=raten&ansicht=alle', { programme: ['funkrech', 'direktrech'], ...sonst }, zwei + '&schritt=5'],
        [zwei + '&schritt=99&ansicht=kompakt', { programme: ['funkrech', 'direktrech'], ...sonst, kompakt: true },
          zwei + '&schritt=24&ansicht=kompakt'],
      ]) {
        await browser.oeffne(umgebung, seite, link);
        assert.deepEqual(await zustand(), soll, link);
        assert.equal(await suche(seite), danach, link);
      }
      // The pair of a link stands in the form, and Enter runs both again.
      await browser.oeffne(umgebung, seite, zwei);
      assert.deepEqual(await seite.evaluate(() => [document.querySelector('input[name="programm"]:checked').value,
        document.getElementById('zweites').value]), ['funkrech', 'direktrech']);
      const fertig = await seite.$eval('body', (b) => Number(b.dataset.fertig));
      await seite.focus('#zeile');
      await seite.keyboard.press('Enter');
      await seite.waitForSelector(`body[data-fertig="${fertig + 1}"]`);
      assert.deepEqual(await zustand(), { programme: ['funkrech', 'direktrech'], ...sonst });
      assert.equal(await suche(seite), zwei);
      // A link naming no program it knows opens the page as it is, no error.
      await seite.goto(umgebung.url + 'index.html?programm=quatsch&modus=raten&ansicht=kompakt');
      assert.equal(await sichtbar(seite, '#schritte-bereich'), false);
      assert.equal(await feldWert(seite, '#zeile'), '((2+3)*(sin(pi/2)))');
    });

    // "Selbst rechnen" for each program: a question before each step that
    // shows a stack, no step past it, the verdict at once; all right gives
    // the full tally, wrong answers show what was right and why. What the
    // program writes after the line stays covered until the end.
    test('Selbst rechnen: every question answered right, then some wrong, in all four programs', async (t) => {
      const seite = await neueSeite();
      for (const [programm, zeile] of [
        ['postrech', ''], ['infrech', '((2+3)*4)'], ['funkrech', '((2+3)*(sin(pi/2)))'], ['direktrech', '2*(3+4)-3!'],
      ]) {
        await t.test(programm, async () => {
          const lauf = adresse(programm, zeile);
          await browser.oeffne(umgebung, seite, lauf);
          await ratenAn(seite);
          assert.equal(await suche(seite), lauf + '&modus=raten');
          assert.equal(await sichtbar(seite, '#ansicht'), false);
          const nachEcho = '#dialog .danach';
          assert.equal(await seite.$$eval(nachEcho, (e) => e.some((x) => x.checkVisibility())), false);
          // The exit status would tell the end of the run as well.
          assert.equal(await sichtbar(seite, '#status'), false);
          const fragen = jsonZeilen(programm, zeile).filter((z) => z.stapel.length > 0 || z.zaehler.length > 0).length;
          assert.deepEqual(await rateDurch(seite, programm, zeile), { gefragt: fragen, daneben: 0 });
          assert.equal(await text(seite, '#treffer'), `Selbst rechnen: ${fragen} von ${fragen} richtig`);
          assert.equal(await text(seite, '#schritt .bilanz b'), `Geschafft: ${fragen} von ${fragen} richtig.`);
          assert.equal(await seite.$$eval(nachEcho, (e) => e.every((x) => x.checkVisibility())), true);
          assert.equal(await sichtbar(seite, '#status'), true);

          // Again from the start: one answer of each kind wrong.
          await seite.click('#schritt .nochmal');
          const arten = new Set();
          const r = await rateDurch(seite, programm, zeile, (f) => {
            const art = f.zahl ? 'zahl' : f.stapel ? 'oben' : f.text === 'Welche Regel gilt jetzt?' ? 'regel' : 'handlung';
            return !arten.has(art) && arten.add(art);
          });
          assert.equal(r.gefragt, fragen);
          assert.ok(r.daneben >= 2, String(r.daneben));
          assert.equal(await text(seite, '#treffer'), `Selbst rechnen: ${fragen - r.daneben} von ${fragen} richtig`);
          await seite.screenshot({ path: path.join(bilder, `raten-${programm}-${motor}.png`), fullPage: true });
          await seite.click('#raten');
          assert.equal(await suche(seite), lauf + `&schritt=${schrittZeilen(programm, zeile)}`);
          assert.equal(await sichtbar(seite, '#ansicht'), true);
        });
      }
    });

    // A question is heard and so is its verdict; "Weiß nicht" shows the
    // answer and counts as not known; a typed number may be rounded.
    test('Selbst rechnen: read out, given up, rounded', async () => {
      const seite = await neueSeite();
      await browser.oeffne(umgebung, seite, adresse('funkrech', '((2+3)*(sin(pi/2)))') + '&modus=raten&schritt=27');
      // 3.141593 / 2: the steps before are given, the question is the first.
      assert.equal(await text(seite, '#ansage'), 'Schritt 27 von 30: Welche Zahl liegt nach diesem Schritt oben auf st?');
      await seite.type('#frage-zahl', '1,57');
      await seite.keyboard.press('Enter');
      assert.match(await text(seite, '#ansage'), /^Schritt 27 von 30: ✓ Richtig: 1\.570796 – »3\.141593 \/ 2 = 1\.570796«.* 1 von 1 richtig\.$/);
      assert.equal(await seite.evaluate(() => document.activeElement.id), 'weiter');
      // The next question takes the keyboard: its field, as it asks a number.
      await seite.keyboard.press('ArrowRight');
      assert.equal(await seite.evaluate(() => document.activeElement.id), 'frage-zahl');
      await seite.click('#schritt .aufloesen');
      assert.match(await text(seite, '#schritt .urteil'), /^✗ Nicht ganz \(nicht gewusst\)\. Richtig: 1 – »sin 1\.570796 = 1«/);
      // "Weiß nicht" is counted as not answered.
      assert.equal(await text(seite, '#treffer'), 'Selbst rechnen: 1 von 1 richtig, 1 nicht beantwortet');
      // Back is free, and forward again to where the questions are.
      await seite.keyboard.press('Home');
      assert.equal((await gezeigt(seite)).schritt, 1);
      await seite.keyboard.press('End');
      assert.equal((await gezeigt(seite)).schritt, 29);
      assert.notEqual(await offeneFrage(seite), null);
      // Another line from the form is a run of its own: its tally starts
      // fresh, its questions from its first step.
      await seite.$eval('#zeile', (e) => { e.value = ''; });
      await seite.type('#zeile', '((2+3)*4)');
      await seite.keyboard.press('Enter');
      await seite.waitForFunction(() => /^Schritt 1 von /.test(document.getElementById('nummer').textContent));
      assert.equal(await text(seite, '#treffer'), 'Selbst rechnen: noch keine Antwort');
      assert.equal(await seite.$$eval('#schritt .urteil', (u) => u.length), 0);
    });

    // A first wrong try gets a hint from the step's rule and values, not
    // the answer; letters for a number are named so and cost no try.
    test('Selbst rechnen: a hint before the answer, and no try for what is no number', async () => {
      const seite = await neueSeite();
      await browser.oeffne(umgebung, seite, adresse('funkrech', '((2+3)*(sin(pi/2)))') + '&modus=raten&schritt=24');
      await seite.type('#frage-zahl', 'abc');
      await seite.keyboard.press('Enter');
      assert.match(await text(seite, '#schritt .keine-zahl'), /^„abc“ ist keine Zahl\..*kostet keinen Versuch\.$/);
      assert.equal(await text(seite, '#treffer'), 'Selbst rechnen: noch keine Antwort');
      assert.equal(await seite.$('#schritt .versuch'), null);
      await seite.$eval('#frage-zahl', (e) => { e.value = ''; });
      await seite.type('#frage-zahl', '6');
      await seite.keyboard.press('Enter');
      assert.equal(await text(seite, '#schritt .keine-zahl'), '');
      assert.match(await text(seite, '#schritt .versuch'), /^✗ Noch nicht \(deine Antwort: 6\)\..* Tipp: '\+' nimmt die zwei obersten Werte von st: 2 und 3\.$/);
      assert.match(await text(seite, '#ansage'), /Tipp: '\+' nimmt die zwei obersten Werte von st: 2 und 3\./);
      await seite.type('#frage-zahl', '5');
      await seite.keyboard.press('Enter');
      assert.match(await text(seite, '#schritt .urteil'), /^✓ Im zweiten Versuch richtig/);
      assert.deepEqual(await barrieren(seite), []);
    });

    // Beside a refused or warned line: what caused it, lit in the line,
    // and a line that runs clean, one press away; in the page as in the
    // model (hilfe.test.js), for a function in infrech, an operator
    // without its pair, and a character no program knows.
    test('help beside a refused or warned line: the cause lit, a clean line to run', async () => {
      const seite = await neueSeite();
      const hilfe = () => seite.$eval('#dialog-bereich .angebot', (a) => ({
        punkte: [...a.querySelectorAll('.hilfe-punkte li')].map((l) => l.textContent),
        marken: [...a.querySelectorAll('mark')].map((m) => m.textContent),
        laeufe: [...a.querySelectorAll('.geklammert a')].map((x) => x.textContent),
      }));
      await browser.oeffne(umgebung, seite, adresse('funkrech', '(2*3+4)'));
      let h = await hilfe();
      assert.deepEqual(h.marken, ['*']);
      assert.match(h.punkte[0], /\* hat kein eigenes Klammerpaar/);
      assert.equal(await seite.$eval('#dialog-bereich .angebot .geklammert code', (c) => c.textContent), '((2*3)+4)');
      assert.deepEqual(await barrieren(seite), []);
      await seite.screenshot({ path: path.join(bilder, `hilfe-${motor}.png`), fullPage: true });
      const fertig = await seite.$eval('body', (e) => e.dataset.fertig);
      await seite.click('#dialog-bereich .angebot .geklammert a');
      await seite.waitForFunction((f) => document.body.dataset.fertig !== f, {}, fertig);
      assert.equal(await suche(seite), adresse('funkrech', '((2*3)+4)'));
      assert.equal(await seite.$('#dialog-bereich .angebot'), null);
      await browser.oeffne(umgebung, seite, adresse('infrech', '(sin(pi/2)+1)'));
      h = await hilfe();
      assert.deepEqual(h.marken, ['pi']);
      assert.match(h.punkte[0], /infrech kennt keine Konstanten und keine Funktionen: 'pi' zählt es nicht als Zahl/);
      assert.deepEqual(h.laeufe, ['In funkrech rechnen']);
      await browser.oeffne(umgebung, seite, adresse('direktrech', '2^3'));
      h = await hilfe();
      assert.match(h.punkte.join(' '), /'\^' ist kein Operator dieser Programme: sie kennen \+, -, \*, \/, sin, cos, tan, cot und !/);
      assert.deepEqual(h.marken, ['^']);
      // A clean line loads no help.
      const geladen = [];
      seite.on('request', (r) => { if (r.url().endsWith('/hilfe.js')) geladen.push(r.url()); });
      const frisch = await neueSeite();
      frisch.on('request', (r) => { if (r.url().endsWith('/hilfe.js')) geladen.push(r.url()); });
      await browser.oeffne(umgebung, frisch, adresse('funkrech', '((2+3)*4)'));
      assert.deepEqual(geladen, []);
      await frisch.close();
    });

    // In a frame of 800 × 600 on a course page: the line, the dialogue and
    // the steps, nothing cut off at any step, looked at or predicted.
    test('the compact view fits a frame of 800 × 600 at every step', async (t) => {
      const seite = await neueSeite({ width: 860, height: 720 });
      for (const [programm, zeile, schritt] of [
        ['funkrech', '((2+3)*(sin(pi/2)))', 15], ['direktrech', '2*(3+4)-3!', 12], ['postrech', '', 4],
      ]) {
        await t.test(programm, async () => {
          const ziel = umgebung.url + 'index.html' + adresse(programm, zeile) + `&schritt=${schritt}&ansicht=kompakt`;
          await seite.setContent('<!DOCTYPE html><html lang="de"><head><title>Kurs: Stapel</title></head>' +
            '<body style="margin:16px;font-family:sans-serif;background:#fff"><h1 style="font-size:20px;margin:0 0 12px">' +
            'Kurs: Zwei Stapel rechnen</h1><iframe src="' + ziel + '" width="800" height="600" title="Rechner" ' +
            'style="border:1px solid #999;display:block"></iframe></body></html>');
          let rahmen;
          for (let i = 0; i < 50 && !rahmen; i++) {
            rahmen = seite.frames().find((f) => f.url().includes('ansicht=kompakt'));
            if (!rahmen) await new Promise((r) => setTimeout(r, 100));
          }
          await rahmen.waitForSelector('body[data-fertig]');
          if (programm === 'funkrech') {
            await seite.screenshot({ path: path.join(bilder, `kompakt-${motor}.png`) });
          }
          // Each step, then each question and its answer ("Weiß nicht").
          const ueber = await rahmen.evaluate(async () => {
            const zu = [];
            const pruefe = (wo) => {
              const d = document.documentElement;
              if (d.scrollWidth > innerWidth || d.scrollHeight > innerHeight) zu.push(`${wo}: ${d.scrollWidth} × ${d.scrollHeight}`);
              for (const weg of ['header', 'footer', '.programme', '.beispiele']) {
                if (document.querySelector(weg).checkVisibility()) zu.push(`${wo}: ${weg}`);
              }
              for (const da of ['#zeile', '#dialog', '#schritt', '#weiter']) {
                if (!document.querySelector(da).checkVisibility()) zu.push(`${wo}: ohne ${da}`);
              }
            };
            const weiter = document.getElementById('weiter');
            document.getElementById('erster').click();
            for (;;) {
              pruefe(document.getElementById('nummer').textContent);
              if (weiter.disabled) break;
              weiter.click();
            }
            document.getElementById('erster').click();
            // The questions come with a script of their own: asking starts once it is there.
            document.getElementById('raten').click();
            await new Promise((da) => {
              const warte = () => (document.getElementById('raten').getAttribute('aria-pressed') === 'true' ? da() : setTimeout(warte, 10));
              warte();
            });
            let fragen = 0;
            for (;;) {
              pruefe(document.getElementById('nummer').textContent + ' (Frage)');
              const zeigen = document.querySelector('#schritt .aufloesen');
              if (zeigen) {
                zeigen.click();
                fragen++;
              }
              pruefe(document.getElementById('nummer').textContent + ' (Urteil)');
              if (weiter.disabled) break;
              weiter.click();
            }
            return { zu, fragen };
          });
          assert.deepEqual(ueber.zu, []);
          assert.equal(ueber.fragen, jsonZeilen(programm, zeile).filter((z) => z.stapel.length > 0).length);
          if (programm === 'direktrech') {
            await seite.screenshot({ path: path.join(bilder, `kompakt-raten-${motor}.png`) });
          }
        });
      }
    });

    // axe finds no violation of WCAG 2.1 A and AA: before a run, at the
    // first and the last step, after a floating-point fault, in the table,
    // with two programs, at a question and after a wrong answer, in the
    // compact view (the marks of a text are checked with the rows that have
    // them, the narrow pair with its test).
    test('axe finds no barrier in any state of the page', async (t) => {
      const seite = await neueSeite();
      const zustaende = [
        ['empty', async () => seite.goto(umgebung.url + 'index.html')],
        ['first step', async () => browser.oeffne(umgebung, seite, adresse('funkrech', '((2+3)*(sin(pi/2)))'))],
        ['last step', async () => seite.click('#letzter')],
        ['floating-point fault', async () => browser.oeffne(umgebung, seite,
          adresse('infrech', '(99999999999999999999999999999999999999999*10)') + '&schritt=999')],
        ['rejected line', async () => browser.oeffne(umgebung, seite, adresse('funkrech', '((1/0)'))],
        ['table', async () => browser.oeffne(umgebung, seite, adresse('direktrech', '2*(3+4)-3!') + '&ansicht=alle')],
        // Tick 10: direktrech has parsed and waits for funkrech's conversion.
        ['two programs, one waiting', async () => browser.oeffne(umgebung, seite, '?programm=funkrech,direktrech&zeile=((2%2B3)*4)&schritt=10')],
        ['a question', async () => browser.oeffne(umgebung, seite, adresse('direktrech', '2*(3+4)-3!') + '&modus=raten&schritt=12')],
        ['a wrong answer', async () => seite.click('#schritt .aufloesen')],
        ['a number to type', async () => browser.oeffne(umgebung, seite, adresse('funkrech', '((2+3)*4)') + '&modus=raten&schritt=15')],
        ['compact', async () => browser.oeffne(umgebung, seite, adresse('funkrech', '((2+3)*4)') + '&ansicht=kompakt&schritt=8')],
        ['compact, asking', async () => browser.oeffne(umgebung, seite, adresse('funkrech', '((2+3)*4)') + '&ansicht=kompakt&modus=raten&schritt=8')],
        ['compact, the rules unfolded', async () => {
          await browser.oeffne(umgebung, seite, adresse('direktrech', '2-3*4+5') + '&ansicht=kompakt&schritt=12');
          await seite.click('#schritt details.regeln summary');
          assert.equal(await seite.$eval('#schritt details.regeln', (d) => d.open), true);
        }],
        // infrech's '(' in the conversion: which rule applies is asked.
        ['a rule to choose', async () => browser.oeffne(umgebung, seite, adresse('infrech', '((2+3)*4)') + '&modus=raten&schritt=5')],
        ['a second try', async () => seite.click('#schritt .antworten button')],
        // The worksheet as printing builds it, in print media where the
        // engine can emulate it.
        ['a worksheet for paper', async () => {
          await browser.oeffne(umgebung, seite, adresse('funkrech', '((2+3)*(sin(pi/2)))') + '&modus=raten&schritt=27');
          await seite.emulateMediaType('print').catch(() => {});
          await seite.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
          assert.ok(await seite.$('#alle .regel-legende'));
        }],
        ['390 px', async () => {
          await seite.evaluate(() => window.dispatchEvent(new Event('afterprint')));
          await seite.emulateMediaType(null).catch(() => {});
          await seite.setViewport({ width: 390, height: 844 });
          await browser.oeffne(umgebung, seite, adresse('direktrech', '2-3*4+5') + '&schritt=12');
        }],
      ];
      for (const [name, herstellen] of zustaende) {
        await t.test(name, async () => {
          await herstellen();
          assert.deepEqual(await barrieren(seite), []);
        });
      }
    });

    // The file of the page's folder that an address names; null for any other.
    function dateiImOrdner(adresse) {
      const u = new URL(adresse);
      let datei;
      if (u.protocol === 'file:') {
        datei = decodeURIComponent(u.pathname);
      } else if (adresse.startsWith(umgebung.url)) {
        datei = path.join(umgebung.webOrdner, decodeURIComponent(u.pathname));
      } else {
        return null;
      }
      datei = path.normalize(datei);
      return datei.startsWith(umgebung.webOrdner + path.sep) && fs.existsSync(datei) ? datei : null;
    }

    // Last: it looks at every page the tests above opened.
    test('no page had an error or asked for anything outside its folder', () => {
      assert.deepEqual(alleFehler.flat(), []);
      const anfragen = alleAnfragen.flat().concat(umgebung.anfragen.map((a) => new URL(a, umgebung.url).href));
      assert.ok(anfragen.length > 0);
      for (const a of anfragen) assert.ok(dateiImOrdner(a), a);
    });
  });
}
