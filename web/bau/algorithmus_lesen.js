//   node algorithmus_lesen.js WURZEL AUS.js [AUS.d]
// reads, for each program's stages, the stage's function as its source file
// holds it (its file, its first line, its lines) and, for each rule of the
// stage, the lines where the stage applies it, and writes them as a module
// of the panel "Algorithmus" (its own script, not the page's). A stage
// applies a rule where it calls its trace by the rule's name (spur.zahl,
// spur::abgelehnt): the lines lit are that call and the plain statements
// beside it in its block, up to the next call of the trace, the end of
// the block or a jump, with the head of the block where they reach its
// start. It also holds the pseudocode and the Struktogramm of each stage
// (modell/algorithmus/ablaeufe.js) against the programs' rules. It stops
// the build where a rule of a stage is applied nowhere in its source,
// where a part of a stage's algorithm names no rule of its stage, or where
// a rule of a stage has no part. AUS.d lists the files read.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { alsBauschritt, liesRegeln } from './regeln_lesen.js';
import { ablaeufe } from '../modell/algorithmus/ablaeufe.js';
import { fehlerIn, namen } from '../modell/algorithmus/teile.js';

// Where each stage of a header's programs stands: its file and the
// functions that make it up (a helper that applies a rule beside the
// stage's own function).
export const orte = {
  'postrech/regeln.h': {
    programme: ['postrech'],
    stufen: { calc_ausdruck: ['postrech/postrech.cpp', 'operation', 'calc_ausdruck'] },
  },
  'infix/regeln.h': {
    programme: ['infrech', 'funkrech'],
    stufen: {
      check_ausdruck: ['infix/check.cpp', 'check_ausdruck'],
      cnv_ausdruck: ['infix/cnv.cpp', 'cnv_ausdruck'],
      calc_ausdruck: ['infix/calc.cpp', 'calc_ausdruck'],
    },
  },
  'direktrech/regeln.h': {
    programme: ['direktrech'],
    stufen: {
      check_ausdruck: ['direktrech/normalisieren.cpp', 'check_ausdruck'],
      format_string: ['direktrech/normalisieren.cpp', 'format_string'],
      check_brackets: ['direktrech/normalisieren.cpp', 'check_brackets'],
      entferne_klammer: ['direktrech/normalisieren.cpp', 'entferne_klammer'],
      parse: ['direktrech/parse.cpp', 'zerlege', 'parse'],
      calc_ausdruck: ['direktrech/auswerten.cpp', 'zugelassen', 'calc_ausdruck'],
      one_step: ['direktrech/auswerten.cpp', 'one_step'],
    },
  },
};

// A line's code without its comment, each string and character literal
// emptied (a brace or a quote in one is no code).
function code(zeile) {
  let aus = '';
  for (let i = 0; i < zeile.length; i++) {
    const c = zeile[i];
    if (c === '/' && zeile[i + 1] === '/') break;
    if (c === '"' || c === "'") {
      aus += c + c;
      for (i++; i < zeile.length && zeile[i] !== c; i++) if (zeile[i] === '\\') i++;
      continue;
    }
    aus += c;
  }
  return aus.trim();
}

// The lines of the function name in a source's text, with the template
// line and the comment above it: { von (its first line, from 1), zeilen }.
export function funktion(text, name, datei = 'Quelle') {
  const zeilen = text.split('\n');
  const kopf = new RegExp(String.raw`^[A-Za-z][\w:<>*& ]*\b${name}\(`);
  const starts = zeilen.flatMap((z, i) => (kopf.test(z) && !code(z).endsWith(';') ? [i] : []));
  if (starts.length !== 1) throw new Error(`${datei}: ${name} ${starts.length === 0 ? 'fehlt' : 'steht mehrmals'}`);
  let von = starts[0];
  const ende = zeilen.findIndex((z, i) => i > von && z === '}');
  if (ende < 0) throw new Error(`${datei}: ${name} endet nicht`);
  if (von > 0 && /^template </.test(zeilen[von - 1])) von--;
  while (von > 0 && /^\/\//.test(zeilen[von - 1])) von--;
  return { von: von + 1, zeilen: zeilen.slice(von, ende + 1) };
}

// The statements of a function's lines ({ nr, text }), each { zeilen,
// code } (a comment alone: kommentar), as blocks { kopf, kinder, fuss }.
function bloecke(zeilen, datei) {
  const wurzel = { kopf: null, kinder: [] };
  const offen = [wurzel];
  let einheit = null;
  const nimm = (e) => {
    const c = e.code;
    const schliesst = c.startsWith('}');
    const oeffnet = c.endsWith('{');
    const netto = (c.match(/\{/g) || []).length - (c.match(/\}/g) || []).length;
    if (netto !== (oeffnet ? 1 : 0) - (schliesst ? 1 : 0) || (schliesst && offen.length < 2)) {
      throw new Error(`${datei}:${e.zeilen[0]}: nicht lesbar: ${c}`);
    }
    if (schliesst) offen.pop().fuss = e;
    if (oeffnet) {
      const b = { kopf: e, kinder: [] };
      offen[offen.length - 1].kinder.push(b);
      offen.push(b);
    } else if (!schliesst) {
      offen[offen.length - 1].kinder.push(e);
    }
  };
  for (const z of zeilen) {
    const c = code(z.text);
    if (einheit) {
      einheit.zeilen.push(z.nr);
      einheit.code += ' ' + c;
    } else if (c === '') {
      if (z.text.trim() !== '') offen[offen.length - 1].kinder.push({ zeilen: [z.nr], code: '', kommentar: true });
      continue;
    } else {
      einheit = { zeilen: [z.nr], code: c };
    }
    if (/[;{}:]$/.test(einheit.code)) {
      nimm(einheit);
      einheit = null;
    }
  }
  return wurzel;
}

const erwaehnt = (s) => (s.kinder ? erwaehnt(s.kopf) || s.kinder.some(erwaehnt) : /\bspur\b/.test(s.code));
const zeilenVon = (s) => (s.kinder ? [...s.kopf.zeilen, ...s.kinder.flatMap(zeilenVon), ...(s.fuss ? s.fuss.zeilen : [])] : s.zeilen);
const steuerkopf = /^(\}\s*)?(else\b|if\b|for\b|while\b|switch\b|do\b)/;
const sprung = /^(return|break|continue)\b/;
const bedingt = /^(if|for|while)\b/;
const marke = /^(case\b.*|default\s*):$/;

// Whether a nested block ends in a jump: a test that leaves early, which
// belongs to what came before it.
const springt = (b) => {
  const letzte = b.kinder.filter((s) => !s.kommentar).pop();
  return Boolean(letzte && !letzte.kinder && sprung.test(letzte.code));
};

// The lines that the statement kinder[i] of block, a call of the trace,
// lights: it and the plain statements beside it in its block. Back to the
// last call of the trace, a jump, a test or a loop without braces, a
// nested block that calls the trace or leaves early, a case's label (with
// it) or the block's start (with the head of an if, a loop or a case); on
// to the next call of the trace, a label, the end of the block, a jump or
// a nested block (with them).
function bereich(block, i) {
  const kinder = block.kinder;
  const teile = [kinder[i]];
  let j = i - 1;
  let marken = false;
  for (; j >= 0; j--) {
    const s = kinder[j];
    if (s.kinder || s.kommentar) {
      if (s.kinder && (erwaehnt(s) || springt(s))) break;
      teile.unshift(s);
      continue;
    }
    if (erwaehnt(s) || sprung.test(s.code) || bedingt.test(s.code)) break;
    teile.unshift(s);
    if (marke.test(s.code)) {
      marken = true;
      break;
    }
  }
  for (let k = i + 1; k < kinder.length; k++) {
    const s = kinder[k];
    if (s.kommentar) {
      teile.push(s);
      continue;
    }
    if (erwaehnt(s) || (!s.kinder && marke.test(s.code))) break;
    teile.push(s);
    if (s.kinder || sprung.test(s.code)) break;
  }
  const kopf = block.kopf && block.kopf.code;
  const mitKopf = kopf && ((j < 0 && steuerkopf.test(kopf)) || (marken && /^switch\b/.test(kopf)));
  while (!mitKopf && teile[0].kommentar) teile.shift();
  while (teile[teile.length - 1].kommentar) teile.pop();
  const zeilen = teile.flatMap(zeilenVon);
  if (mitKopf) zeilen.push(...block.kopf.zeilen);
  return zeilen;
}

// For each rule among ids that the lines ({ nr, text }) apply: the lines
// that call the trace by its name (genannt) and the lines that light with
// them (an), each in order.
export function anwendungen(zeilen, ids, datei = 'Quelle') {
  const je = new Map();
  const gehe = (block) => {
    block.kinder.forEach((s, i) => {
      if (s.kinder) {
        gehe(s);
        return;
      }
      for (const m of s.code.matchAll(/\bspur(?:\.|::)([a-z_]+)\s*\(/g)) {
        if (!ids.includes(m[1])) continue;
        const eintrag = je.get(m[1]) || { genannt: new Set(), an: new Set() };
        const zeile = s.zeilen.find((nr) => new RegExp(String.raw`\bspur(?:\.|::)${m[1]}\s*\(`).test(code(zeilen.find((z) => z.nr === nr).text)));
        eintrag.genannt.add(zeile);
        for (const nr of bereich(block, i)) eintrag.an.add(nr);
        je.set(m[1], eintrag);
      }
    });
  };
  gehe(bloecke(zeilen, datei));
  const sortiert = (m) => [...m].sort((a, b) => a - b);
  return new Map([...je].map(([id, e]) => [id, { genannt: sortiert(e.genannt), an: sortiert(e.an) }]));
}

// The module's text and the files read, from the sources under wurzel; a
// stage, a rule or a part that does not fit throws, naming what.
export function quelltexteModul(wurzel, baeume = ablaeufe) {
  const gelesen = new Map();
  const lies = (datei) => {
    if (!gelesen.has(datei)) gelesen.set(datei, fs.readFileSync(path.join(wurzel, datei), 'latin1'));
    return gelesen.get(datei);
  };
  const quellen = [];
  const stufen = {};
  const fehler = [];
  for (const [kopf, { programme, stufen: woSie }] of Object.entries(orte)) {
    const alle = liesRegeln(lies(kopf));
    for (const [stufe, liste] of Object.entries(alle)) {
      if (!woSie[stufe]) {
        fehler.push(`${kopf}: die Stufe ${stufe} steht in keiner Quelle`);
        continue;
      }
      const [datei, ...namenDerFunktionen] = woSie[stufe];
      const stuecke = namenDerFunktionen.map((n) => funktion(lies(datei), n, datei)).sort((a, b) => a.von - b.von);
      const quelle = quellen.push({ datei, stuecke }) - 1;
      const zeilen = stuecke.flatMap((s) => s.zeilen.map((text, k) => ({ nr: s.von + k, text })));
      for (const programm of programme) {
        const ids = (liesRegeln(lies(kopf), programm)[stufe] || []).map(([id]) => id);
        const je = anwendungen(zeilen, ids, datei);
        for (const id of ids) if (!je.has(id)) fehler.push(`${datei}: ${stufe} wendet die Regel ${id} (${programm}) nirgends an`);
        const baum = baeume[programm] && baeume[programm][stufe];
        if (!baum) fehler.push(`${programm}: ${stufe} hat keinen Algorithmus`);
        else for (const f of fehlerIn(baum, programm, ids, liste.map(([id]) => id), namen)) fehler.push(`${programm}, ${stufe}: ${f}`);
        (stufen[programm] ||= {})[stufe] = { quelle, regeln: ids.map((id) => [id, ...(je.has(id) ? [je.get(id).genannt, je.get(id).an] : [[], []])]) };
      }
    }
  }
  if (fehler.length > 0) throw new Error(fehler.join('\n'));
  const text = '// Erzeugt von algorithmus_lesen.js aus den Quellen der Stufen.\n' +
    "// Each stage's functions as their file holds them: { datei, stuecke: [{ von, zeilen }] }.\n" +
    `export const quellen = ${JSON.stringify(quellen)};\n` +
    "// Each program's stages: the source's index, and each rule's [id, genannt, an].\n" +
    `export const stufen = ${JSON.stringify(stufen)};\n`;
  return { text, gelesen: [...gelesen.keys()].map((d) => path.join(wurzel, d)) };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const modelle = ['ablaeufe.js', 'teile.js'].map((d) => fileURLToPath(new URL(`../modell/algorithmus/${d}`, import.meta.url)));
  alsBauschritt('algorithmus_lesen.js', quelltexteModul, modelle);
}
