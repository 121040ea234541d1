// A program's stage as the panel "Algorithmus" shows it: its tree for that
// program (ablaeufe.js, teile.js) with the pseudocode's lines, and its
// source as the build read it from the C++ (quelltexte.js), with the lines
// where the stage applies each rule; and what a step of a rule lights in
// each form. Made once per program and stage.
import { ablaeufe } from './ablaeufe.js';
import { angewandt, benannt, fuellen, fuerProgramm, pseudocode, zurWahl } from './teile.js';
import { quellen, stufen } from '../../quelltexte.js';

const gemacht = new Map();  // "programm stufe" -> what algorithmusVon gives

// { baum, zeilen (the pseudocode), quelle: { datei, stuecke }, regeln:
// Map id -> { genannt, an } } of the program's stage, or null where it has
// none.
export function algorithmusVon(programm, stufe) {
  const schluessel = `${programm} ${stufe}`;
  if (!gemacht.has(schluessel)) {
    const s = stufen[programm] && stufen[programm][stufe];
    const roh = ablaeufe[programm] && ablaeufe[programm][stufe];
    if (!s || !roh) {
      gemacht.set(schluessel, null);
    } else {
      const baum = fuerProgramm(roh, programm, s.regeln.map(([id]) => id));
      const regeln = new Map(s.regeln.map(([id, genannt, an]) => [id, { genannt, an }]));
      gemacht.set(schluessel, { baum, zeilen: pseudocode(baum), quelle: quellen[s.quelle], regeln });
    }
  }
  return gemacht.get(schluessel);
}

// What a step of the rule regel lights in its stage a: the parts and the
// blocks on their way (angewandt), and the lines of the source.
export function licht(a, regel) {
  const r = regel ? a.regeln.get(regel) : null;
  return { ...angewandt(a.baum, regel), zeilen: new Set(r ? r.an : []), genannt: new Set(r ? r.genannt : []) };
}

// The number of the part a lesson points at by its name, or null.
export const gezeigt = (a, name) => (name && benannt(a.baum, name) ? benannt(a.baum, name).nr : null);

// The parts of a program's stage to choose among, their names filled in;
// null where there is no choice.
export function teileZurWahl(programm, stufe, namen) {
  const a = algorithmusVon(programm, stufe);
  const wahl = a ? zurWahl(a.baum, fuellen(namen)) : [];
  return wahl.length > 1 ? wahl : null;
}
