// The steps of one run, one at a time: "Schritt n von m", the stage and what
// happened, the stacks, and at the last step the result. The buttons, the
// slider and the keys ← → (Home, End) move through them.
'use strict';

const Schritte = (() => {
  let schritte = [];
  let index = 0;

  // What each stage of the programs does, in a learner's words.
  const stufen = {
    check_ausdruck: 'Prüfung des Ausdrucks',
    format_string: 'Aufbereitung des Textes',
    check_brackets: 'Prüfung der äußeren Klammern',
    entferne_klammer: 'Entfernen der äußeren Klammern',
    parse: 'Zerlegung in Zeichen',
    cnv_ausdruck: 'Umwandlung in Postfix-Form',
    calc_ausdruck: 'Auswertung',
    one_step: 'ein Rechenschritt',
  };

  function kopfzeile(s) {
    return element('p', { class: 'vorgang' },
      element('span', { class: 'stufe' },
        element('code', {}, s.stufe),
        stufen[s.stufe] ? ' · ' + stufen[s.stufe] : null),
      element('span', { class: 'was' }, s.vorgang));
  }

  function zeige() {
    const m = schritte.length;
    $('nummer').textContent = m === 0 ? 'Keine Schritte' : `Schritt ${index + 1} von ${m}`;
    $('erster').disabled = $('zurueck').disabled = index <= 0;
    $('weiter').disabled = $('letzter').disabled = index >= m - 1;
    $('regler').max = String(Math.max(m, 1));
    $('regler').value = String(index + 1);
    $('regler').disabled = m <= 1;
    const feld = $('schritt');
    feld.replaceChildren();
    if (m > 0) feld.append(kopfzeile(schritte[index]), Stapel.zeichne(schritte, index));
    $('ergebnis').hidden = index < m - 1;
    // Read out by a screen reader: where we are and what happened.
    $('ansage').textContent = m === 0 ? '' :
      `Schritt ${index + 1} von ${m}: ${schritte[index].vorgang}` +
      (index === m - 1 ? '. ' + $('ergebnis').textContent : '');
  }

  function gehe(i) {
    if (schritte.length === 0) return;
    index = Math.max(0, Math.min(schritte.length - 1, i));
    zeige();
  }

  // A new run's steps, shown from the step given (1-based, clamped).
  function setze(neue, ergebnis, start = 1) {
    schritte = neue;
    $('ergebnis').replaceChildren(ergebnis);
    index = Math.max(0, Math.min(schritte.length - 1, start - 1));
    zeige();
  }

  // The keys move the steps, except in a field that needs them itself: the
  // line (the cursor), the choice of program and the slider.
  function taste(e) {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || $('schritte-bereich').hidden) return;
    if (e.target instanceof HTMLInputElement) return;
    const ziel = { ArrowLeft: index - 1, ArrowRight: index + 1, Home: 0, End: schritte.length - 1 };
    if (!(e.key in ziel)) return;
    e.preventDefault();
    gehe(ziel[e.key]);
  }

  function einrichten() {
    $('erster').addEventListener('click', () => gehe(0));
    $('zurueck').addEventListener('click', () => gehe(index - 1));
    $('weiter').addEventListener('click', () => gehe(index + 1));
    $('letzter').addEventListener('click', () => gehe(schritte.length - 1));
    $('regler').addEventListener('input', () => gehe(Number($('regler').value) - 1));
    document.addEventListener('keydown', taste);
  }

  return { einrichten, setze, gehe, aktuell: () => index + 1 };
})();
