// The facts the page's build reads from the programs' sources, without a
// browser: the reader takes a constant only from its own namespace and
// refuses one it cannot find once; and what it reads of this tree is what
// the native programs of build/release do.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const wurzel = path.resolve(__dirname, '../..');
const { nativ, nativLauf } = require('./nativ.js');
const { seitenModul } = require('./seitenmodule.js');
const bau = () => import(path.join(wurzel, 'web/bau/fakten_lesen.js'));

const kopf = `namespace a {
inline constexpr int n = 7;
inline constexpr char text[] = "x\\xFC" "ber";
}  // namespace a

namespace b {
inline constexpr int n = 8;
inline constexpr int doppelt = 1;
inline constexpr int doppelt = 2;
}  // namespace b
`;

test('a constant is read from its namespace, and one not there once stops the build', async () => {
  const { konstante } = await bau();
  for (const [raum, name, wert] of [['a', 'n', 7], ['b', 'n', 8], ['a', 'text', 'x\u00fcber']]) {
    assert.equal(konstante(kopf, raum, name), wert, `${raum}::${name}`);
  }
  for (const [raum, name, grund] of [['a', 'fehlt', /fehlt/], ['b', 'text', /fehlt/], ['b', 'doppelt', /mehrmals/]]) {
    assert.throws(() => konstante(kopf, raum, name), grund, `${raum}::${name}`);
  }
});

test('a line of the rank table that does not read stops the build', async () => {
  const { liesRaenge } = await bau();
  const tags = 'namespace common::tag {\ninline constexpr int plus = 1;\n' +
    'constexpr std::string_view texte[] = {"", "+"};\n}  // namespace common::tag\n';
  assert.deepEqual(liesRaenge('raenge[] = {\n    {tag::plus, 1},\n};', tags), [['+', 1]]);
  assert.throws(() => liesRaenge('raenge[] = {\n    {tag::plus, 1},\n    {tag::plus 2},\n};', tags), /kein lesbarer Rang/);
  assert.throws(() => liesRaenge('raenge[] = {\n    {tag::mal, 2},\n};', tags), /tag::mal fehlt/);
});

// A run of a native program: its output, its rows and its exit status.
const lauf = nativLauf;

test('the facts read are what the programs do', async () => {
  const { faktenModul } = await bau();
  const { text } = faktenModul(wurzel);
  const f = await import('data:text/javascript,' + encodeURIComponent(text));

  assert.match(lauf('postrech', '').ausgabe, new RegExp(`von ${f.eingebaut.replace(/[+*]/g, '\\$&')} :`));
  const infix = lauf('infrech', '((2+3)*4)');
  assert.ok(infix.ausgabe.includes(f.postfixZeile + '[2][3]+[4]*') && infix.ausgabe.includes(f.ergebnisZeile + '20'));
  assert.equal(lauf('infrech', '(' + '1+'.repeat(60) + '1)').schritte[0].eingabe.text.length, f.pufferGroesse - 1);

  for (const [programm, zeile, status] of [['direktrech', '2+3', f.statusNormal], ['funkrech', '(cot 0)', f.statusGleitkomma]]) {
    assert.equal(lauf(programm, zeile).status, status, `${programm} ${zeile}`);
  }
  // The sine of a huge argument is a NaN, on the stack before it is written.
  const nan = lauf('funkrech', '(sin 10000000000000000)');
  assert.ok(nan.schritte.some((s) => s.stapel.some((a) => a.eintraege.includes(f.wortNan))));
  assert.equal(spawnSync(path.join(nativ, 'infrech', 'infrech'), ['--nein']).status, f.statusUnbekanntesArgument);

  // Every stage, rule and counter the rows name is one the page can import.
  const { schritte } = lauf('direktrech', '2*(3+4)-3!');
  const exportiert = new Set(Object.values(f));
  for (const s of [...schritte, ...infix.schritte]) {
    assert.ok(exportiert.has(s.stufe) && exportiert.has(s.regel), `${s.stufe} ${s.regel}`);
  }
  const zaehler = new Set(schritte.flatMap((s) => s.zaehler.map((z) => z.name)));
  assert.deepEqual([...zaehler].sort(), [f.zaehlerEbene, f.zaehlerWartend].sort());
  // The stacks of the two runs are all the programs have, each exported.
  const stapel = new Set([...schritte, ...infix.schritte].flatMap((s) => s.stapel.map((a) => a.name)));
  const stapelNamen = Object.entries(f).filter(([n]) => /^stapel[A-Z]/.test(n)).map(([, wert]) => wert);
  assert.deepEqual([...stapel].sort(), stapelNamen.sort());
});

// The page offers the programs that the build makes, in the list's order,
// each with its own texts, and names their version.
test('the page names the programs of programme.txt', async () => {
  const { faktenModul } = await bau();
  const f = await import('data:text/javascript,' + encodeURIComponent(faktenModul(wurzel).text));
  const { programme } = await seitenModul('modell/programme.js');
  assert.deepEqual(programme.map((p) => p.name), f.programmNamen);
  assert.deepEqual(f.programmNamen, fs.readFileSync(path.join(wurzel, 'programme.txt'), 'latin1').split('\n').filter(Boolean));
  // The version the sheets name is the one each program gives.
  for (const p of f.programmNamen) {
    const r = spawnSync(path.join(nativ, p, p), ['--version'], { encoding: 'latin1' });
    assert.equal(r.stdout.trim().split(' ').pop(), f.projektVersion, p);
  }
});

// The page shows the rule that refuses a level too deep in its own words;
// they, and --help, must name the levels that direktrech takes.
test('the deepest bracket level that the texts name is the one direktrech takes', async () => {
  const { konstante } = await bau();
  const { liesRegeln } = await import(path.join(wurzel, 'web/bau/regeln_lesen.js'));
  const tiefste = konstante(fs.readFileSync(path.join(wurzel, 'direktrech/auswerten.h'), 'latin1'),
    'direktrech', 'max_ebenen') - 1;
  const geschachtelt = (n) => '1+' + '('.repeat(n) + '1' + ')'.repeat(n);
  const tief = (n) => lauf('direktrech', geschachtelt(n)).schritte.some((s) => s.regel === 'zu_tief');
  assert.deepEqual([tief(tiefste), tief(tiefste + 1)], [false, true]);
  const regeln = liesRegeln(fs.readFileSync(path.join(wurzel, 'direktrech/regeln.h'), 'latin1'));
  const wortlaut = regeln.calc_ausdruck.find(([id]) => id === 'zu_tief')[1];
  assert.match(wortlaut, new RegExp(`\\b${tiefste} Ebenen`));
  const hilfe = spawnSync(path.join(nativ, 'direktrech', 'direktrech'), ['--help']).stdout.toString('latin1');
  assert.match(hilfe, new RegExp(`bis zu ${tiefste} Ebenen`));
});

// The rule that lets an operator wait names the ranks in its sentence,
// beside the table that the page draws from the ranks read.
test('the ranks that the rule names are those of the rank table', async () => {
  const { faktenModul } = await bau();
  const { raenge } = await import('data:text/javascript,' + encodeURIComponent(faktenModul(wurzel).text));
  const { liesRegeln } = await import(path.join(wurzel, 'web/bau/regeln_lesen.js'));
  const regeln = liesRegeln(fs.readFileSync(path.join(wurzel, 'direktrech/regeln.h'), 'latin1'));
  const wortlaut = regeln.calc_ausdruck.find(([id]) => id === 'operator_wartet')[1];
  const gruppen = /\(([^)]*Rang[^)]*)\)/.exec(wortlaut)[1].split(', ');
  const genannt = gruppen.flatMap((g) => {
    const rang = Number(/Rang ([0-9]+)$/.exec(g)[1]);
    const woerter = g.replace(/ Rang [0-9]+$/, '').split(/ und | /);
    return woerter.flatMap((w) => (w === 'Funktionen' ? ['sin', 'cos', 'tan', 'cot'] : [w])).map((z) => [z, rang]);
  });
  const sortiert = (liste) => liste.map(([z, r]) => `${z} ${r}`).sort();
  assert.deepEqual(sortiert(genannt), sortiert(raenge));
});

// The glossary's entries that state a fact of the programs state theirs:
// the ranks of the table, the exit statuses a normal end and a
// floating-point fault give, and the heading the result is written after.
test('the glossary says what the programs do: their ranks, exit statuses and the result\'s heading', async () => {
  const { seitenModul } = require('./seitenmodule.js');
  const { texte } = await seitenModul('modell/lektionen/glossar_texte.js');
  const { faktenModul } = await bau();
  const { raenge } = await import('data:text/javascript,' + encodeURIComponent(faktenModul(wurzel).text));
  const gruppen = /vergleicht: ([^.]*Rang [0-9]+)\./.exec(texte.rang)[1].split(', ');
  const genannt = gruppen.flatMap((g) => {
    const rang = Number(/Rang ([0-9]+)$/.exec(g)[1]);
    const woerter = g.replace(/ (haben )?Rang [0-9]+$/, '').split(/ und |, /);
    return woerter.flatMap((w) => (w === 'die Funktionen' ? ['sin', 'cos', 'tan', 'cot'] : [w])).map((z) => [z, rang]);
  });
  const sortiert = (liste) => liste.map(([z, r]) => `${z} ${r}`).sort();
  assert.deepEqual(sortiert(genannt), sortiert(raenge));

  const normal = lauf('infrech', '((2+3)*4)');
  const [, ende, fehler] = /([0-9]+) heißt normales Ende.*; ([0-9]+) heißt, ein Gleitkommafehler/.exec(texte['exit-status']);
  assert.equal(Number(ende), normal.status);
  assert.equal(Number(fehler), lauf('funkrech', '(cot 0)').status);
  const kopf = /„([^“]+)“/.exec(texte.ergebnis)[1];
  assert.match(normal.ausgabe, new RegExp(`^${kopf} *: *20$`, 'm'));
});
