// The page in headless Chromium against the native programs of build/release:
// for each row the page's dialogue must be, character for character, what a
// person sees of the native program at a terminal, with the same exit
// status and as many steps as its --schritte table has rows, and the result
// shown is the row's. Then the form, the keys, the address, the examples,
// the page from disk, and that the page loads without an error and asks for
// nothing outside its folder.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const browser = require('./browser.js');

const nativ = process.env.RECHNER_NATIV_DIR || path.join(browser.wurzel, 'build/release');
const bilder = process.env.RECHNER_BILDER_DIR || path.join(browser.wurzel, 'build/web-test');

function programmPfad(programm) {
  return path.join(nativ, programm, programm);
}

// The typed bytes: UTF-8, as a terminal of that character set sends them.
function eingabe(programm, zeile) {
  return Buffer.from(programm === 'postrech' ? '' : zeile + '\n', 'utf8');
}

// What a person sees at a terminal. LC_ALL=C keeps the program's ISO 8859-1
// bytes, and they are read as such: the page shows the same characters.
function amTerminal(programm, zeile) {
  const r = spawnSync(path.join(nativ, 'tests/support/am_terminal'), [programmPfad(programm), 'C'],
    { input: eingabe(programm, zeile) });
  assert.notEqual(r.status, 125, 'am_terminal: ' + r.stderr.toString());
  return { text: r.stdout.toString('latin1'), status: r.status };
}

// The rows of the --schritte table: each begins with its number.
function schrittZeilen(programm, zeile) {
  const r = spawnSync(programmPfad(programm), ['--schritte'], { input: eingabe(programm, zeile) });
  return r.stderr.toString('latin1').split('\n').filter((z) => /^ *[0-9]+ {2}/.test(z)).length;
}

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

let umgebung;
const alleFehler = [];
const alleAnfragen = [];

before(async () => {
  umgebung = await browser.starte();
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
  const feld = seite.locator('#zeile');
  await seite.locator('input[value="infrech"]').check();
  await feld.fill('');
  await feld.pressSequentially(lang + '+1');
  assert.equal(await feld.inputValue(), lang);
  assert.match(await seite.locator('#zeile-hinweis').textContent(), /^Höchstens 99 Zeichen/);
  await seite.locator('input[value="postrech"]').check();
  assert.equal(await feld.inputValue(), '598+46**7+*');
  assert.equal(await feld.isDisabled(), true);
  assert.match(await seite.locator('#zeile-hinweis').textContent(), /^postrech liest keine Eingabe/);
  await seite.locator('input[value="direktrech"]').check();
  assert.equal(await feld.inputValue(), lang);
  assert.equal(await feld.isDisabled(), false);
});

test('the keys and the buttons move through the steps', async () => {
  const seite = await neueSeite();
  await browser.oeffne(umgebung, seite, adresse('funkrech', '((2+3)*4)'));
  const { schritte } = await gezeigt(seite);
  assert.ok(schritte > 5);
  await seite.locator('h1').click();  // the keys belong to the page, not to the line
  const folge = [
    ['ArrowRight', 2], ['ArrowRight', 3], ['ArrowLeft', 2], ['End', schritte],
    ['ArrowRight', schritte], ['Home', 1], ['ArrowLeft', 1],
  ];
  for (const [taste, schritt] of folge) {
    await seite.keyboard.press(taste);
    assert.equal((await gezeigt(seite)).schritt, schritt, taste);
  }
  await seite.locator('#weiter').click();
  assert.equal((await gezeigt(seite)).schritt, 2);
  // The result shows with the last step only.
  assert.equal(await seite.locator('#ergebnis').isVisible(), false);
  await seite.locator('#letzter').click();
  assert.equal(await seite.locator('#ergebnis .wert').textContent(), '20');
  // In the line the arrows move the cursor, not the steps.
  await seite.locator('#zeile').focus();
  await seite.keyboard.press('ArrowLeft');
  assert.equal((await gezeigt(seite)).schritt, schritte);
});

test('Enter runs the line, and the address follows each run', async () => {
  const seite = await neueSeite();
  await seite.goto(umgebung.url + 'index.html');
  await seite.locator('input[value="direktrech"]').check();
  await seite.locator('#zeile').fill('1+2*3');
  await seite.locator('#zeile').press('Enter');
  await seite.waitForSelector('body[data-fertig="1"]');
  assert.equal(new URL(seite.url()).search, '?programm=direktrech&zeile=1%2B2*3');
  assert.equal((await gezeigt(seite)).programm, amTerminal('direktrech', '1+2*3').text);

  await seite.locator('.beispiele button', { hasText: 'infrech (1/0)' }).click();
  await seite.waitForSelector('body[data-fertig="2"]');
  assert.equal(new URL(seite.url()).search, '?programm=infrech&zeile=(1%2F0)');
  assert.equal(await seite.locator('#zeile').inputValue(), '(1/0)');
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

test('the page opened straight from disk runs the programs too', async () => {
  const seite = await neueSeite();
  const datei = 'file://' + path.join(umgebung.webOrdner, 'index.html');
  await seite.goto(datei + adresse('funkrech', '((2+3)*(sin(pi/2)))'));
  await seite.waitForSelector('body[data-fertig]');
  assert.equal((await gezeigt(seite)).programm, amTerminal('funkrech', '((2+3)*(sin(pi/2)))').text);
});

// Step 15 of ((2+3)*(sin(pi/2))): ")" moves "sin" from op to ausdr, so
// the picture shows it taken off the one and new on the other.
test('a funkrech run part-way through its steps, drawn and as a picture', async () => {
  for (const [name, breite, hoehe] of [['funkrech-schritte.png', 1000, 1300], ['funkrech-telefon.png', 390, 1600]]) {
    const seite = await neueSeite({ width: breite, height: hoehe });
    await browser.oeffne(umgebung, seite, adresse('funkrech', '((2+3)*(sin(pi/2)))'));
    await seite.locator('h1').click();
    for (let i = 1; i < 15; i++) await seite.keyboard.press('ArrowRight');
    assert.equal((await gezeigt(seite)).schritt, 15);
    const bild = await seite.evaluate(() => [...document.querySelectorAll('#schritt .stapel')].map((s) => ({
      name: s.querySelector('.name').textContent,
      alle: [...s.querySelectorAll('.kasten .inhalt')].map((k) => k.textContent),
      neu: [...s.querySelectorAll('.kasten.neu .inhalt')].map((k) => k.textContent),
      weg: [...s.querySelectorAll('.kasten.entnommen .inhalt')].map((k) => k.textContent),
      oben: s.querySelector('.kasten.oben .inhalt').textContent,
    })));
    assert.deepEqual(bild, [
      { name: 'op', alle: ['*', 'sin'], neu: [], weg: ['sin'], oben: '*' },
      { name: 'ausdr', alle: ['2', '3', '+', '3.141593', '2', '/', 'sin'], neu: ['sin'], weg: [], oben: 'sin' },
    ]);
    await seite.screenshot({ path: path.join(bilder, name), fullPage: true });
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
