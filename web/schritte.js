// The steps of one run, one at a time: "Schritt n von m", the stage and what
// happened, where the step reads, the stacks, and at the last step the
// result. The buttons, the slider and the keys ← → (Home, End) move through
// them. Or all at once: the table of every step, which is also what goes on
// paper. Or "Selbst rechnen" (raten.js): a question before each step.
'use strict';

const Schritte = (() => {
  let schritte = [];
  let index = 0;
  let programm = '';
  let titel = null;     // the program and its expression, for the table
  let alle = false;     // the table shown instead of one step
  let tabelle = null;   // built when first wanted: most runs are never seen whole
  let gemeldet = () => {};

  function kopfzeile(s, was = s.vorgang) {
    return element('p', { class: 'vorgang' },
      element('span', { class: 'stufe' },
        element('code', {}, s.stufe),
        Programme.stufen[s.stufe] ? ' · ' + Programme.stufen[s.stufe] : null),
      element('span', { class: 'was' }, was));
  }

  // Step i as a picture: what happened, where it reads, the stacks. The
  // view of two runs side by side draws its steps with it too.
  function bild(liste, i, prog) {
    const s = liste[i];
    return [kopfzeile(s), Lesestelle.zeichne(s, prog), Stapel.zeichne(liste, i, Lesestelle.rest(s))]
      .filter(Boolean);
  }

  // Before step i is shown: where it will read, its question, and the
  // stacks as they stand; what it does stays to be guessed.
  function frageBild(i) {
    const s = schritte[i];
    return [kopfzeile(s, '?'), Lesestelle.zeichne(s, programm),
      Raten.zeichneFrage(i, beantwortet),
      element('p', { class: 'vorher-titel' }, 'Die Stapel vor diesem Schritt:'),
      Stapel.zeichneVorher(schritte, i)].filter(Boolean);
  }

  // At the end of a run asked step by step: the tally and a fresh start.
  function bilanz() {
    const neu = element('button', { type: 'button', class: 'nochmal' }, 'Noch einmal von vorn');
    neu.addEventListener('click', () => {
      raten(true, 0);
      fokus();
    });
    return element('p', { class: 'bilanz' }, element('b', {}, 'Geschafft: ' + Raten.stand() + '.'), ' ', neu);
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

  // The last step that may be shown: in "Selbst rechnen" none after the
  // question still open.
  const grenze = () => Math.min(schritte.length - 1, Raten.grenze());

  // What a screen reader hears after each move: where we are and what
  // happened, or the question, or the verdict on the answer just given.
  function ansage(frage) {
    const m = schritte.length;
    if (m === 0 || alle) return '';
    const wo = `Schritt ${index + 1} von ${m}: `;
    if (frage) return wo + frage.textContent;
    const urteil = Raten.urteil(index);
    const was = urteil ? urteil.textContent + ' ' + Raten.stand() + '.' : schritte[index].vorgang;
    return wo + was + (index === m - 1 ? '. ' + $('ergebnis').textContent : '');
  }

  function zeige() {
    const m = schritte.length;
    const nummer = m === 0 ? 'Keine Schritte' : `Schritt ${index + 1} von ${m}`;
    Steuerung.zeige($('einzeln'), { index, anzahl: m, grenze: grenze(), text: nummer });
    $('stand').hidden = !Raten.istAn();
    $('dialog-bereich').classList.toggle('verdeckt', Raten.istAn() && !Raten.fertig());
    $('stand').textContent = 'Selbst rechnen: ' + Raten.stand();
    const fragt = m > 0 && Raten.offen(index);
    const feld = $('schritt');
    feld.replaceChildren();
    if (fragt) feld.append(...frageBild(index));
    else if (m > 0) feld.append(...[Raten.urteil(index), ...bild(schritte, index, programm)].filter(Boolean));
    if (Raten.istAn() && !fragt && index === m - 1 && Raten.fertig()) feld.prepend(bilanz());
    $('ergebnis').hidden = fragt || (!alle && index < m - 1);
    markiereZeile();
    $('ansage').textContent = ansage(fragt && feld.querySelector('.frage h3'));
  }

  function gehe(i) {
    if (schritte.length === 0) return;
    const neu = Math.max(0, Math.min(grenze(), i));
    if (neu === index) return;
    index = neu;
    zeige();
    gemeldet();
    // A question in place of the step: the button that led here is off now.
    const aktiv = document.activeElement;
    if (Raten.offen(index) && (!aktiv || aktiv === document.body || aktiv.disabled)) fokus();
  }

  // Where the keyboard goes on: to the answers of an open question, or on.
  function fokus() {
    (document.querySelector('#schritt .frage button, #frage-zahl') || $('weiter')).focus();
  }

  // After an answer: the step it was about, and the way on.
  function beantwortet() {
    zeige();
    const weiter = $('weiter');
    (weiter.disabled ? document.querySelector('#schritt .nochmal') || $('zurueck') : weiter).focus();
  }

  function zeigeAlle(an) {
    alle = an && !Raten.istAn();
    $('ansicht').setAttribute('aria-pressed', String(alle));
    $('einzeln').hidden = alle;
    $('alle').hidden = !alle;
    if (alle) baueTabelle();
    zeige();
  }

  // "Selbst rechnen" on or off, for the next run. The table would give the
  // steps away: it goes while asking.
  function modus(an) {
    Raten.schalte(an, index);
    $('raten').setAttribute('aria-pressed', String(an));
    $('ansicht').hidden = an;
    if (an) zeigeAlle(false);
  }

  // The same for the run shown, from step ab (0-based; those before it
  // are given), with a fresh tally.
  function raten(an, ab = index) {
    modus(an);
    Raten.schalte(an, ab);
    index = Math.max(0, Math.min(schritte.length - 1, ab));
    zeige();
    gemeldet();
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
    Raten.setze(schritte, index);
    if (alle) baueTabelle();
    zeige();
  }

  // beiWechsel is called after each step or change of view that the reader
  // made, not after a new run.
  function einrichten(beiWechsel) {
    gemeldet = beiWechsel;
    Steuerung.verbinde($('einzeln'), {
      gehe,
      index: () => index,
      anzahl: () => schritte.length,
      // In the table the keys scroll.
      aktiv: () => !$('schritte-bereich').hidden && !alle,
    });
    document.addEventListener('keydown', (e) => {
      if (!$('schritte-bereich').hidden) Raten.taste(e, index);
    });
    $('ansicht').addEventListener('click', () => {
      zeigeAlle(!alle);
      gemeldet();
    });
    $('raten').addEventListener('click', () => raten(!Raten.istAn()));
    // Paper always gets the table, also when one step is shown.
    window.addEventListener('beforeprint', baueTabelle);
  }

  return {
    einrichten,
    setze,
    gehe,
    zeigeAlle,
    modus,
    raten,
    bild,
    aktuell: () => index + 1,
    alleGezeigt: () => alle,
    ratenAn: () => Raten.istAn(),
  };
})();
