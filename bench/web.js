// The page's cost (make bench-web): its size by file, what each link loads
// (the files the page asked the server for, added up) and the whole folder,
// with the page's zip and a SCORM package; in headless Chromium and Firefox
// the time a learner waits for a link: a fresh tab opened on a link to a
// run, from navigation start until the exit status shows (the page's mark
// rechner:exit-status, performance.now() inside the page), against an empty
// page that writes one line, opened in the same way in the same run, all
// interleaved; the median of each, the difference and the most that
// difference may be, opened from disk and from a static server on
// 127.0.0.1. Then, from the same kind of tabs, a run of each program with a
// 99-character line, the table of all its steps and the questions of
// "Selbst rechnen", and the Termbaum at its last step, each as the page
// measures it (rechner:lauf, rechner:tabelle, rechner:fragen, rechner:baum).
// Then making a set of 30 exercises with their solutions (every task run
// by its program), at each level, from fresh tabs with a different seed
// each (rechner:satz): median and worst. Last, Lighthouse's scores and
// metrics for a link to a run and for a lesson (leuchtturm).
//   NODE_PATH=build/npm/node_modules node bench/web.js [tabs]
// (RECHNER_MOTOREN=chromium or firefox for one engine alone; 9 tabs each;
// RECHNER_LIGHTHOUSE_LAEUFE runs of Lighthouse for each, 5 if not given)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const browser = require('../tests/web/browser.js');
const seiteServer = require('../tools/seite_server.js');

const tabs = Number(process.argv[2] || 9);

// The links a learner gets: each program on a line of the examples, and
// two side by side; with each the most it may add to an empty page (ms) on
// a quiet machine, and the most under load, where the cores are shared.
const links = [
  ['direktrech', '?programm=direktrech&zeile=2*(3%2B4)-3!', 20, 50],
  ['funkrech', '?programm=funkrech&zeile=((2%2B3)*(sin(pi%2F2)))', 20, 50],
  ['infrech', '?programm=infrech&zeile=((2%2B3)*4)', 20, 50],
  ['postrech', '?programm=postrech', 20, 50],
  ['funk+direkt', '?programm=funkrech,direktrech&zeile=((2%2B3)*4)', 35, 80],
];

// Quiet: less than one core's work waiting or running over the last minute
// before the benchmark starts its browsers.
const last = os.loadavg()[0];
const ruhig = last < 1;

// A lesson's screen that runs a program: lesson 5 runs direktrech, as the
// first link does, so that the two differ by the lesson alone.
const lektion = ['Lektion 5', '?lektion=5'];

// The most a link to a run may load, and the whole folder, uncompressed.
const hoechstensLink = 180 * 1000;
const hoechstensOrdner = 600 * 1000;

// Fully bracketed, as infrech and funkrech want it: ((((1+2)*3)-4)/5)...,
// the first number widened to make the line exactly 99 characters.
function geklammert() {
  const ops = ['+2', '*3', '-4', '/5'];
  let e = '1';
  for (let i = 0; ('(' + e + ops[i % 4] + ')').length <= 99; i++) e = '(' + e + ops[i % 4] + ')';
  return e.replace('1', '1'.padEnd(1 + 99 - e.length, '0'));
}

// With precedence, for direktrech: 2*(3+4)-3!+2*(3+4)-3!+...
function mitVorrang() {
  let e = '2*(3+4)-3!';
  while (e.length + 11 <= 99) e += '+2*(3+4)-3!';
  return e.replace('2', '2'.padEnd(1 + 99 - e.length, '0'));
}

// Each program of programme.txt with its line (postrech reads none).
const zeilen = { postrech: '', infrech: geklammert(), funkrech: geklammert(), direktrech: mitVorrang() };
const lange = fs.readFileSync(path.join(__dirname, '../programme.txt'), 'latin1').split('\n').filter(Boolean).map((p) => {
  if (!(p in zeilen)) throw new Error(`${p}: keine Zeile zum Messen`);
  return [p, zeilen[p]];
});

function median(werte) {
  const s = [...werte].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

const ms = (x) => (x === undefined ? '–' : x.toFixed(1)).padStart(8);

// The mark of a figure over its bound, none within it.
const ueber = (wert, hoechstens) => (wert <= hoechstens ? '' : '  ÜBERSCHRITTEN');

const bytes = (n) => `${String(n).padStart(8)} B`;

// The size of the page's files, and of the whole folder, its zip and the
// package of a set for a course platform (made as make dist makes its
// example).
function groessen(ordner) {
  console.log('Seite (unkomprimiert):');
  let summe = 0;
  for (const d of fs.readdirSync(ordner).sort()) {
    const groesse = fs.statSync(path.join(ordner, d)).size;
    summe += groesse;
    console.log(`  ${d.padEnd(24)} ${bytes(groesse)}`);
  }
  console.log(`  ${'der Ordner'.padEnd(24)} ${bytes(summe)}  (höchstens ${hoechstensOrdner} B)` + ueber(summe, hoechstensOrdner));
  const zips = fs.readdirSync(path.dirname(ordner)).filter((d) => /^rechner-seite-.*\.zip$/.test(d));
  for (const z of zips) console.log(`  ${z.padEnd(24)} ${bytes(fs.statSync(path.join(path.dirname(ordner), z)).size)}`);
  const inhalt = path.join(browser.wurzel, 'build/wasm/web/inhalt.js');
  if (fs.existsSync(inhalt)) {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'rechner-scorm-'));
    const paket = path.join(scratch, 'paket.zip');
    execFileSync(process.execPath, [path.join(browser.wurzel, 'web/bau/scorm_paket.js'), paket, inhalt, ordner, 'stufe=2', 'saat=1', 'anzahl=10']);
    console.log(`  ${'SCORM-Paket (Stufe 2)'.padEnd(24)} ${bytes(fs.statSync(paket).size)}`);
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

// What each link loads: the files its fresh tab asked the server for until
// its run was shown, with their bytes added up; the bound holds for the
// links to a run.
async function geladen(ordner) {
  const umgebung = await browser.starte(browser.motoren[0]);
  try {
    console.log(`\nWas ein Link lädt (${browser.motoren[0]}, vom Server; höchstens ${hoechstensLink} B für einen Link zu einem Lauf):`);
    for (const [n, suche] of [...links, lektion]) {
      const vorher = umgebung.anfragen.length;
      const seite = await umgebung.browser.newPage();
      await seite.goto(umgebung.url + 'index.html' + suche);
      await seite.waitForSelector('body[data-fertig]');
      await seite.close();
      // The icon counts with each: the browser asks for it once and keeps it.
      const dateien = [...new Set([...umgebung.anfragen.slice(vorher).map((a) => decodeURIComponent(new URL(a, umgebung.url).pathname.slice(1))), 'icon.svg'])];
      const summe = dateien.reduce((z, d) => z + fs.statSync(path.join(ordner, d)).size, 0);
      const grenze = n === lektion[0] ? '' : ueber(summe, hoechstensLink);
      console.log(`  ${n.padEnd(14)} ${bytes(summe)}  ${dateien.filter((d) => d !== 'index.html').join(', ')}` + grenze);
    }
  } finally {
    await umgebung.ende();
  }
}

// The empty page: one line written by a deferred script, and the mark.
function leereSeite() {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'rechner-leer-'));
  fs.writeFileSync(path.join(ordner, 'index.html'), '<!DOCTYPE html>\n<html lang="de">\n<head>\n<meta charset="utf-8">\n' +
    '<title>Leer</title>\n<script src="leer.js" defer></script>\n</head>\n<body>\n</body>\n</html>\n');
  fs.writeFileSync(path.join(ordner, 'leer.js'),
    "document.body.append('Eine Zeile.');\nperformance.mark('rechner:exit-status');\n");
  return ordner;
}

// One fresh tab on the address: when the exit status showed, and what the
// page measured. The tab is closed again.
async function frischerTab(umgebung, adresse) {
  const seite = await umgebung.browser.newPage();
  try {
    await seite.goto(adresse);
    await seite.waitForFunction(() => performance.getEntriesByName('rechner:exit-status').length > 0);
    return await seite.evaluate(() => {
      const dauer = (name) => performance.getEntriesByName(name).map((e) => e.duration);
      return {
        fertig: performance.getEntriesByName('rechner:exit-status')[0].startTime,
        lauf: dauer('rechner:lauf'),
        tabelle: dauer('rechner:tabelle'),
        fragen: dauer('rechner:fragen'),
        baum: dauer('rechner:baum'),
      };
    });
  } finally {
    await seite.close();
  }
}

// One fresh tab on a set of exercises: what making it took.
async function aufgabensatzTab(umgebung, adresse) {
  const seite = await umgebung.browser.newPage();
  try {
    await seite.goto(adresse);
    await seite.waitForFunction(() => performance.getEntriesByName('rechner:satz').length > 0);
    return await seite.evaluate(() => performance.getEntriesByName('rechner:satz')[0].duration);
  } finally {
    await seite.close();
  }
}

async function motor(name, webOrdner, leer) {
  const umgebung = await browser.starte(name, { netz: false });
  const leerServer = await seiteServer.starte(leer);
  try {
    const herkuenfte = [
      ['von der Platte', 'file://' + path.join(webOrdner, 'index.html'), 'file://' + path.join(leer, 'index.html')],
      ['vom Server', umgebung.url + 'index.html', leerServer.url + 'index.html'],
    ];
    for (const [wo, seite, leerAdresse] of herkuenfte) {
      const zeiten = new Map([['leere Seite', []], ...links.map(([n]) => [n, []])]);
      for (let i = 0; i < tabs; i++) {
        zeiten.get('leere Seite').push((await frischerTab(umgebung, leerAdresse)).fertig);
        for (const [n, suche] of links) zeiten.get(n).push((await frischerTab(umgebung, seite + suche)).fertig);
      }
      const grund = median(zeiten.get('leere Seite'));
      console.log(`\n${name}, ${wo}: ein frischer Tab bis zum Exit-Status, Median von ${tabs} (ms)`);
      console.log(`  ${'Link'.padEnd(14)} ${'Median'.padStart(8)} ${'dazu'.padStart(8)}  höchstens (${ruhig ? 'ruhig' : 'unter Last'})`);
      console.log(`  ${'leere Seite'.padEnd(14)} ${ms(grund)}`);
      for (const [n, , still, belastet] of links) {
        const hoechstens = ruhig ? still : belastet;
        const m = median(zeiten.get(n));
        const dazu = m - grund;
        console.log(`  ${n.padEnd(14)} ${ms(m)} ${('+' + dazu.toFixed(1)).padStart(8)}  +${hoechstens}` +
          ueber(dazu, hoechstens));
      }
    }
    console.log(`\n${name}: mit 99 Zeichen, Median von ${tabs} frischen Tabs (ms)`);
    console.log(`  ${'Programm'.padEnd(12)} ${'Lauf'.padStart(8)} ${'Tabelle'.padStart(8)} ${'Fragen'.padStart(8)} ${'Baum'.padStart(8)}`);
    for (const [programm, zeile] of lange) {
      if (programm !== 'postrech' && zeile.length !== 99) throw new Error(`${programm}: ${zeile.length} Zeichen`);
      const suche = `?programm=${programm}` + (zeile ? '&zeile=' + encodeURIComponent(zeile) : '');
      const werte = { lauf: [], tabelle: [], fragen: [], baum: [] };
      for (let i = 0; i < tabs; i++) {
        const alle = await frischerTab(umgebung, umgebung.url + 'index.html' + suche + '&ansicht=alle');
        const raten = await frischerTab(umgebung, umgebung.url + 'index.html' + suche + '&modus=raten');
        werte.lauf.push(alle.lauf[0], raten.lauf[0]);
        werte.tabelle.push(alle.tabelle[0]);
        werte.fragen.push(raten.fragen[0]);
        // The tree at the last step, as the step view draws it.
        werte.baum.push((await frischerTab(umgebung, umgebung.url + 'index.html' + suche + '&schritt=9999')).baum[0]);
      }
      console.log(`  ${programm.padEnd(12)} ${ms(median(werte.lauf))} ${ms(median(werte.tabelle))} ${ms(median(werte.fragen))} ${ms(median(werte.baum))}`);
    }
    console.log(`\n${name}: ein Satz von 30 gemischten Aufgaben mit Lösungen, ${tabs} frische Tabs je Stufe (ms)`);
    console.log(`  ${'Stufe'.padEnd(12)} ${'Median'.padStart(8)} ${'höchstens'.padStart(10)}`);
    for (const niveau of [1, 2, 3]) {
      const werte = [];
      for (let i = 0; i < tabs; i++) {
        werte.push(await aufgabensatzTab(umgebung, `${umgebung.url}index.html?modus=ueben&stufe=${niveau}&saat=${1000 + i}&anzahl=30`));
      }
      console.log(`  ${String(niveau).padEnd(12)} ${ms(median(werte))} ${ms(Math.max(...werte)).padStart(10)}`);
    }
  } finally {
    leerServer.server.close();
    await umgebung.ende();
  }
}

// Lighthouse (pinned in the test tools' lockfile) over the same Chromium,
// served on 127.0.0.1, on the direktrech link and on a lesson: for its
// mobile and its desktop preset, each run's four scores with the layout
// shift (CLS), the largest paint (LCP) and the blocking time (TBT); a run
// that misses a goal names it.
const leuchtturmLinks = [['Lauf', links[0][1]], lektion];
const leuchtturmLaeufe = Number(process.env.RECHNER_LIGHTHOUSE_LAEUFE || 5);
const kategorien = [
  ['performance', 'Leistung'],
  ['accessibility', 'Barrierefreiheit'],
  ['best-practices', 'Best Practices'],
  ['seo', 'SEO'],
];
// Each goal: its name, and whether a run's figures (scores s, metrics m)
// reach it under a preset.
const ziele = [
  ['Leistung >= 0.99 (mobil), 1 (desktop)', (s, m, vorgabe) => s.performance >= (vorgabe === 'mobil' ? 0.99 : 1)],
  ['Barrierefreiheit 1', (s) => s.accessibility === 1],
  ['Best Practices 1', (s) => s['best-practices'] === 1],
  ['SEO >= 0.9', (s) => s.seo >= 0.9],
  ['CLS 0', (s, m) => m.cls === 0],
  ['LCP <= 2000 ms (mobil)', (s, m, vorgabe) => vorgabe !== 'mobil' || m.lcp <= 2000],
];

async function leuchtturm() {
  // Lighthouse is an ES module, found through NODE_PATH as the test tools are.
  const laden = async (name) => (await import(require('url').pathToFileURL(require.resolve(name)).href)).default;
  const lighthouse = await laden('lighthouse');
  const desktop = await laden('lighthouse/core/config/desktop-config.js');
  const umgebung = await browser.starte('chromium');
  try {
    const port = Number(new URL(umgebung.browser.wsEndpoint()).port);
    console.log(`\nLighthouse über Chromium, vom Server, ${leuchtturmLaeufe} Läufe je Link und Vorgabe`);
    console.log(`  Ziele: ${ziele.map(([n]) => n).join(', ')}`);
    for (const [was, suche] of leuchtturmLinks) {
      console.log(`  ${was}: ${suche}`);
      console.log(`    ${'Vorgabe'.padEnd(8)} ${kategorien.map(([, n]) => n).join(' ')}` +
        `${'CLS'.padStart(7)}${'LCP'.padStart(8)}${'TBT'.padStart(7)}  (ms)`);
      for (const [vorgabe, einstellung] of [['mobil', undefined], ['desktop', desktop]]) {
        for (let i = 0; i < leuchtturmLaeufe; i++) {
          const { lhr } = await lighthouse(umgebung.url + 'index.html' + suche, { port, output: 'json', logLevel: 'error' }, einstellung);
          const zahl = (id) => lhr.audits[id].numericValue;
          const s = Object.fromEntries(kategorien.map(([id]) => [id, lhr.categories[id].score]));
          const m = { cls: zahl('cumulative-layout-shift'), lcp: zahl('largest-contentful-paint'), tbt: zahl('total-blocking-time') };
          const verfehlt = ziele.filter(([, erreicht]) => !erreicht(s, m, vorgabe)).map(([n]) => n);
          console.log(`    ${vorgabe.padEnd(8)} ${kategorien.map(([id, n]) => String(s[id]).padStart(n.length)).join(' ')}` +
            `${m.cls.toFixed(3).padStart(7)}${m.lcp.toFixed(0).padStart(8)}${m.tbt.toFixed(0).padStart(7)}` +
            (verfehlt.length ? `  ÜBERSCHRITTEN: ${verfehlt.join(', ')}` : ''));
        }
      }
    }
  } finally {
    await umgebung.ende();
  }
}

async function main() {
  const webOrdner = path.resolve(process.env.RECHNER_WEB_DIR || path.join(browser.wurzel, 'build/web'));
  groessen(webOrdner);
  await geladen(webOrdner);
  console.log(`\nLast des Rechners vor dem Lauf: ${last.toFixed(2)} (${os.cpus().length} Kerne): ` +
    (ruhig ? 'ruhig, die Grenzen eines ruhigen Rechners' : 'unter Last, die Grenzen unter Last'));
  const leer = leereSeite();
  try {
    for (const name of browser.motoren) await motor(name, webOrdner, leer);
    if (browser.motoren.includes('chromium')) await leuchtturm();
  } finally {
    fs.rmSync(leer, { recursive: true, force: true });
  }
  console.log('');
  for (const [programm, zeile] of lange) {
    if (zeile) console.log(`  ${programm}: ${zeile}`);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
