// The parts of a stage's algorithm (ablaeufe.js) for one program: the tree
// as that program has it, each part numbered in the order the pseudocode
// reads it; the pseudocode's lines made from it; the parts a step's rule
// lights and the blocks on their way; and what the build holds against a
// tree. The pseudocode and the Struktogramm are drawn from the same tree,
// so that the two cannot say different things.

const bloecke = (t) => {
  if (t.art === 'verzweigung') return [t.ja, t.nein];
  if (t.art === 'fallauswahl') return [...t.faelle.map((f) => f.rumpf), t.sonst];
  return t.rumpf ? [t.rumpf] : [];
};

// The tree of the program's stage: the parts and cases of another program
// (nur) left out, each part's rules those of the program (ids), and a part
// that then names none, or a block that holds nothing, left out too. Each
// part has its number, nr, from 1.
export function fuerProgramm(baum, programm, ids) {
  let nr = 0;
  const folge = (liste) => liste.flatMap((t) => teil(t));
  const fuer = (t) => !t.nur || t.nur === programm;
  function teil(t) {
    if (!fuer(t)) return [];
    const regeln = t.regeln.filter((r) => ids.includes(r));
    if (t.art === 'anweisung') return regeln.length > 0 ? [{ ...t, regeln, nr: ++nr }] : [];
    const eigen = ++nr;
    let neu;
    if (t.art === 'verzweigung') neu = { ...t, regeln, ja: folge(t.ja), nein: folge(t.nein) };
    else if (t.art === 'fallauswahl') {
      const faelle = t.faelle.filter(fuer).map((f) => ({ ...f, rumpf: folge(f.rumpf) })).filter((f) => f.rumpf.length > 0);
      neu = { ...t, regeln, faelle, sonst: folge(t.sonst) };
    } else neu = { ...t, regeln, rumpf: folge(t.rumpf) };
    // A block that holds nothing gives its number back.
    if (regeln.length === 0 && bloecke(neu).every((b) => b.length === 0)) {
      nr = eigen - 1;
      return [];
    }
    return [{ ...neu, nr: eigen }];
  }
  return folge(baum);
}

// Every part of the tree, in the order of their numbers, with the parts
// that hold it (von außen nach innen).
export function alleTeile(baum) {
  const liste = [];
  const gehe = (folge, ueber) => {
    for (const t of folge) {
      liste.push({ teil: t, ueber });
      for (const b of bloecke(t)) gehe(b, [...ueber, t]);
    }
  };
  gehe(baum, []);
  return liste.sort((a, b) => a.teil.nr - b.teil.nr);
}

// The rules a part carries out: its own and those of what it holds.
export function traegt(t) {
  const r = new Set(t.regeln);
  for (const b of bloecke(t)) for (const k of b) for (const x of traegt(k)) r.add(x);
  return r;
}

// What a step by the rule regel lights: the parts that name it (an), the
// blocks that hold them (weg), each by its number, and the cases they
// stand in, as "nr:k" (k the case's index, the sonst case's k its count).
export function angewandt(baum, regel) {
  const an = new Set();
  const weg = new Set();
  const faelle = new Set();
  const gehe = (folge, pfad) => {
    for (const t of folge) {
      if (t.regeln.includes(regel)) {
        an.add(t.nr);
        for (const p of pfad) (typeof p === 'string' ? faelle : weg).add(p);
      }
      if (t.art === 'fallauswahl') {
        t.faelle.forEach((f, k) => gehe(f.rumpf, [...pfad, t.nr, `${t.nr}:${k}`]));
        gehe(t.sonst, [...pfad, t.nr, `${t.nr}:${t.faelle.length}`]);
      } else {
        for (const b of bloecke(t)) gehe(b, [...pfad, t.nr]);
      }
    }
  };
  gehe(baum, []);
  return { an, weg, faelle };
}

// The part with the name a lesson points at, or null.
export const benannt = (baum, name) => (alleTeile(baum).find((e) => e.teil.name === name) || {}).teil || null;

// The pseudocode: one line for each part, its blocks' lines indented under
// it, each block closed by its ende. A line is { tiefe, nr (the part it
// shows, or null), wie: 'teil' | 'fall' | 'sonst' | 'ende', worte: [text,
// or { schluessel }] }; a case's line has its key fall ("nr:k").
export function pseudocode(baum) {
  const zeilen = [];
  const z = (tiefe, nr, wie, ...worte) => zeilen.push({ tiefe, nr, wie, worte });
  const s = (schluessel) => ({ schluessel });
  const folge = (liste, tiefe) => liste.forEach((t) => teil(t, tiefe));
  function teil(t, tiefe) {
    if (t.art === 'anweisung') {
      z(tiefe, t.nr, 'teil', t.text);
    } else if (t.art === 'verzweigung') {
      z(tiefe, t.nr, 'teil', s('wenn'), ' ', t.text, ' ', s('dann'));
      folge(t.ja, tiefe + 1);
      if (t.nein.length > 0) {
        z(tiefe, null, 'sonst', s('sonst'));
        folge(t.nein, tiefe + 1);
      }
      z(tiefe, null, 'ende', s('ende wenn'));
    } else if (t.art === 'fallauswahl') {
      z(tiefe, t.nr, 'teil', s('falls'), ' ', t.text);
      t.faelle.forEach((f, k) => {
        zeilen.push({ tiefe: tiefe + 1, nr: null, wie: 'fall', fall: `${t.nr}:${k}`, worte: [f.text, ':'] });
        folge(f.rumpf, tiefe + 2);
      });
      if (t.sonst.length > 0) {
        zeilen.push({ tiefe: tiefe + 1, nr: null, wie: 'fall', fall: `${t.nr}:${t.faelle.length}`, worte: [s('sonst'), ':'] });
        folge(t.sonst, tiefe + 2);
      }
      z(tiefe, null, 'ende', s('ende falls'));
    } else if (t.art === 'schleife') {
      z(tiefe, t.nr, 'teil', s('solange'), ' ', t.text, ' ', s('wiederhole'));
      folge(t.rumpf, tiefe + 1);
      z(tiefe, null, 'ende', s('ende solange'));
    } else {
      z(tiefe, t.nr, 'teil', s('für jedes'), ' ', t.text, ' ', s('wiederhole'));
      folge(t.rumpf, tiefe + 1);
      z(tiefe, null, 'ende', s('ende für'));
    }
  }
  folge(baum, 0);
  return zeilen;
}

// A line's words as one text, the names put in by fuelle.
export const zeilenText = (zeile, fuelle) => zeile.worte.map((w) => (typeof w === 'string' ? fuelle(w) : w.schluessel)).join('');

// The parts a learner chooses among for "Welcher Teil des Algorithmus
// kommt jetzt?": those that name rules of their own, each as its line of
// pseudocode.
export function zurWahl(baum, fuelle) {
  const zeilen = pseudocode(baum);
  return alleTeile(baum).filter((e) => e.teil.regeln.length > 0)
    .map((e) => ({ nr: e.teil.nr, text: zeilenText(zeilen.find((l) => l.nr === e.teil.nr), fuelle), regeln: e.teil.regeln }));
}

// {name} in a text, by the names of the stacks and counters.
export const platzhalter = /\{([A-Za-z_]+)\}/g;
export const fuellen = (namen) => (text) => text.replace(platzhalter, (_, n) => namen[n]);

// What is wrong with the tree of a program's stage, in words: a part of
// another stage's rules, or (for the program) one that names none of its
// own, or a rule of the stage that no part names, a placeholder without a
// name, a name two parts share. ids: the program's rules of the stage,
// alle: those of every program that shares the tree; namen: the names
// the placeholders may take.
export function fehlerIn(baum, programm, ids, alle, namen) {
  const fehler = [];
  const namenGesehen = new Set();
  const pruefe = (folge) => {
    for (const t of folge) {
      for (const r of t.regeln) if (!alle.includes(r)) fehler.push(`»${t.text}« nennt ${r}, keine Regel dieser Stufe`);
      for (const [, n] of `${t.text}`.matchAll(platzhalter)) if (!namen.includes(n)) fehler.push(`»${t.text}« nennt {${n}}, das es nicht gibt`);
      if (t.name) {
        if (namenGesehen.has(t.name)) fehler.push(`zwei Teile heißen ${t.name}`);
        namenGesehen.add(t.name);
      }
      const fuer = !t.nur || t.nur === programm;
      if (fuer && t.art === 'anweisung' && !t.regeln.some((r) => ids.includes(r))) {
        fehler.push(`»${t.text}« nennt keine Regel von ${programm}`);
      }
      if (!fuer) continue;
      if (t.art === 'fallauswahl') {
        for (const f of t.faelle) if (!f.nur || f.nur === programm) pruefe(f.rumpf);
        pruefe(t.sonst);
      } else {
        for (const b of bloecke(t)) pruefe(b);
      }
    }
  };
  pruefe(baum);
  const getragen = new Set(fuerProgramm(baum, programm, ids).flatMap((t) => [...traegt(t)]));
  for (const r of ids) if (!getragen.has(r)) fehler.push(`die Regel ${r} trägt kein Teil`);
  return fehler;
}

// The names the placeholders stand for: the stacks and the counters.
export const namen = Object.freeze(['st', 'od', 'ot', 'op', 'ausdr', 's', 'arg', 'Ebene', 'wartend']);
