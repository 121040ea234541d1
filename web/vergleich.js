// Two programs on one line, side by side, each with its own dialogue and
// its own steps. One set of controls moves both, part by part of the work:
// the checks next to the checks, infrech's or funkrech's conversion into
// postfix next to direktrech's preparation and parse, each evaluation next
// to the other. A run with fewer steps in a part waits at its last one until
// the other has caught up, so that both always stand in the same part.
// Under them what the two cost: the steps of each part, the deepest each
// stack got, and each one's result.
'use strict';

const Vergleich = (() => {
  let laeufe = [];  // [{ programm, zeile, r }], left and right
  let takte = [];   // per tick: { phase, stellen: step index per run (-1: none yet), eigen: whether it moved }
  let takt = 0;
  let seiten = [];  // the two panes' parts
  let gemeldet = () => {};

  // A run's step indices by part of the work. A stage of no known part
  // counts to the part before it, and no step goes back to an earlier part.
  function nachTeilen(schritte) {
    const teile = Programme.phasen.map(() => []);
    let p = 0;
    schritte.forEach((s, i) => {
      p = Math.max(p, Programme.phase(s.stufe));
      teile[p].push(i);
    });
    return teile;
  }

  // One tick for each step of the run with more steps in a part; the other
  // stays where it was.
  function zeitplan(listen) {
    const teile = listen.map(nachTeilen);
    const zuletzt = listen.map(() => -1);
    const plan = [];
    Programme.phasen.forEach((_, p) => {
      const n = Math.max(...teile.map((t) => t[p].length));
      for (let k = 0; k < n; k++) {
        const eigen = teile.map((t) => k < t[p].length);
        const stellen = teile.map((t, j) => (eigen[j] ? t[p][k] : zuletzt[j]));
        stellen.forEach((s, j) => { zuletzt[j] = s; });
        plan.push({ phase: p, stellen, eigen });
      }
    });
    return plan;
  }

  // The deepest each stack got in a run, in the order the run shows them.
  function tiefen(schritte) {
    const tiefe = new Map();
    for (const s of schritte) {
      for (const st of s.stapel) tiefe.set(st.name, Math.max(tiefe.get(st.name) || 0, st.eintraege.length));
    }
    return [...tiefe];
  }

  // Counts per part and in all, the deepest stacks, the results: one row
  // each, a column for each run.
  function zusammenfassung() {
    const teile = laeufe.map((l) => nachTeilen(l.r.schritte));
    const zahl = (n) => (n === 1 ? '1 Schritt' : n + ' Schritte');
    const zeile = (kopf, zelle) => element('tr', {}, element('th', { scope: 'row' }, kopf), ...laeufe.map(zelle));
    const tiefe = (l) => {
      const liste = tiefen(l.r.schritte);
      if (liste.length === 0) return ['kein Stapel benutzt'];
      return liste.flatMap(([name, n], i) => [i > 0 ? ', ' : null, element('code', {}, name), ' ' + n]);
    };
    const tabelle = element('table', { class: 'summe' },
      element('thead', {}, element('tr', {}, element('td', {}),
        ...laeufe.map((l) => element('th', { scope: 'col' }, element('code', {}, l.programm))))),
      element('tbody', {},
        ...Programme.phasen.map((p, k) => zeile(p.name, (l, j) => element('td', {}, zahl(teile[j][k].length)))),
        zeile('zusammen', (l) => element('td', {}, zahl(l.r.schritte.length))),
        zeile('tiefster Stand je Stapel', (l) => element('td', {}, ...tiefe(l))),
        zeile('Ergebnis', (l) => element('td', { class: Antwort.wert(l.r) !== null && 'wert' }, Antwort.kurz(l.r)))));
    // Open, except in the compact view, which keeps to the two runs.
    return element('details', { class: 'vergleich-summe', open: !document.body.classList.contains('kompakt') },
      element('summary', {}, 'Im Vergleich'), tabelle);
  }

  // A pane: the program and its line, its dialogue and exit status, then
  // what changes with each tick: where it stands, its step, its result.
  function baueSeite(lauf, j) {
    const id = `paar-${j}-titel`;
    const seite = {
      stand: element('p', { class: 'nummer-seite' }),
      schritt: element('div', { class: 'schritt' }),
      ergebnis: element('div', { class: 'ergebnis' }, Antwort.karte(lauf.r, lauf.programm)),
    };
    seite.wurzel = element('article', { class: 'seite', 'aria-labelledby': id },
      element('h3', { id }, Antwort.titel(lauf.programm, lauf.zeile)),
      element('pre', { class: 'terminal', tabindex: '0', role: 'region', 'aria-label': 'Ausgabe von ' + lauf.programm },
        ...Antwort.dialog(lauf.r.dialog)),
      element('p', { class: 'status ' + (lauf.r.status === 0 ? 'gut' : 'schlecht') }, Antwort.status(lauf.r)),
      seite.stand, seite.schritt, seite.ergebnis);
    return seite;
  }

  // One pane at the tick shown: its step, or why it shows none or waits.
  function zeigeSeite(j) {
    const { programm, r } = laeufe[j];
    const t = takte[takt];
    const i = t.stellen[j];
    const m = r.schritte.length;
    const teil = Programme.phasen[t.phase].name;
    const s = seiten[j];
    let stand = i < 0 ? 'Noch kein Schritt' : `Schritt ${i + 1} von ${m}`;
    if (!t.eigen[j]) {
      if (i >= 0 && i === m - 1) stand += ` · ${programm} ist fertig`;
      else if (i >= 0 && Programme.phase(r.schritte[i].stufe) === t.phase) stand += ` · wartet auf ${laeufe[1 - j].programm}`;
      else stand += ` · in der ${teil} nichts zu tun`;
    }
    s.stand.textContent = stand;
    s.schritt.classList.toggle('wartet', i >= 0 && !t.eigen[j]);
    s.schritt.replaceChildren(...(i < 0 ? [] : Schritte.bild(r.schritte, i, programm)));
    s.ergebnis.hidden = i !== m - 1;
    return `${programm}: ` + (i < 0 || !t.eigen[j] ? stand : r.schritte[i].vorgang);
  }

  function zeige() {
    const wurzel = $('vergleich-bereich');
    const n = takte.length;
    const teil = n > 0 ? Programme.phasen[takte[takt].phase].name : '';
    const text = n === 0 ? 'Keine Schritte' : `Takt ${takt + 1} von ${n} · ${teil}`;
    Steuerung.zeige(wurzel, { index: takt, anzahl: n, text });
    for (const b of wurzel.querySelectorAll('.teile button')) {
      b.setAttribute('aria-pressed', String(b.textContent === teil));
    }
    if (n === 0) return;
    const gesagt = laeufe.map((_, j) => zeigeSeite(j));
    $('paar-ansage').textContent = `${text}. ${gesagt.join('. ')}`;
  }

  function gehe(i) {
    if (takte.length === 0) return;
    const neu = Math.max(0, Math.min(takte.length - 1, i));
    if (neu === takt) return;
    takt = neu;
    zeige();
    gemeldet();
  }

  // The buttons that jump to the first tick of each part of the work.
  function teilKnoepfe() {
    return Programme.phasen.map((p, k) => {
      const erster = takte.findIndex((t) => t.phase === k);
      const b = element('button', { type: 'button', disabled: erster < 0 }, p.name);
      b.addEventListener('click', () => gehe(erster));
      return b;
    });
  }

  // Two runs, [{ programm, zeile, r }], shown from the tick given (1-based,
  // clamped).
  function setze(neue, start = 1) {
    laeufe = neue;
    takte = zeitplan(laeufe.map((l) => l.r.schritte));
    takt = Math.max(0, Math.min(takte.length - 1, start - 1));
    seiten = laeufe.map(baueSeite);
    $('paar').replaceChildren(...seiten.map((s) => s.wurzel));
    $('paar-teile').replaceChildren(...teilKnoepfe());
    $('paar-summe').replaceChildren(zusammenfassung());
    zeige();
  }

  function einrichten(beiWechsel) {
    gemeldet = beiWechsel;
    Steuerung.verbinde($('vergleich-bereich'), {
      gehe,
      index: () => takt,
      anzahl: () => takte.length,
      aktiv: () => !$('vergleich-bereich').hidden,
    });
  }

  return { einrichten, setze, gehe, zeitplan, aktuell: () => takt + 1 };
})();
