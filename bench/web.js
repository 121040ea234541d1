// The page's cost (make bench-web): its size, and in headless Chromium and
// Firefox the median time of one run of each program with a 99-character
// line, once the program is loaded and compiled, and of one run of two
// programs side by side. A run is a fresh start: a new instance with fresh
// memory, the line, --schritte=json and all output.
//   NODE_PATH=build/npm/node_modules node bench/web.js [runs]
// (RECHNER_MOTOREN=chromium or firefox for one engine alone)
'use strict';
const fs = require('fs');
const path = require('path');
const browser = require('../tests/web/browser.js');

const laeufe = Number(process.argv[2] || 200);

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

const zeilen = {
  postrech: '',  // reads nothing: its built-in expression
  infrech: geklammert(),
  funkrech: geklammert(),
  direktrech: mitVorrang(),
};

function median(werte) {
  const s = [...werte].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

// The size of the page's files, listed and added up.
function groessen(ordner) {
  let summe = 0;
  console.log('Seite (unkomprimiert):');
  for (const d of fs.readdirSync(ordner).sort()) {
    const groesse = fs.statSync(path.join(ordner, d)).size;
    summe += groesse;
    console.log(`  ${d.padEnd(20)} ${String(groesse).padStart(8)} B`);
  }
  console.log(`  ${'zusammen'.padEnd(20)} ${String(summe).padStart(8)} B  (${(summe / 1024).toFixed(1)} KiB)`);
}

async function zeiten(motor) {
  const umgebung = await browser.starte(motor);
  try {
    const { seite } = await browser.neueSeite(umgebung);
    await seite.goto(umgebung.url + 'index.html');
    console.log(`\n${motor}: ein Lauf mit 99 Zeichen, von ${laeufe} Läufen (ms):`);
    console.log(`  ${'Programm'.padEnd(12)} ${'Median'.padStart(8)} ${'Mittel'.padStart(8)} ${'Schritte'.padStart(9)}` +
      ` ${'Tabelle'.padStart(8)} ${'Fragen'.padStart(8)}`);
    for (const [programm, zeile] of Object.entries(zeilen)) {
      if (programm !== 'postrech' && zeile.length !== 99) throw new Error(`${programm}: ${zeile.length} Zeichen`);
      // Firefox gives performance.now() in whole milliseconds: the mean of
      // all runs, from one clock reading before and one after, shows what
      // the median of single runs rounds away. Tabelle: the table of all
      // steps of the run built once, Fragen: the questions of "Selbst
      // rechnen" made once, each the mean of a tenth as many.
      const r = await seite.evaluate(async ([p, z, n]) => {
        const erster = await Lauf.starte(p, z);  // loads and compiles the program
        const zeiten = [];
        const anfang = performance.now();
        for (let i = 0; i < n; i++) {
          const beginn = performance.now();
          await Lauf.starte(p, z);
          zeiten.push(performance.now() - beginn);
        }
        const mittel = (performance.now() - anfang) / n;
        const tabellen = Math.max(1, Math.floor(n / 10));
        const t = performance.now();
        for (let i = 0; i < tabellen; i++) Tabelle.zeichne(erster.schritte, p, p);
        const tabelle = (performance.now() - t) / tabellen;
        const f = performance.now();
        for (let i = 0; i < tabellen; i++) Fragen.fuerLauf(erster.schritte);
        const fragen = (performance.now() - f) / tabellen;
        return { zeiten, mittel, tabelle, fragen, status: erster.status, schritte: erster.schritte.length };
      }, [programm, zeile, laeufe]);
      if (r.status === null) throw new Error(`${programm}: abgebrochen`);
      console.log(`  ${programm.padEnd(12)} ${median(r.zeiten).toFixed(2).padStart(8)} ${r.mittel.toFixed(2).padStart(8)}` +
        ` ${String(r.schritte).padStart(9)} ${r.tabelle.toFixed(2).padStart(8)} ${r.fragen.toFixed(2).padStart(8)}`);
    }
    // Two side by side: both runs of the line, one after the other.
    const paar = await seite.evaluate(async ([z, n]) => {
      const beide = () => Promise.all([Lauf.starte('funkrech', z), Lauf.starte('direktrech', z)]);
      await beide();
      const zeiten = [];
      const anfang = performance.now();
      for (let i = 0; i < n; i++) {
        const beginn = performance.now();
        await beide();
        zeiten.push(performance.now() - beginn);
      }
      return { zeiten, mittel: (performance.now() - anfang) / n };
    }, [zeilen.funkrech, laeufe]);
    console.log(`  ${'funk+direkt'.padEnd(12)} ${median(paar.zeiten).toFixed(2).padStart(8)} ${paar.mittel.toFixed(2).padStart(8)}`);
  } finally {
    await umgebung.ende();
  }
}

async function main() {
  const webOrdner = path.resolve(process.env.RECHNER_WEB_DIR || path.join(browser.wurzel, 'build/web'));
  groessen(webOrdner);
  for (const motor of browser.motoren) await zeiten(motor);
  console.log('');
  for (const [programm, zeile] of Object.entries(zeilen)) {
    if (zeile) console.log(`  ${programm}: ${zeile}`);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
