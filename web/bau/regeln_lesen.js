//   node regeln_lesen.js AUS.js programm[,programm]=KOPF.h ...
// reads the rules of each program's stages from the C++ headers that the
// programs themselves use, and writes them as a module the bundler takes
// in, so that the page shows the very sentences the programs name in their
// steps and no copy of them can drift. A header holds one namespace per
// stage with one rule to a line, {"id", "Satz"}, (marked sagt_warum where
// its rows say why, which the page does not need), a sentence perhaps split
// into adjacent literals; escapes are ISO 8859-1 \xNN. A rule that only one
// of the programs sharing a header has is marked nur_<programm>
// ({"id", "Satz", nur_funkrech}): each program gets only its own rules. The
// page's tests read the headers through liesRegeln too.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const stufe = /^namespace ([a-z_]+) \{/;
const regel = /^\s*\{"([a-z_]+)", ((?:"(?:[^"\\]|\\.)*"\s*)+)(?:, schritte::sagt_warum)?(?:, nur_([a-z]+))?\},\s*$/;

// A C string literal's text: \xNN is the ISO 8859-1 character NN, \n a
// line end.
export function literal(text) {
  return text.replace(/\\x([0-9A-Fa-f]{2})|\\(.)/g, (_, hex, c) => {
    if (hex) return String.fromCharCode(parseInt(hex, 16));
    return c === 'n' ? '\n' : c;
  });
}

// { stufe: [[id, Satz], ...] } of one header, each stage in its order; with
// programm, only that program's rules. A line that opens like a rule and
// does not read as one throws: a rule the page silently lacked would leave
// its steps unlit.
export function liesRegeln(text, programm) {
  const stufen = {};
  let aktuell = null;
  for (const zeile of text.split('\n')) {
    const s = stufe.exec(zeile);
    if (s) aktuell = s[1];
    const r = regel.exec(zeile);
    if (!r && /^\s*\{"[a-z_]+", "/.test(zeile)) throw new Error('keine lesbare Regel: ' + zeile.trim());
    if (r && aktuell && (!programm || !r[3] || r[3] === programm)) {
      const wortlaut = [...r[2].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => literal(m[1])).join('');
      (stufen[aktuell] ||= []).push([r[1], wortlaut]);
    }
  }
  return stufen;
}

// The module of the page: each program its own table; programs with the
// same rules share one, written once. paare: [programme (comma-separated),
// header path]; a header without rules is an error (null, and its name).
export function regelnModul(paare) {
  const regelnJeKopf = [];
  const von = {};
  for (const [programme, kopf] of paare) {
    const text = fs.readFileSync(kopf, 'latin1');
    if (Object.keys(liesRegeln(text)).length === 0) return { text: null, fehlt: kopf };
    for (const p of programme.split(',')) {
      const t = JSON.stringify(liesRegeln(text, p));
      let i = regelnJeKopf.indexOf(t);
      if (i < 0) i = regelnJeKopf.push(t) - 1;
      von[p] = i;
    }
  }
  return {
    text: '// Erzeugt von regeln_lesen.js aus den Regeln der Programme.\n' +
      `const regelnJeKopf = [${regelnJeKopf.join(',')}];\n` +
      `const von = ${JSON.stringify(von)};\n` +
      '// The rules of a stage of a program: [[id, Satz], ...], or none.\n' +
      'export function regelnVon(programm, stufe) {\n' +
      '  const t = regelnJeKopf[von[programm]];\n  return (t && t[stufe]) || [];\n}\n',
  };
}

// The headers of this tree, by the programs that build on them.
// The command line of a build step that reads the sources under WURZEL
// into a module: `node NAME WURZEL AUS.js [AUS.d]`. baue(wurzel) gives {
// text, gelesen }; AUS.d lists what was read, and mehr (the page's own
// modules the step holds the sources against), so that the build makes AUS
// again when one of them changes. A fault of the sources stops the build
// with the step's name.
export function alsBauschritt(name, baue, mehr = []) {
  const [wurzel, aus, abhaengig] = process.argv.slice(2);
  if (!wurzel || !aus) {
    console.error(`Aufruf: node ${name} WURZEL AUS.js [AUS.d]`);
    process.exit(2);
  }
  let modul;
  try {
    modul = baue(wurzel);
  } catch (e) {
    console.error(`${name}: ${e.message}`);
    process.exit(1);
  }
  fs.writeFileSync(aus, modul.text);
  if (abhaengig) {
    const leer = (p) => path.resolve(p).replace(/ /g, '\\ ');
    fs.writeFileSync(abhaengig, `${leer(aus)}: ${[...modul.gelesen, ...mehr].map(leer).join(' ')}\n`);
  }
}

export const koepfe = (wurzel) => [['postrech', `${wurzel}/postrech/regeln.h`],
  ['infrech,funkrech', `${wurzel}/infix/regeln.h`], ['direktrech', `${wurzel}/direktrech/regeln.h`]];

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [aus, ...paare] = process.argv.slice(2);
  if (!aus || paare.length === 0) {
    console.error('Aufruf: node regeln_lesen.js AUS.js programm[,programm]=KOPF.h ...');
    process.exit(2);
  }
  const m = regelnModul(paare.map((p) => p.split('=')));
  if (m.text === null) {
    console.error(`${m.fehlt}: keine Regeln gefunden`);
    process.exit(1);
  }
  fs.writeFileSync(aus, m.text);
}
