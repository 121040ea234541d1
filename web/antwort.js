// What a run answers: its dialogue as a terminal shows it, its exit status,
// its result, and the program with its expression as a title. The view of
// one program and the two side by side show them alike.
'use strict';

const Antwort = (() => {
  const bedeutung = {
    0: 'normales Ende',
    1: 'Ein- oder Ausgabe gescheitert',
    2: 'unbekanntes Argument',
    3: 'Gleitkommafehler',
  };

  // The pieces of the dialogue, the typed line ('echo') apart, and what
  // came after it marked, which "Selbst rechnen" keeps covered until the
  // run is answered through: it holds the postfix form and the result. A
  // program that reads no line has all of it after.
  function dialog(teile) {
    let danach = !teile.some((t) => t.art === 'echo');
    return teile.map((t) => {
      const e = element('span', { class: danach ? t.art + ' danach' : t.art }, t.text);
      if (t.art === 'echo') danach = true;
      return e;
    });
  }

  function status(r) {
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
  function wert(r) {
    return r.status === 0 ? Stapel.ergebnis(r.schritte) : null;
  }

  function karte(r, programm) {
    const w = wert(r);
    let titel = 'Meldung von ' + programm;
    if (r.status === 3) titel = 'Gleitkommafehler';
    else if (r.status !== 0) titel = 'Abbruch';
    else if (w !== null) titel = 'Ergebnis';
    return element('div', { class: w !== null ? 'gut' : 'schlecht' },
      element('h3', {}, titel),
      w !== null ? element('p', { class: 'wert' }, w) : null,
      element('pre', {}, ausgang(r.dialog).join('\n')),
      element('p', { class: 'klein' }, status(r)));
  }

  // The answer in a few words: the result, or the program's message, or
  // how the run ended.
  function kurz(r) {
    const w = wert(r);
    if (w !== null) return w;
    if (r.status !== 0) return status(r);
    return ausgang(r.dialog).join(' ') || status(r);
  }

  // The program and its expression, at the head of a table, of one of two
  // runs side by side, and on paper.
  function titel(programm, zeile) {
    return element('span', {}, element('b', {}, programm), ' ',
      element('code', {}, Programme.von(programm).eingebaut || zeile));
  }

  return { dialog, status, karte, wert, kurz, titel };
})();
