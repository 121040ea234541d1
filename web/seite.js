// The page: the choice of program, the line, the examples and the address
// (?programm=...&zeile=...&schritt=...&ansicht=alle), which always names the
// run shown, its step and the view, so that a run can be handed on as a
// link: to a step for a question, to the table for a handout.
'use strict';

(() => {
  let laufNr = 0;  // a later run wins over one still under way
  let gezeigt = null;  // { programm, zeile } of the run shown

  // The buttons below the line; the first example stands in the form when
  // the address names no run.
  const beispiele = [
    { programm: 'funkrech', zeile: '((2+3)*(sin(pi/2)))' },
    { programm: 'funkrech', zeile: '((2+3)*4)' },
    { programm: 'infrech', zeile: '(1/0)' },
    { programm: 'direktrech', zeile: '2*(3+4)-3!' },
    { programm: 'postrech', zeile: '' },
  ];

  // A program with an expression built in reads no line.
  function liestZeile(programm) {
    return !Programme.von(programm).eingebaut;
  }

  function gewaehlt() {
    return document.querySelector('input[name="programm"]:checked').value;
  }

  // A program that reads no line has the field show its built-in
  // expression, and the line typed for the others stays until they are
  // chosen again.
  let getippt = '';
  function passeAn() {
    const programm = Programme.von(gewaehlt());
    const eingebaut = programm.eingebaut;
    if (eingebaut && !$('zeile').disabled) getippt = $('zeile').value;
    if (!eingebaut && $('zeile').disabled) $('zeile').value = getippt;
    if (eingebaut) $('zeile').value = eingebaut;
    $('zeile').disabled = Boolean(eingebaut);
    $('zeile-hinweis').textContent = eingebaut
      ? `${programm.name} liest keine Eingabe: es wertet den eingebauten Ausdruck ${eingebaut} aus.`
      : `Höchstens ${Programme.laenge} Zeichen, wie die Konsole sie liest. Eingabe startet.`;
  }

  function waehle(programm) {
    document.querySelector(`input[name="programm"][value="${programm}"]`).checked = true;
    passeAn();
  }

  // The program and its line in the form, as if chosen and typed.
  function fuelle(programm, zeile) {
    waehle(programm);
    if (liestZeile(programm)) $('zeile').value = zeile;
  }

  // "+" stays a plus, as a teacher typing an address by hand means it.
  function ausAdresse(suche) {
    const werte = new Map();
    for (const teil of suche.replace(/^\?/, '').split('&')) {
      const gleich = teil.indexOf('=');
      if (gleich < 0) continue;
      try {
        werte.set(decodeURIComponent(teil.slice(0, gleich)), decodeURIComponent(teil.slice(gleich + 1)));
      } catch (e) {
        // A broken escape leaves that part out.
      }
    }
    return werte;
  }

  // Step 1 and the view of one step are what a bare link shows.
  function adresse(programm, zeile, schritt, alle) {
    let a = '?programm=' + programm;
    if (liestZeile(programm)) a += '&zeile=' + encodeURIComponent(zeile);
    if (schritt > 1) a += '&schritt=' + schritt;
    if (alle) a += '&ansicht=alle';
    return a;
  }

  // A new run gets an entry of the history of its own; a step or a change
  // of view only changes the address, or every step would be one.
  function folgeAdresse(neu) {
    if (!gezeigt) return;
    const ziel = adresse(gezeigt.programm, gezeigt.zeile, Schritte.aktuell(), Schritte.alleGezeigt());
    if (location.search === ziel) return;
    try {
      if (neu) history.pushState(null, '', ziel);
      else history.replaceState(null, '', ziel);
    } catch (e) {
      // Some browsers keep the address of a page from disk as it is.
    }
  }

  function zeigeDialog(teile) {
    $('dialog').replaceChildren(...teile.map((t) => element('span', { class: t.art }, t.text)));
  }

  const bedeutung = {
    0: 'normales Ende',
    1: 'Ein- oder Ausgabe gescheitert',
    2: 'unbekanntes Argument',
    3: 'Gleitkommafehler',
  };

  function statusText(r) {
    if (r.status === null) return 'Abgebrochen: ' + r.abbruch;
    return `Exit-Status ${r.status}` + (bedeutung[r.status] ? ` (${bedeutung[r.status]})` : '');
  }

  // The lines the program wrote after the line was read (one that reads
  // none: its last line).
  function ausgang(teile) {
    const echo = teile.findIndex((t) => t.art === 'echo');
    const danach = teile.slice(echo + 1).filter((t) => t.art !== 'echo');
    const zeilen = danach.map((t) => t.text).join('').split('\n').filter((z) => z !== '');
    return echo < 0 ? zeilen.slice(-1) : zeilen;
  }

  // A value only after a normal end: a fault may come after the evaluation
  // took its result off the stack, before the program wrote it.
  function ergebnisKarte(r, programm) {
    const wert = r.status === 0 ? Stapel.ergebnis(r.schritte) : null;
    let titel = 'Meldung von ' + programm;
    if (r.status === 3) titel = 'Gleitkommafehler';
    else if (r.status !== 0) titel = 'Abbruch';
    else if (wert !== null) titel = 'Ergebnis';
    return element('div', { class: wert !== null ? 'gut' : 'schlecht' },
      element('h3', {}, titel),
      wert !== null ? element('p', { class: 'wert' }, wert) : null,
      element('pre', {}, ausgang(r.dialog).join('\n')),
      element('p', { class: 'klein' }, statusText(r)));
  }

  // The program and its expression, at the head of the table and on paper.
  function titel(programm, zeile) {
    return element('span', {}, element('b', {}, programm), ' ',
      element('code', {}, Programme.von(programm).eingebaut || zeile));
  }

  // Runs the line and shows it from the step given (1 by default).
  async function rechne(programm, zeile, neueAdresse, start = 1) {
    const nr = ++laufNr;
    document.body.classList.add('laeuft');
    let r;
    try {
      r = await Lauf.starte(programm, zeile);
    } catch (e) {
      r = { dialog: [], schritte: [], status: null, abbruch: String(e.message || e) };
    }
    if (nr !== laufNr) return;
    document.body.classList.remove('laeuft');
    zeigeDialog(r.dialog);
    $('status').textContent = statusText(r);
    $('status').className = 'status ' + (r.status === 0 ? 'gut' : 'schlecht');
    $('dialog-bereich').hidden = false;
    $('schritte-bereich').hidden = false;
    Schritte.setze(r.schritte, ergebnisKarte(r, programm), { programm, titel: titel(programm, zeile) }, start);
    gezeigt = { programm, zeile };
    folgeAdresse(neueAdresse);
    document.body.dataset.fertig = String(nr);
  }

  // Shows the run that the address names, if it names one.
  function ausDerAdresse(neueAdresse) {
    const werte = ausAdresse(location.search);
    const programm = werte.get('programm');
    if (!Programme.von(programm)) return false;
    // One line, as typed at the console: up to its end, no longer than the
    // console reads.
    const zeile = liestZeile(programm) ?
      (werte.get('zeile') || '').split('\n')[0].slice(0, Programme.laenge) : '';
    // A step that is no whole number is left out: the run opens at its
    // first step. Any other is taken into the run.
    const schritt = /^[+-]?[0-9]+$/.test(werte.get('schritt') || '') ? Number(werte.get('schritt')) : 1;
    Schritte.zeigeAlle(werte.get('ansicht') === 'alle');
    fuelle(programm, zeile);
    rechne(programm, zeile, neueAdresse, schritt);
    return true;
  }

  // The choice of program, the field's limit and the examples.
  function baue() {
    const start = beispiele[0].programm;
    document.querySelector('#eingabe .programme').append(...Programme.liste.map((p) =>
      element('label', {},
        element('input', { type: 'radio', name: 'programm', value: p.name, checked: p.name === start }),
        ' ', element('b', {}, p.name), ' ',
        element('span', {}, p.eingebaut ? `${p.text} ${p.eingebaut}` : p.text))));
    $('zeile').maxLength = Programme.laenge;
    document.querySelector('#eingabe .beispiele').append(...beispiele.map((b) => {
      const knopf = element('button', { type: 'button' }, b.zeile ? `${b.programm} ${b.zeile}` : b.programm);
      knopf.addEventListener('click', () => {
        fuelle(b.programm, b.zeile);
        rechne(b.programm, b.zeile, true);
      });
      return knopf;
    }));
  }

  function einrichten() {
    baue();
    Schritte.einrichten(() => folgeAdresse(false));
    for (const r of document.querySelectorAll('input[name="programm"]')) {
      r.addEventListener('change', passeAn);
    }
    $('eingabe').addEventListener('submit', (e) => {
      e.preventDefault();
      const programm = gewaehlt();
      rechne(programm, liestZeile(programm) ? $('zeile').value : '', true);
    });
    window.addEventListener('popstate', () => ausDerAdresse(false));
    if (!ausDerAdresse(false)) fuelle(beispiele[0].programm, beispiele[0].zeile);
  }

  einrichten();
})();
