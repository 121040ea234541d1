// The steps of one run, one at a time: "Schritt n von m", the stage and what
// happened, the stacks, and at the last step the result. The buttons, the
// slider and the keys ← → (Home, End) move through them.
'use strict';

const Schritte = (() => {
  let schritte = [];
  let index = 0;
  let ergebnis = null;  // the element shown with the last step

  const $ = (id) => document.getElementById(id);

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
    if (m > 0) {
      const s = schritte[index];
      const kopf = document.createElement('p');
      kopf.className = 'vorgang';
      const stufe = document.createElement('code');
      stufe.className = 'stufe';
      stufe.textContent = s.stufe;
      const was = document.createElement('span');
      was.className = 'was';
      was.textContent = s.vorgang;
      kopf.append(stufe, was);
      feld.append(kopf, Stapel.zeichne(schritte, index));
    }
    $('ergebnis').hidden = index < m - 1;
  }

  function gehe(i) {
    if (schritte.length === 0) return;
    index = Math.max(0, Math.min(schritte.length - 1, i));
    zeige();
  }

  // A new run's steps, shown from the step given (1-based, clamped).
  function setze(neue, ergebnisElement, start = 1) {
    schritte = neue;
    ergebnis = ergebnisElement;
    $('ergebnis').replaceChildren(ergebnis);
    index = Math.max(0, Math.min(schritte.length - 1, start - 1));
    zeige();
  }

  // The arrow keys move the steps unless a field needs them for itself.
  function taste(e) {
    if (e.altKey || e.ctrlKey || e.metaKey || $('schritte-bereich').hidden) return;
    const ziel = e.target;
    if (ziel instanceof HTMLInputElement && ziel.type !== 'radio' && ziel.type !== 'range') return;
    if (ziel instanceof HTMLInputElement && ziel.type === 'radio' &&
        (e.key === 'ArrowLeft' || e.key === 'ArrowRight')) return;
    const schritt = { ArrowLeft: index - 1, ArrowRight: index + 1, Home: 0, End: schritte.length - 1 };
    if (!(e.key in schritt)) return;
    if (ziel instanceof HTMLInputElement && ziel.type === 'range') return;  // the slider moves itself
    e.preventDefault();
    gehe(schritt[e.key]);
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
