// The steps of one run, one at a time: "Schritt n von m", the stage and what
// happened, where the step reads, the stacks, and at the last step the
// result. The buttons, the slider and the keys ← → (Home, End) move through
// them. Or all at once: the table of every step, which is also what goes on
// paper.
'use strict';

const Schritte = (() => {
  let schritte = [];
  let index = 0;
  let programm = '';
  let titel = null;     // the program and its expression, for the table
  let alle = false;     // the table shown instead of one step
  let tabelle = null;   // built when first wanted: most runs are never seen whole
  let gemeldet = () => {};

  function kopfzeile(s) {
    return element('p', { class: 'vorgang' },
      element('span', { class: 'stufe' },
        element('code', {}, s.stufe),
        Programme.stufen[s.stufe] ? ' · ' + Programme.stufen[s.stufe] : null),
      element('span', { class: 'was' }, s.vorgang));
  }

  function baueTabelle() {
    if (tabelle || schritte.length === 0) return;
    tabelle = Tabelle.zeichne(schritte, programm, titel);
    $('alle').replaceChildren(tabelle);
    markiereZeile();
  }

  // The row of the step that one-at-a-time shows, to find one's place.
  function markiereZeile() {
    if (!tabelle) return;
    const alt = tabelle.querySelector('tr.aktuell');
    if (alt) {
      alt.classList.remove('aktuell');
      alt.removeAttribute('aria-current');
    }
    const zeile = tabelle.tBodies[0].rows[index];
    if (zeile) {
      zeile.classList.add('aktuell');
      zeile.setAttribute('aria-current', 'step');
    }
  }

  function zeige() {
    const m = schritte.length;
    const nummer = m === 0 ? 'Keine Schritte' : `Schritt ${index + 1} von ${m}`;
    $('nummer').textContent = nummer;
    $('erster').disabled = $('zurueck').disabled = index <= 0;
    $('weiter').disabled = $('letzter').disabled = index >= m - 1;
    $('regler').max = String(Math.max(m, 1));
    $('regler').value = String(index + 1);
    $('regler').disabled = m <= 1;
    $('regler').setAttribute('aria-valuetext', nummer);
    const feld = $('schritt');
    feld.replaceChildren();
    if (m > 0) {
      const s = schritte[index];
      const stelle = Lesestelle.zeichne(s, programm);
      feld.append(kopfzeile(s), ...(stelle ? [stelle] : []),
        Stapel.zeichne(schritte, index, Lesestelle.rest(s)));
    }
    $('ergebnis').hidden = !alle && index < m - 1;
    markiereZeile();
    // Read out by a screen reader: where we are and what happened.
    $('ansage').textContent = m === 0 || alle ? '' :
      `Schritt ${index + 1} von ${m}: ${schritte[index].vorgang}` +
      (index === m - 1 ? '. ' + $('ergebnis').textContent : '');
  }

  function gehe(i) {
    if (schritte.length === 0) return;
    index = Math.max(0, Math.min(schritte.length - 1, i));
    zeige();
    gemeldet();
  }

  function zeigeAlle(an) {
    alle = an;
    $('ansicht').setAttribute('aria-pressed', String(an));
    $('einzeln').hidden = an;
    $('alle').hidden = !an;
    if (an) baueTabelle();
    zeige();
  }

  // A new run's steps, shown from the step given (1-based, clamped). lauf
  // names the program and holds the title of the table.
  function setze(neue, ergebnis, lauf, start = 1) {
    schritte = neue;
    programm = lauf.programm;
    titel = lauf.titel;
    tabelle = null;
    $('alle').replaceChildren();
    $('ergebnis').replaceChildren(ergebnis);
    // The marks of the text are explained only where a run shows them.
    const liest = schritte.some((s) => Lesestelle.teile(s.eingabe));
    for (const e of document.querySelectorAll('.legende .zum-text')) e.hidden = !liest;
    index = Math.max(0, Math.min(schritte.length - 1, start - 1));
    if (alle) baueTabelle();
    zeige();
  }

  // The keys move the steps, except in a field that needs them itself (the
  // line's cursor, the choice of program, the slider) and in the table,
  // where they scroll.
  function taste(e) {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || $('schritte-bereich').hidden || alle) return;
    if (e.target instanceof HTMLInputElement) return;
    const ziel = { ArrowLeft: index - 1, ArrowRight: index + 1, Home: 0, End: schritte.length - 1 };
    if (!(e.key in ziel)) return;
    e.preventDefault();
    gehe(ziel[e.key]);
  }

  // beiWechsel is called after each step or change of view that the reader
  // made, not after a new run.
  function einrichten(beiWechsel) {
    gemeldet = beiWechsel;
    $('erster').addEventListener('click', () => gehe(0));
    $('zurueck').addEventListener('click', () => gehe(index - 1));
    $('weiter').addEventListener('click', () => gehe(index + 1));
    $('letzter').addEventListener('click', () => gehe(schritte.length - 1));
    $('regler').addEventListener('input', () => gehe(Number($('regler').value) - 1));
    $('ansicht').addEventListener('click', () => {
      zeigeAlle(!alle);
      gemeldet();
    });
    document.addEventListener('keydown', taste);
    // Paper always gets the table, also when one step is shown.
    window.addEventListener('beforeprint', baueTabelle);
  }

  return {
    einrichten,
    setze,
    gehe,
    zeigeAlle,
    aktuell: () => index + 1,
    alleGezeigt: () => alle,
  };
})();
