// The page in headless Chromium and in headless Firefox against the native
// programs of build/release: for each row the page's dialogue must be,
// character for character, what a person sees of the native program at a
// terminal, with the same exit status and as many steps as its --schritte
// table has rows, and the result shown is the row's. Then the form, the
// keys, the address with its step, the examples, the page from disk, where
// a step reads, the table of all steps and its print, that axe finds no
// barrier in any state, and that the page loads without an error and asks
// for nothing outside its folder. Every test runs in each engine.
'use strict';
const { describe, test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const browser = require('./browser.js');

const nativ = process.env.RECHNER_NATIV_DIR || path.join(browser.wurzel, 'build/release');
const bilder = process.env.RECHNER_BILDER_DIR || path.join(browser.wurzel, 'build/web-test');
const axeQuelle = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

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
    return {
      programm: text((k) => k !== 'echo'),
      echo: text((k) => k === 'echo'),
      status: document.getElementById('status').textContent,
      schritt: nummer ? Number(nummer[1]) : 0,
      schritte: nummer ? Number(nummer[2]) : 0,
      wert: wert && wert.textContent,
    };
  });
}

const feldWert = (seite, selektor) => seite.$eval(selektor, (e) => e.value);
const text = (seite, selektor) => seite.$eval(selektor, (e) => e.textContent);
const sichtbar = (seite, selektor) => seite.$eval(selektor, (e) => e.checkVisibility());
const suche = async (seite) => new URL(await seite.url()).search;

// The first element of the selector whose text is the one given, clicked
// with the mouse.
async function klicke(seite, selektor, beschriftung) {
  for (const e of await seite.$$(selektor)) {
    if (await e.evaluate((k) => k.textContent) === beschriftung) return e.click();
  }
  throw new Error(`kein ${selektor} "${beschriftung}"`);
}

// Runs the next run the page starts on the rows given instead of a
// program: the rows of a program that marks where each step reads.
async function mitZeilen(seite, zeilen) {
  await seite.evaluate((z) => {
    Lauf.starte = async () => ({ dialog: [], schritte: z, status: 0, abbruch: null, ms: 0 });
  }, zeilen);
}

// axe over the page as it is: the violations of WCAG 2.1 A and AA, each
// with where it was found.
async function barrieren(seite) {
  await seite.evaluate(axeQuelle);
  return seite.evaluate(async () => {
    const r = await axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
    });
    return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

const lang = '(' + '1*'.repeat(48) + '1)';  // 99 characters
// wert: the result the page shows; none after a message or a fault.
const faelle = [
  { programm: 'postrech', zeile: '', wert: '2075' },
  { programm: 'infrech', zeile: '((2+3)*4)', wert: '20' },
  { programm: 'infrech', zeile: '(1/0)' },  // its own message, status 0
  { programm: 'infrech', zeile: '(2+)' },
  { programm: 'infrech', zeile: '(35!)' },
  { programm: 'funkrech', zeile: '((2+3)*(sin(pi/2)))', wert: '5' },
  { programm: 'funkrech', zeile: 'x' },
  // The result NaN comes off the stack, and writing it is the fault.
  { programm: 'funkrech', zeile: '(sin 99999999999999999)' },
  { programm: 'funkrech', zeile: lang, wert: '1' },
  { programm: 'funkrech', zeile: '' },
  { programm: 'funkrech', zeile: '(2+3€)', wert: '5' },  // typed as UTF-8, as at a terminal
  { programm: 'direktrech', zeile: '2*(3+4)-3!', wert: '8' },
  { programm: 'direktrech', zeile: '2*(3+' },
  { programm: 'direktrech', zeile: '2+sin(99999999999999999)' },
  { programm: 'direktrech', zeile: 'cot(0)' },
  // It writes a result line of 0, but nothing came off its stack.
  { programm: 'direktrech', zeile: 'x' },
];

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
    let umgebung;
    const alleFehler = [];
    const alleAnfragen = [];

    before(async () => {
      umgebung = await browser.starte(motor);
      fs.mkdirSync(bilder, { recursive: true });
    });

    after(async () => {
      if (umgebung) await umgebung.ende();
    });

    async function neueSeite(viewport) {
      const s = await browser.neueSeite(umgebung, viewport);
      alleFehler.push(s.fehler);
      alleAnfragen.push(s.anfragen);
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
        const ist = await seite.evaluate(async ([p, liste]) => {
          const ergebnisse = [];
          for (const z of liste) {
            const e = await Lauf.starte(p, z);
            ergebnisse.push({
              text: e.dialog.filter((t) => t.art !== 'echo').map((t) => t.text).join(''),
              status: e.status,
              schritte: e.schritte.length,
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

    // postrech reads no line: the field shows its expression instead, and the
    // line typed for the others comes back with them.
    test('the field takes a line of 99 characters, and none for postrech', async () => {
      const seite = await neueSeite();
      await seite.goto(umgebung.url + 'index.html');
      await seite.click('input[value="infrech"]');
      await seite.$eval('#zeile', (e) => { e.value = ''; });
      await seite.type('#zeile', lang + '+1');
      assert.equal(await feldWert(seite, '#zeile'), lang);
      assert.match(await text(seite, '#zeile-hinweis'), /^Höchstens 99 Zeichen/);
      await seite.click('input[value="postrech"]');
      assert.equal(await feldWert(seite, '#zeile'), '598+46**7+*');
      assert.equal(await seite.$eval('#zeile', (e) => e.disabled), true);
      assert.match(await text(seite, '#zeile-hinweis'), /^postrech liest keine Eingabe/);
      await seite.click('input[value="direktrech"]');
      assert.equal(await feldWert(seite, '#zeile'), lang);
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

    // Step 15 of ((2+3)*(sin(pi/2))): ")" moves "sin" from op to ausdr, so
    // the picture shows it taken off the one and new on the other. What was
    // taken off is a list apart from the stack's entries.
    test('a funkrech run part-way through its steps, drawn and as a picture', async () => {
      for (const [name, breite, hoehe] of [['funkrech-schritte', 1000, 1300], ['funkrech-telefon', 390, 1600]]) {
        const seite = await neueSeite({ width: breite, height: hoehe });
        await browser.oeffne(umgebung, seite, adresse('funkrech', '((2+3)*(sin(pi/2)))') + '&schritt=15');
        assert.equal((await gezeigt(seite)).schritt, 15);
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

    // Rows that say where they read: the text by its name, the part read,
    // the token marked as the current place, the rest; direktrech's rest
    // beside od and ot; a row that reads nothing draws no text.
    test('the page lights the place where a step reads', async () => {
      const seite = await neueSeite();
      await seite.goto(umgebung.url + 'index.html');
      await mitZeilen(seite, gelesenIn);
      await seite.click('input[value="direktrech"]');
      await seite.$eval('#zeile', (e) => { e.value = '2*(3+4)-3!'; });
      await seite.click('#rechnen');
      await seite.waitForSelector('body[data-fertig]');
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
    test('rows that say nothing of reading show no text to read', async () => {
      const seite = await neueSeite();
      await seite.goto(umgebung.url + 'index.html');
      await mitZeilen(seite, gelesenIn.map(({ eingabe: _, ...zeile }) => zeile));
      await seite.click('input[value="direktrech"]');
      await seite.click('#rechnen');
      await seite.waitForSelector('body[data-fertig]');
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
      await browser.oeffne(umgebung, seite, lauf + '&schritt=15');
      await seite.focus('#ansicht');
      await seite.keyboard.press('Enter');
      assert.equal(await seite.$eval('#ansicht', (e) => e.getAttribute('aria-pressed')), 'true');
      assert.equal(await sichtbar(seite, '#einzeln'), false);
      assert.equal(await suche(seite), lauf + '&schritt=15&ansicht=alle');
      const tabelle = () => seite.evaluate(() => ({
        kopf: [...document.querySelectorAll('#alle thead th')].map((t) => t.textContent),
        zeilen: document.querySelectorAll('#alle tbody tr').length,
        aktuell: document.querySelector('#alle tr[aria-current="step"] th').textContent,
        zeile15: [...document.querySelectorAll('#alle tbody tr')[14].cells].map((c) => c.textContent),
        titel: document.querySelector('#alle caption').textContent,
      }));
      const soll = {
        kopf: ['Nr', 'Stufe', 'Vorgang', 'Text', 'op unten … oben', 'ausdr unten … oben', 's unten … oben',
          'st unten … oben'],
        zeilen: schrittZeilen('funkrech', '((2+3)*(sin(pi/2)))'),
        aktuell: '15',
        zeile15: ['15', 'cnv_ausdruck Umwandlung in Postfix-Form', "')' gibt 'sin' frei",
          'Eingabegelesen: ((2+3)*(sin(pi/2)dieser Schritt: )noch zu lesen: )', '* weg: sin',
          '2 3 + 3.141593 2 / sin', '', ''],
        titel: 'funkrech ((2+3)*(sin(pi/2))) 26 Schritte',
      };
      assert.deepEqual(await tabelle(), soll);
      assert.deepEqual(await barrieren(seite), []);
      await seite.screenshot({ path: path.join(bilder, `alle-schritte-${motor}.png`), fullPage: true });

      // The link opens the table, and the button leaves it again.
      await browser.oeffne(umgebung, seite, lauf + '&schritt=15&ansicht=alle');
      assert.deepEqual(await tabelle(), soll);
      await seite.click('#ansicht');
      assert.equal(await sichtbar(seite, '#schritt'), true);
      assert.equal(await suche(seite), lauf + '&schritt=15');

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
      assert.match(erste, /funkrech \(\(2\+3\)\*\(sin\(pi\/2\)\)\) +26 Schritte/);
      const zeilen = [...gedruckt.matchAll(/^ *([0-9]+) +[a-z]+_ausdruck/gm)].map((z) => Number(z[1]));
      assert.deepEqual(zeilen, Array.from({ length: 26 }, (_, i) => i + 1));
      for (const nur of ['Rechnen', 'Beispiele', 'Alle Schritte', 'Weiter', 'Dialog']) {
        assert.doesNotMatch(gedruckt, new RegExp(nur), nur);
      }
    });

    // axe finds no violation of WCAG 2.1 A and AA: before a run, at the
    // first and the last step, after a floating-point fault, in the table
    // (the marks of a text are checked with the rows that have them).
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
