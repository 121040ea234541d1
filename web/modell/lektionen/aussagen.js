// What a lesson says of a run is read from that run: a screen's text holds
// placeholders, each filled from the step the screen stands at (or from the
// whole run), so that a value, a stack or a rule in the text is what the
// program did and can never drift from it. A placeholder that the run does
// not have (a stack the row does not show, a run without a result) leaves
// the screen unfit: `pruefe` names it, and the lessons' test runs every
// screen through the native programs with it.
//
//   {token}         what the step reads, as it stands in its text
//   {vorgang}       the row's own words for what it did
//   {grund}         the row's reason
//   {regel}         the sentence of the step's rule
//   {stapel NAME}   that stack after the step, bottom to top ("leer")
//   {oben NAME}     its top entry
//   {neu NAME}      what the step put on it
//   {zaehler NAME}  that counter after the step
//   {ergebnis}      the run's result
//   {postfix}       the postfix text the evaluation reads
//   {uebrig}        what the run left unused, in the program's words
//   {zeile}         the line the run was given
//   {preorder}, {inorder}, {postorder}
//                   the Termbaum's partial tree on top of the value stack
//                   after the step, read in that order (baum.js)
import { baumVon, bisSchritt, inorder, postorder, preorder } from '../baum/baum.js';
import { stufeCalcAusdruck } from '../../fakten.js';

const platzhalter = /\{([a-z]+)(?: ([A-Za-z_]+))?\}/g;

function stapelVon(schritt, name) {
  return schritt.stapel.find((s) => s.name === name) || null;
}

// The root of the partial tree on top of the value stack after step i.
function obenImBaum(modell, i) {
  const wurzeln = bisSchritt(baumVon(modell), i).wurzeln;
  return wurzeln.length ? wurzeln[wurzeln.length - 1] : null;
}

const ordnungen = { preorder, inorder, postorder };

// The value of one placeholder at step i of the model, or null.
function wert(art, name, modell, i, regelSatz) {
  const schritt = modell.schritte[i];
  const roh = schritt.roh;
  switch (art) {
    case 'token': {
      const e = roh.eingabe;
      return e && e.von !== undefined ? e.text.slice(e.von, e.bis) : null;
    }
    case 'vorgang': return roh.vorgang || null;
    case 'grund': return roh.grund || null;
    case 'regel': return regelSatz(modell.programm, roh) || null;
    case 'stapel': {
      const s = stapelVon(schritt, name);
      return s ? (s.eintraege.length ? s.eintraege.join(' ') : 'leer') : null;
    }
    case 'oben': {
      const s = stapelVon(schritt, name);
      return s && s.eintraege.length ? s.eintraege[s.eintraege.length - 1] : null;
    }
    case 'neu': {
      const s = stapelVon(schritt, name);
      return s && s.neu.length ? s.neu.join(' ') : null;
    }
    case 'zaehler': {
      const z = schritt.zaehler.find((x) => x.name === name);
      return z ? String(z.wert) : null;
    }
    case 'ergebnis': return modell.wert;
    case 'postfix': {
      const r = modell.schritte.find((s) => s.stufe === stufeCalcAusdruck && s.roh.eingabe);
      return r ? r.roh.eingabe.text : null;
    }
    case 'uebrig': {
      const r = modell.schritte.find((s) => s.uebrig);
      return r ? r.roh.vorgang : null;
    }
    case 'zeile': return modell.zeile || null;
    case 'preorder':
    case 'inorder':
    case 'postorder': {
      const k = obenImBaum(modell, i);
      return k === null ? null : ordnungen[art](baumVon(modell), k);
    }
    default: return null;
  }
}

// The screen's text as pieces: plain strings and { text } for what was
// read from the run (drawn apart, so a learner sees what the program said),
// or null where a placeholder cannot be filled.
export function fuelle(text, modell, schritt, regelSatz) {
  const teile = [];
  let bis = 0;
  for (const m of text.matchAll(platzhalter)) {
    if (m.index > bis) teile.push(text.slice(bis, m.index));
    const w = wert(m[1], m[2], modell, schritt - 1, regelSatz);
    if (w === null || w === undefined) return null;
    teile.push({ text: w });
    bis = m.index + m[0].length;
  }
  if (bis < text.length) teile.push(text.slice(bis));
  return teile;
}

// What is wrong with a screen against its run, as sentences (none: fit):
// its step must exist and be the kind of step the text speaks of, and every
// placeholder must be filled.
export function pruefe(bildschirm, modell, regelSatz) {
  const fehler = [];
  const s = modell.schritte[bildschirm.schritt - 1];
  if (!s) return [`Schritt ${bildschirm.schritt} gibt es nicht (${modell.schritte.length} Schritte)`];
  const e = bildschirm.erwartet || {};
  if (e.regel && s.roh.regel !== e.regel) fehler.push(`Schritt ${bildschirm.schritt} wendet ${s.roh.regel} an, nicht ${e.regel}`);
  if (e.stufe && s.stufe !== e.stufe) fehler.push(`Schritt ${bildschirm.schritt} gehört zu ${s.stufe}, nicht ${e.stufe}`);
  for (const m of bildschirm.text.matchAll(platzhalter)) {
    const w = wert(m[1], m[2], modell, bildschirm.schritt - 1, regelSatz);
    if (w === null || w === undefined) fehler.push(`${m[0]} ist in Schritt ${bildschirm.schritt} nicht zu lesen`);
  }
  // Two values the words call the same (the postfix text and the tree's
  // postorder) must be.
  if (e.gleich) {
    const [a, b] = e.gleich.map((art) => wert(art, undefined, modell, bildschirm.schritt - 1, regelSatz));
    if (a !== b) fehler.push(`{${e.gleich[0]}} ${a} ist nicht {${e.gleich[1]}} ${b}`);
  }
  return fehler;
}

// How many words a screen shows a learner, placeholders counted as one.
export const woerter = (text) => text.replace(platzhalter, 'x').split(/\s+/).filter(Boolean).length;
