//   node fakten_lesen.js WURZEL AUS.js [AUS.d]
// reads what the page must know of the programs from the C++ sources they
// are built with (under WURZEL) and writes it as a module the bundler takes
// in: postrech's built-in expression, the size of the line buffer, the
// labels the solutions read a value after, the messages, the exit statuses, the words for
// values that have no number text, direktrech's counters and the ranks of
// its operators, the names of the stacks, and the names of the stages and
// of the rules; the project's version, from its CMakeLists.txt; and the
// programs, from programme.txt, the list that the build and the tools read. Each is a
// named export, so that a
// module of the page that imports a fact the programs no longer have stops
// the build (the bundler checks every imported name), and a constant that
// is renamed or moved in the sources stops it here. AUS.d lists the files
// read. The page's Node tests take the module from faktenModul the same way.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { alsBauschritt, liesRegeln, literal } from './regeln_lesen.js';

// The programs' rule tables, which name their stages and rules.
const regelKoepfe = ['postrech/regeln.h', 'infix/regeln.h', 'direktrech/regeln.h'];

// Each fact: the name it is exported under, where it stands (file,
// namespace, constant).
const konstanten = [
  ['eingebaut', 'postrech/texte.h', 'postrech::texte', 'ausdruck'],
  ['pufferGroesse', 'runtime/eingabe.h', 'rt', 'puffer_groesse'],
  ['postfixZeile', 'infix/texte.h', 'infix::texte', 'postfix'],
  ['ergebnisZeile', 'common/texte.h', 'common::texte', 'ergebnis'],
  ['statusNormal', 'runtime/status.h', 'rt::status', 'normal'],
  ['statusEinAusgabe', 'runtime/status.h', 'rt::status', 'ein_ausgabe'],
  ['statusUnbekanntesArgument', 'runtime/status.h', 'rt::status', 'unbekanntes_argument'],
  ['statusGleitkomma', 'runtime/status.h', 'rt::status', 'gleitkomma'],
  ['nachkommastellen', 'arithmetik/zahlformat.h', 'arith', 'nachkommastellen'],
  ['wortNan', 'arithmetik/zahlformat.h', 'arith', 'wort_nan'],
  ['wortUnendlich', 'arithmetik/zahlformat.h', 'arith', 'wort_unendlich'],
  ['zaehlerEbene', 'direktrech/zaehler.h', 'direktrech::zaehler', 'ebene'],
  ['zaehlerWartend', 'direktrech/zaehler.h', 'direktrech::zaehler', 'wartend'],
  ['stapelSt', 'schritte/stapel.h', 'schritte::stapel', 'st'],
  ['stapelOd', 'schritte/stapel.h', 'schritte::stapel', 'od'],
  ['stapelOt', 'schritte/stapel.h', 'schritte::stapel', 'ot'],
  ['stapelOp', 'schritte/stapel.h', 'schritte::stapel', 'op'],
  ['stapelAusdr', 'schritte/stapel.h', 'schritte::stapel', 'ausdr'],
  ['stapelS', 'schritte/stapel.h', 'schritte::stapel', 's'],
  ['stapelArg', 'schritte/stapel.h', 'schritte::stapel', 'arg'],
  // The messages a line can make the programs write, which the help beside
  // a run explains (tests/web/hilfe.test.js lists the others and why no
  // line reaches them).
  ['meldungErstesZeichen', 'infix/texte.h', 'infix::texte', 'erstes_zeichen'],
  ['meldungOperatorenLeer', 'infix/texte.h', 'infix::texte', 'operatoren_leer'],
  ['meldungKeinAusdruck', 'infix/texte.h', 'infix::texte', 'kein_ausdruck'],
  ['meldungAbbruch', 'infix/texte.h', 'infix::texte', 'abbruch'],
  ['meldungKlammern', 'common/texte.h', 'common::texte', 'klammern'],
  ['meldungAnzahl', 'common/texte.h', 'common::texte', 'anzahl'],
  ['meldungDivision', 'common/texte.h', 'common::texte', 'division'],
  ['meldungFehlerhaft', 'common/texte.h', 'common::texte', 'fehlerhaft'],
  ['meldungDirektKeinAusdruck', 'direktrech/texte.h', 'direktrech::texte', 'kein_ausdruck'],
  ['meldungDirektAbbruch', 'direktrech/texte.h', 'direktrech::texte', 'abbruch'],
  ['meldungArgStack', 'direktrech/texte.h', 'direktrech::texte', 'arg_stack'],
];

const zeichenketten = /"((?:[^"\\]|\\.)*)"/g;

// The value of `inline constexpr TYP NAME = WERT;` (or NAME[]) in namespace
// raum of a header: a whole number, or the text of its string literals,
// adjacent ones joined. Throws unless it stands there exactly once: a fact
// the page silently lacked would show something the program does not.
export function konstante(text, raum, name, datei = 'Quelle') {
  const muster = new RegExp(String.raw`^[ \t]*inline constexpr [\w:<> ]+?\b${name}(?:\[\])?\s*=` +
    String.raw`((?:\s*"(?:[^"\\\n]|\\.)*")+|\s*-?[0-9]+)\s*;`, 'gm');
  const treffer = [...text.matchAll(muster)].filter((m) => raumBei(text, m.index) === raum);
  if (treffer.length !== 1) {
    throw new Error(`${datei}: ${raum}::${name} ${treffer.length === 0 ? 'fehlt' : 'steht mehrmals'}`);
  }
  const wert = treffer[0][1].trim();
  if (!wert.startsWith('"')) return Number(wert);
  return [...wert.matchAll(zeichenketten)].map((m) => literal(m[1])).join('');
}

// The ranks of direktrech's operators in the order of their table, each
// [Zeichen, Rang], from the table's lines {tag::name, rank}, and the tags'
// texts (common/tags.h: the constants and the array of texts by code).
export function liesRaenge(rangKopf, tagKopf) {
  const block = /raenge\[\] = \{\n([\s\S]*?)\n\};/.exec(rangKopf);
  if (!block) throw new Error('direktrech/rang.h: keine Tabelle raenge');
  const texte = /constexpr std::string_view texte\[\] = \{([^}]*)\}/.exec(tagKopf);
  if (!texte) throw new Error('common/tags.h: keine Texte der Tags');
  const text = [...texte[1].matchAll(zeichenketten)].map((m) => literal(m[1]));
  return block[1].split('\n').filter((z) => z.trim() !== '').map((zeile) => {
    const e = /^\s*\{tag::([a-z_]+), ([0-9]+)\},\s*$/.exec(zeile);
    if (!e) throw new Error('direktrech/rang.h: kein lesbarer Rang: ' + zeile.trim());
    const t = konstante(tagKopf, 'common::tag', e[1], 'common/tags.h');
    if (!text[t]) throw new Error(`common/tags.h: tag::${e[1]} hat keinen Text`);
    return [text[t], Number(e[2])];
  });
}

// The namespace open at a place of a header: those of the `namespace a::b {`
// lines before it that are not yet closed by their `}  // namespace a::b`
// (as clang-format ends each), joined.
function raumBei(text, stelle) {
  const raeume = [];
  for (const m of text.slice(0, stelle).matchAll(/^namespace ([\w:]+) \{|^\}  \/\/ namespace ([\w:]+)$/gm)) {
    if (m[1]) raeume.push(m[1]);
    else if (raeume[raeume.length - 1] === m[2]) raeume.pop();
  }
  return raeume.join('::');
}

// snake_case to the page's camelCase, behind a prefix: 'calc_ausdruck' →
// stufeCalcAusdruck.
const name = (vorsilbe, id) => vorsilbe + id.split('_').map((t) => t[0].toUpperCase() + t.slice(1)).join('');

// The module's text, and the files read for it, from the sources under wurzel.
export function faktenModul(wurzel) {
  const gelesen = new Map();
  const lies = (datei) => {
    if (!gelesen.has(datei)) gelesen.set(datei, fs.readFileSync(path.join(wurzel, datei), 'latin1'));
    return gelesen.get(datei);
  };
  const exporte = [];
  for (const [exportiert, datei, raum, c] of konstanten) {
    exporte.push([exportiert, konstante(lies(datei), raum, c, datei), `${raum}::${c}`]);
  }
  exporte.push(['raenge', liesRaenge(lies('direktrech/rang.h'), lies('common/tags.h')), 'direktrech::raenge']);
  // The project's version, which the programs say too: a seed gives the
  // same tasks only in the same version, so the sheets name it.
  const version = /^project\(\w+ VERSION ([0-9]+(?:\.[0-9]+)*)\b/m.exec(lies('CMakeLists.txt'));
  if (!version) throw new Error('CMakeLists.txt: keine Version im project()');
  exporte.push(['projektVersion', version[1], 'project() in CMakeLists.txt']);
  const programme = lies('programme.txt').split('\n').filter(Boolean);
  if (programme.length === 0 || !programme.every((p) => /^[a-z]+$/.test(p))) throw new Error('programme.txt: keine Liste von Programmen');
  exporte.push(['programmNamen', programme, 'programme.txt']);
  // The stages and rules the programs name in their rows, each once.
  const stufen = new Set();
  const regeln = new Set();
  for (const datei of regelKoepfe) {
    const regelnJeStufe = liesRegeln(lies(datei));
    if (Object.keys(regelnJeStufe).length === 0) throw new Error(`${datei}: keine Regeln gefunden`);
    for (const [stufe, liste] of Object.entries(regelnJeStufe)) {
      stufen.add(stufe);
      for (const [id] of liste) regeln.add(id);
    }
  }
  for (const s of stufen) exporte.push([name('stufe', s), s, 'die Stufe ' + s]);
  for (const r of regeln) exporte.push([name('regel', r), r, 'eine Regel einer Stufe']);
  const namen = exporte.map(([n]) => n);
  const doppelt = namen.find((n, i) => namen.indexOf(n) !== i);
  if (doppelt) throw new Error(`${doppelt} steht für zwei Fakten`);
  const text = '// Erzeugt von fakten_lesen.js aus den Quellen der Programme.\n' +
    exporte.map(([n, wert, woher]) => `// ${woher}\nexport const ${n} = ${JSON.stringify(wert)};\n`).join('');
  return { text, gelesen: [...gelesen.keys()].map((d) => path.join(wurzel, d)) };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) alsBauschritt('fakten_lesen.js', faktenModul);
