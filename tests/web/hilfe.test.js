// The help beside a run, without a browser, on the rows of the native
// programs of build/release: every message a line can make a program
// write is explained, in each program that can write it, on a line that
// causes it; each explanation lights the place in the line that caused
// it; and the corrected line it offers runs clean in its program. The
// messages no line can reach are named with the reason.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');

const wurzel = path.resolve(__dirname, '../..');
const { seitenModul: modul } = require('./seitenmodule.js');
const { nativLauf } = require('./nativ.js');

async function modellVon(programm, zeile) {
  const { laufModell } = await modul('modell/laufmodell.js');
  const r = nativLauf(programm, zeile);
  return { r, m: laufModell(programm, zeile, { dialog: [], schritte: r.schritte, status: r.status, abbruch: null }) };
}

// What a program writes after the typed line that is neither its postfix
// form nor its result: its messages, as lines.
const meldungen = (r) => (r.ausgabe.split('eingeben : ')[1] || '').split(/\r?\n/)
  .filter((z) => z && !/^(Ausdruck in Postfix-Notation|Ergebnis der Berechnung) /.test(z));

// The help of a native run, with its corrected line read from the native
// direktrech's run of its probe.
async function hilfeVon(programm, zeile) {
  const { hilfe, korrektur } = await modul('modell/hilfe.js');
  const { r, m } = await modellVon(programm, zeile);
  const h = hilfe(m);
  if (!h) return { r, m, h, k: null };
  const d = h.probe === null ? null : (await modellVon('direktrech', h.probe)).m;
  return { r, m, h, k: korrektur(m, h, d) };
}

// The texts of the programs' headers that are messages, by constant; the
// others are a label, the heading, the built-in expression or --help.
const keineMeldung = ['postfix', 'hilfe_anfang', 'hilfe_klammern', 'kopf', 'aufforderung', 'ergebnis', 'ausdruck'];
// The messages no line reaches, and why.
const unerreichbar = {
  'infix/texte.h pf_a_stack': 'the conversion makes no element of an unknown tag',
  'infix/texte.h konvertieren': 'the conversion has no path that fails',
  'common/texte.h speicher': 'only when memory runs out',
  'direktrech/texte.h nie': 'the operator applied always lies on ot',
  'postrech/texte.h division': 'postrech reads no line; its built-in expression divides by no 0',
  'postrech/texte.h fehlerhaft': 'the same',
  'postrech/texte.h speicher': 'only when memory runs out',
  'postrech/texte.h nie': 'its built-in expression holds no unknown character',
};

test('every message a line can cause has its sentence; the rest are named with why no line reaches them', async () => {
  const { erklaerteMeldungen } = await modul('modell/hilfe.js');
  const { literal } = await modul('bau/regeln_lesen.js');
  const gesehen = [];
  for (const kopf of ['infix/texte.h', 'common/texte.h', 'direktrech/texte.h', 'postrech/texte.h']) {
    const text = fs.readFileSync(path.join(wurzel, kopf), 'latin1');
    for (const m of text.matchAll(/^inline constexpr std::string_view (\w+) =((?:\s*"(?:[^"\\]|\\.)*")+);/gm)) {
      if (keineMeldung.includes(m[1])) continue;
      const wortlaut = [...m[2].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((x) => literal(x[1])).join('').replace(/\n$/, '');
      gesehen.push(`${kopf} ${m[1]}`);
      assert.ok(erklaerteMeldungen.includes(wortlaut) || unerreichbar[`${kopf} ${m[1]}`], `${kopf} ${m[1]}: ${wortlaut}`);
    }
  }
  for (const k of Object.keys(unerreichbar)) assert.ok(gesehen.includes(k), k);
});

// programm, zeile, the text lit first, and the corrected line offered
// first ([programm, zeile], or null where there is none).
const faelle = [
  ['infrech', '2*(3+4)-3!', '2', ['infrech', '((2*(3+4))-(3!))']],
  ['infrech', '((2+3)', '(', ['infrech', '(2+3)']],
  ['infrech', '(2+)', null, null],
  ['infrech', '(-5)', '-', ['infrech', '(0-5)']],
  ['infrech', '((2)+3)', ')', ['infrech', '(2+3)']],
  ['infrech', '(1/0)', '/', null],
  ['infrech', '(2*3+4)', '*', ['infrech', '((2*3)+4)']],
  ['infrech', '(4!+1)', '!', ['infrech', '((4!)+1)']],
  ['infrech', '(sin(1))', 'sin', ['direktrech', '(sin(1))']],
  ['infrech', '(sin(pi/2)+1)', 'pi', ['funkrech', '((sin(pi/2))+1)']],
  ['infrech', '(sin(1)+2)', 'sin', ['funkrech', '(sin(1)+2)']],
  ['infrech', '(2*pi)', 'pi', ['funkrech', '(2*pi)']],
  ['infrech', '(35!)', '!', null],
  ['funkrech', 'x', 'x', null],
  ['funkrech', '', null, null],
  ['funkrech', ' (2+3)', ' ', ['funkrech', '(2+3)']],
  ['funkrech', '(2*(3+4', '(', ['funkrech', '(2*(3+4))']],
  ['funkrech', '(1,5+2)', ',', ['funkrech', '(1.5+2)']],
  ['funkrech', '((cos(0))+1)', ')', ['funkrech', '(cos(0)+1)']],
  ['funkrech', '(5)', ')', ['direktrech', '(5)']],
  ['funkrech', '((1-1)/(2-2))', '/', null],
  ['funkrech', '(cot(0))', ')', null],
  ['funkrech', '(sin(pi/2)+2^3)', '^', ['funkrech', '((sin(pi/2))+((2*2)*2))']],
  ['infrech', '(2^3)', '^', ['infrech', '((2*2)*2)']],
  ['funkrech', '(2+3)*4', '*', ['funkrech', '((2+3)*4)']],
  // Typed as UTF-8, as at a terminal: the program reads its three bytes.
  ['funkrech', '(2+3€)', '\u00e2\u0082\u00ac', null],
  ['direktrech', '(2+3', '(', ['direktrech', '(2+3)']],
  ['direktrech', '2+3)', ')', ['direktrech', '2+3']],
  ['direktrech', '5+1/0', '/', null],
  ['direktrech', '1)+(2', ')', null],
  ['direktrech', '(((((((((((((((((((((1)))))))))))))))))))))', '(', null],
  ['direktrech', '-3+4', '-', ['direktrech', '0-3+4']],
  ['direktrech', '2^3', '^', ['direktrech', '(2*2*2)']],
  ['direktrech', '8/2^3+1', '^', ['direktrech', '8/(2*2*2)+1']],
  ['direktrech', '1,5+2', ',', ['direktrech', '1.5+2']],
  ['direktrech', 'sin', 'sin', null],
  ['direktrech', '1 2', null, null],
  ['direktrech', '', null, null],
  ['direktrech', 'cot(0)', 'cot', null],
  ['direktrech', '2 * (3 + 4) / 0', '/', null],
];

test('each message, warning and part left unused is explained, its place lit, its corrected line clean', async () => {
  const { erklaerteMeldungen } = await modul('modell/hilfe.js');
  const erklaert = new Map();
  for (const [programm, zeile, lit, korrigiert] of faelle) {
    const fall = `${programm} ${JSON.stringify(zeile)}`;
    const { r, m, h, k } = await hilfeVon(programm, zeile);
    assert.ok(h, `${fall}: keine Hilfe`);
    // Every message the program wrote is one the help names.
    const genannt = h.punkte.flatMap((p) => p.meldungen);
    for (const w of meldungen(r)) {
      assert.ok(genannt.includes(w), `${fall}: ${w} nicht erklärt (${genannt.join(' | ')})`);
      if (erklaerteMeldungen.includes(w)) erklaert.set(`${programm} ${w}`, true);
    }
    // A fault, a part left unused, a warning: each has its sentence.
    assert.ok(h.punkte.length > 0 && h.punkte.every((p) => p.satz.length > 20), fall);
    if (r.status === 3) assert.ok(h.punkte.some((p) => /Gleitkommafehler/.test(p.satz)), fall);
    const erste = h.punkte.flatMap((p) => p.stellen)[0];
    assert.equal(erste ? h.text.slice(erste.von, erste.bis) : null, lit, fall);
    const l = k.laeufe[0];
    assert.deepEqual(l ? [l.programm, l.zeile] : null, korrigiert, fall);
    // Every line offered runs clean where it is offered.
    for (const x of k.laeufe) {
      const n = nativLauf(x.programm, x.zeile);
      assert.deepEqual(meldungen(n), [], `${fall} → ${x.programm} ${x.zeile}`);
      assert.ok(!n.schritte.some((s) => s.regel === 'nicht_verwendet' || s.warnung), `${fall} → ${x.programm} ${x.zeile}`);
      assert.equal(n.status, 0, `${fall} → ${x.programm} ${x.zeile}`);
    }
    assert.ok(m.wert === null || m.vorbehalt || m.schritte.some((s) => s.roh.warnung || s.roh.regel === 'operand_fehlt'), fall);
  }
  // Each message that a line can cause, in each program that can write it.
  const jeProgramm = {
    infrech: ['meldungErstesZeichen', 'meldungKlammern', 'meldungAnzahl', 'meldungKeinAusdruck', 'meldungOperatorenLeer',
      'meldungDivision', 'meldungFehlerhaft', 'meldungAbbruch'],
    direktrech: ['meldungKlammern', 'meldungAnzahl', 'meldungDirektKeinAusdruck', 'meldungDivision', 'meldungFehlerhaft',
      'meldungDirektAbbruch', 'meldungArgStack'],
  };
  jeProgramm.funkrech = jeProgramm.infrech;
  const { faktenModul } = await modul('bau/fakten_lesen.js');
  const text = faktenModul(wurzel).text;
  const wert = (name) => JSON.parse(new RegExp(`export const ${name} = (.*);`).exec(text)[1]).replace(/\n$/, '');
  for (const [programm, namen] of Object.entries(jeProgramm)) {
    for (const n of namen) assert.ok(erklaert.has(`${programm} ${wert(n)}`), `${programm}: ${wert(n)}`);
  }
});

// A run that went clean gets no help, and the page loads no help for it.
test('a clean run has no help', async () => {
  const { hilfe } = await modul('modell/hilfe.js');
  const { brauchtHilfe } = await modul('modell/laufmodell.js');
  for (const [programm, zeile] of [['postrech', ''], ['infrech', '((2+3)*4)'], ['funkrech', '((2+3)*(sin(pi/2)))'],
    ['funkrech', '(cos(0)+1)'], ['direktrech', '2*(3+4)-3!'], ['direktrech', 'sin(0)']]) {
    const { m } = await modellVon(programm, zeile);
    assert.equal(brauchtHilfe(m), false, `${programm} ${zeile}`);
    assert.equal(hilfe(m), null, `${programm} ${zeile}`);
  }
});
