// The page: the choice of program, the line, the examples and the address
// (?programm=...&zeile=...), which always names the run shown, so that a
// run can be handed on as a link.
'use strict';

(() => {
  const programme = ['postrech', 'infrech', 'funkrech', 'direktrech'];
  const laenge = 99;  // what the console reads of a line
  let laufNr = 0;     // a later run wins over one still under way

  function gewaehlt() {
    return document.querySelector('input[name="programm"]:checked').value;
  }

  // postrech reads no line: the field shows its built-in expression and
  // keeps the line typed for the others until they are chosen again.
  const eingebaut = '598+46**7+*';
  let getippt = '';
  function passeAn() {
    const post = gewaehlt() === 'postrech';
    if (post && !$('zeile').disabled) getippt = $('zeile').value;
    if (!post && $('zeile').disabled) $('zeile').value = getippt;
    if (post) $('zeile').value = eingebaut;
    $('zeile').disabled = post;
    $('zeile-hinweis').textContent = post
      ? 'postrech liest keine Eingabe: es wertet den eingebauten Ausdruck 598+46**7+* aus.'
      : 'Höchstens 99 Zeichen, wie die Konsole sie liest. Eingabe startet.';
  }

  function waehle(programm) {
    document.querySelector(`input[name="programm"][value="${programm}"]`).checked = true;
    passeAn();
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

  function adresse(programm, zeile) {
    let a = '?programm=' + programm;
    if (programm !== 'postrech') a += '&zeile=' + encodeURIComponent(zeile);
    return a;
  }

  function folgeAdresse(programm, zeile, neu) {
    const ziel = adresse(programm, zeile);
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

  // What the program wrote after the line was read (postrech: its last
  // line), and the value of its result line if it has one.
  function ausgang(teile) {
    const echo = teile.findIndex((t) => t.art === 'echo');
    const danach = teile.slice(echo + 1).filter((t) => t.art !== 'echo');
    let zeilen = danach.map((t) => t.text).join('').split('\n').filter((z) => z !== '');
    if (echo < 0) zeilen = zeilen.slice(-1);
    let wert = '';
    for (const z of zeilen) {
      const m = /^Ergebnis der Berechnung[^:]*:(.+)$/.exec(z);
      if (m) wert = m[1];
    }
    return { zeilen, wert };
  }

  function ergebnisKarte(r, programm) {
    const { zeilen, wert } = ausgang(r.dialog);
    const gut = r.status === 0 && wert !== '';
    let titel = 'Meldung von ' + programm;
    if (r.status === 3) titel = 'Gleitkommafehler';
    else if (r.status !== 0) titel = 'Abbruch';
    else if (wert) titel = 'Ergebnis';
    return element('div', { class: gut ? 'gut' : 'schlecht' },
      element('h3', {}, titel),
      gut ? element('p', { class: 'wert' }, wert) : null,
      element('pre', {}, zeilen.join('\n')),
      element('p', { class: 'klein' }, statusText(r)));
  }

  async function rechne(programm, zeile, neueAdresse) {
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
    Schritte.setze(r.schritte, ergebnisKarte(r, programm));
    folgeAdresse(programm, zeile, neueAdresse);
    document.body.dataset.fertig = String(nr);
  }

  // Shows the run that the address names, if it names one.
  function ausDerAdresse(neueAdresse) {
    const werte = ausAdresse(location.search);
    const programm = werte.get('programm');
    if (!programme.includes(programm)) return false;
    waehle(programm);
    // One line, as typed at the console: up to its end, at most 99 characters.
    const zeile = programm === 'postrech' ? '' :
      (werte.get('zeile') || '').split('\n')[0].slice(0, laenge);
    if (programm !== 'postrech') $('zeile').value = zeile;
    rechne(programm, zeile, neueAdresse);
    return true;
  }

  function einrichten() {
    Schritte.einrichten();
    for (const r of document.querySelectorAll('input[name="programm"]')) {
      r.addEventListener('change', passeAn);
    }
    $('eingabe').addEventListener('submit', (e) => {
      e.preventDefault();
      const programm = gewaehlt();
      rechne(programm, programm === 'postrech' ? '' : $('zeile').value, true);
    });
    for (const b of document.querySelectorAll('.beispiele button')) {
      b.addEventListener('click', () => {
        waehle(b.dataset.programm);
        if (b.dataset.programm !== 'postrech') $('zeile').value = b.dataset.zeile;
        rechne(b.dataset.programm, b.dataset.zeile, true);
      });
    }
    window.addEventListener('popstate', () => ausDerAdresse(false));
    if (!ausDerAdresse(false)) {
      waehle(gewaehlt());
      $('zeile').value = '((2+3)*(sin(pi/2)))';
    }
  }

  einrichten();
})();
