// The questions of "Selbst rechnen": before a step is shown, the learner
// predicts it. Each question is made from the rows alone, so that it works
// for every program and line: what the step will do to the stacks (put
// something on one, take something off, move it from one to another,
// compute, open or close a bracket level, or nothing), or what will then
// lie on top of a stack, chosen among the entries that could, or typed as a
// number where the step computes one. A row that shows no stack and no
// counter has nothing to predict and gets no question.
'use strict';

const Fragen = (() => {
  // What a step does, in the order the choices are offered. A key names
  // the stacks too: "ablegen:op", "entnehmen:st", "umlegen:op:ausdr".
  const handlungen = {
    oeffnen: () => 'Klammerebene öffnen',
    ablegen: (a) => `auf ${a} ablegen`,
    umlegen: (a, b) => `von ${a} nach ${b} umlegen`,
    rechnen: () => 'rechnen (Operator anwenden)',
    entnehmen: (a) => `von ${a} entnehmen`,
    schliessen: () => 'Klammerebene schließen',
    nichts: () => 'nichts ändert sich',
  };
  const reihenfolge = Object.keys(handlungen);

  function benenne(schluessel) {
    const [art, ...stapel] = schluessel.split(':');
    return handlungen[art](...stapel);
  }

  // The token a row reads, or null.
  function token(schritt) {
    const t = (Lesestelle.teile(schritt.eingabe) || []).find((s) => s.art === 'token');
    return t ? t.text : null;
  }

  // An operator or a function: no value, no number in the brackets of the
  // postfix text, no bracket.
  function istOperator(text) {
    return text !== null && !Stapel.istWert(text) && !/^[[()]/.test(text);
  }

  const oben = (liste) => liste[liste.length - 1];
  const hatWertOben = (a) => a.nachher.length > 0 && Stapel.istWert(oben(a.nachher));

  // What each stack of the step did against what it held before, and how
  // the bracket level moved; stapel and zaehler hold the last known state.
  function befund(schritt, stapel, zaehler) {
    const aenderungen = schritt.stapel.map((st) => {
      const vorher = stapel.get(st.name) || [];
      const { gleich, entnommen } = Stapel.vergleiche(vorher, st.eintraege);
      return { name: st.name, vorher, nachher: st.eintraege, neu: st.eintraege.slice(gleich), weg: entnommen };
    });
    const ebene = schritt.zaehler.find((z) => z.name === Programme.ebene);
    return {
      schritt,
      aenderungen,
      ebene: ebene ? { alt: zaehler.get(Programme.ebene) ?? 0, neu: ebene.wert } : null,
    };
  }

  // The key of what the step did. A result may look like an operand (0 * 5
  // leaves 0, 1! leaves 1): an operator read or used up says that the step
  // computed all the same.
  function handlung(b) {
    if (b.ebene && b.ebene.neu !== b.ebene.alt) return b.ebene.neu > b.ebene.alt ? 'oeffnen' : 'schliessen';
    const dazu = b.aenderungen.filter((a) => a.neu.length > 0);
    const weg = b.aenderungen.filter((a) => a.weg.length > 0);
    if (dazu.some((a) => weg.includes(a))) return 'rechnen';
    if (dazu.length > 0 && weg.length > 0) {
      for (const von of weg) {
        const nach = dazu.find((d) => d.neu.some((e) => von.weg.includes(e)));
        if (nach) return `umlegen:${von.name}:${nach.name}`;
      }
      return 'rechnen';
    }
    if (dazu.length > 0) return 'ablegen:' + dazu[0].name;
    const liestOperator = istOperator(token(b.schritt));
    if (weg.length > 0) {
      const operatorWeg = weg.some((a) => a.weg.some((e) => !Stapel.istWert(e)));
      return liestOperator || operatorWeg ? 'rechnen' : 'entnehmen:' + weg[0].name;
    }
    const nurWerte = b.aenderungen.length > 0 && b.aenderungen.every((a) => a.nachher.every(Stapel.istWert));
    return liestOperator && nurWerte ? 'rechnen' : 'nichts';
  }

  // A long list of entries cut short for one line.
  function kurz(liste) {
    return liste.length > 6 ? [...liste.slice(0, 3), '…', ...liste.slice(-2)].join(' ') : liste.join(' ');
  }

  // Why the answer is what it is, in one line: the program's own words for
  // the step, and what it did to each stack.
  function erklaere(b) {
    const teile = [];
    if (b.ebene && b.ebene.neu !== b.ebene.alt) teile.push(`${Programme.ebene} ${b.ebene.alt} → ${b.ebene.neu}`);
    for (const a of b.aenderungen) {
      if (a.weg.length > 0 && a.neu.length > 0) teile.push(`${a.name}: ${kurz(a.weg)} weg, ${kurz(a.neu)} neu`);
      else if (a.neu.length > 0) teile.push(`${kurz(a.neu)} neu auf ${a.name}`);
      else if (a.weg.length > 0) teile.push(`${kurz(a.weg)} weg von ${a.name}`);
    }
    if (teile.length === 0) teile.push('kein Stapel ändert sich');
    return `»${b.schritt.vorgang}«: ${teile.join(', ')}.`;
  }

  // The entries that could come to lie on top of the stack ziel, the right
  // one among them: the far end of what comes (a reversed order is the
  // question), what lies on the other stacks, what lay on top, the token
  // read. At most six, in an order that gives nothing away.
  function kandidaten(b, ziel) {
    const richtig = oben(ziel.nachher);
    const andere = [
      ziel.neu[0],
      ...b.aenderungen.filter((a) => a !== ziel).flatMap((a) => [...a.vorher].reverse()),
      oben(ziel.vorher),
      token(b.schritt),
      ...[...ziel.neu].reverse(),
    ].filter((e) => typeof e === 'string' && e !== richtig);
    const auswahl = [richtig, ...new Set(andere)].slice(0, 6);
    return auswahl.sort((x, y) => x.localeCompare(y, 'de', { numeric: true }));
  }

  // The question for a step, or null. A computed value is typed; where an
  // entry moves or several come at once, its top is chosen; otherwise what
  // the step does, among what steps of its part of the work do in this run.
  function stelle(b, angebot) {
    const h = handlung(b);
    const warum = erklaere(b);
    if (h === 'rechnen') {
      const ziel = b.aenderungen.find((a) => (a.neu.length > 0 || a.weg.length > 0) && hatWertOben(a)) ||
        b.aenderungen.find((a) => hatWertOben(a));
      if (ziel) return { art: 'zahl', stapel: ziel.name, richtig: oben(ziel.nachher), handlung: h, warum };
    }
    const mehrere = b.aenderungen.find((a) => a.neu.length > 1 && a.weg.length === 0);
    const ziel = mehrere || (h.startsWith('umlegen:') && b.aenderungen.find((a) => a.name === h.split(':')[2]));
    if (ziel) {
      return { art: 'oben', stapel: ziel.name, richtig: oben(ziel.nachher), optionen: kandidaten(b, ziel), handlung: h, warum };
    }
    return { art: 'handlung', richtig: h, optionen: angebot, handlung: h, warum };
  }

  // The questions of a run, one per step (null where there is none), in one
  // pass over its rows.
  function fuerLauf(schritte) {
    const stapel = new Map();
    const zaehler = new Map();
    const befunde = schritte.map((s) => {
      const b = befund(s, stapel, zaehler);
      for (const st of s.stapel) stapel.set(st.name, st.eintraege);
      for (const z of s.zaehler) zaehler.set(z.name, z.wert);
      return b;
    });
    // The choices of what a step does: what the steps of its part of the
    // work do in this run (direktrech computes in stages of their own, amid
    // its evaluation), and one more where that is all.
    const teil = (b) => Programme.phase(b.schritt.stufe);
    const jeTeil = new Map();
    for (const b of befunde) {
      if (!jeTeil.has(teil(b))) jeTeil.set(teil(b), new Set());
      jeTeil.get(teil(b)).add(handlung(b));
    }
    const angebot = (b) => {
      const keys = [...jeTeil.get(teil(b))];
      if (keys.length < 2 && !keys.includes('nichts')) keys.push('nichts');
      if (keys.length < 2) keys.push(b.schritt.stapel.length > 0 ? 'ablegen:' + b.schritt.stapel[0].name : 'rechnen');
      const rang = (k) => reihenfolge.indexOf(k.split(':')[0]);
      return keys.sort((x, y) => rang(x) - rang(y));
    };
    return befunde.map((b) => (b.schritt.stapel.length === 0 && b.schritt.zaehler.length === 0 ? null :
      stelle(b, angebot(b))));
  }

  // A typed number is right if it is the entry as written, or the entry
  // rounded to the places typed, with two places at least where the entry
  // has them: 0.67 for 0.666667, not 1; 20 or 20.0 for 20, not 20.4. A
  // comma counts as the point.
  function passtZahl(getippt, eintrag) {
    const t = String(getippt).trim().replace(',', '.');
    if (t.toLowerCase() === eintrag.toLowerCase()) return true;
    const zahl = /^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)(e[+-]?[0-9]+)?$/i;
    if (!zahl.test(t) || !zahl.test(eintrag)) return false;
    const x = Number(t);
    const w = Number(eintrag);
    if (/e/i.test(t + eintrag)) return Math.abs(x - w) <= 1e-6 * Math.abs(w);
    const stellen = (s) => (s.split('.')[1] || '').length;
    if (stellen(t) < Math.min(stellen(eintrag), 2)) return false;
    return Math.abs(x - w) < 0.5 * 10 ** -stellen(t) * (1 + 1e-9);
  }

  function pruefe(frage, antwort) {
    return frage.art === 'zahl' ? passtZahl(antwort, frage.richtig) : antwort === frage.richtig;
  }

  return { fuerLauf, pruefe, benenne, passtZahl };
})();
