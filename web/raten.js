// "Selbst rechnen": before a step is shown, the learner answers a question
// about it (fragen.js) with a button or a typed number; the verdict comes
// at once, then the step, and a tally is kept for the run. Steps before the
// one the mode began at are given, and none after an open question can be
// shown: the tally counts predictions, not look-ups.
'use strict';

const Raten = (() => {
  let an = false;
  let schritte = [];
  let fragen = null;  // made when first asked: most runs are only looked at
  let antworten = new Map();  // step index -> { antwort, richtig }; antwort null: "show me"
  let start = 0;

  const liste = () => fragen || (fragen = Fragen.fuerLauf(schritte));

  // A new run; answers so far go with the old one.
  function setze(neue, ab) {
    schritte = neue;
    fragen = null;
    antworten = new Map();
    start = ab;
  }

  // On from step ab (given before it), or off; either way a fresh tally.
  function schalte(ein, ab) {
    an = ein;
    antworten = new Map();
    start = ab;
  }

  const offen = (i) => an && i >= start && Boolean(liste()[i]) && !antworten.has(i);

  // The first step still to be asked, or Infinity.
  function grenze() {
    if (!an) return Infinity;
    for (let i = start; i < liste().length; i++) if (offen(i)) return i;
    return Infinity;
  }

  function stand() {
    const alle = [...antworten.values()];
    const n = alle.length;
    const richtig = alle.filter((a) => a.richtig).length;
    return n === 0 ? 'noch keine Antwort' : `${richtig} von ${n} richtig`;
  }

  const fertig = () => grenze() === Infinity;

  function beantworte(i, antwort) {
    antworten.set(i, { antwort, richtig: antwort !== null && Fragen.pruefe(liste()[i], antwort) });
  }

  // How the answer reads: an action in words, an entry as it is.
  const lesbar = (f, wert) => (f.art === 'handlung' ? Fragen.benenne(wert) : wert);

  function frageText(f) {
    if (f.art === 'handlung') return ['Was tut dieser Schritt?'];
    const wo = [' oben auf ', element('code', {}, f.stapel), '?'];
    return f.art === 'zahl' ? ['Welche Zahl liegt nach diesem Schritt', ...wo] : ['Was liegt nach diesem Schritt', ...wo];
  }

  // A number typed into a small form of its own: Enter checks it. zeigen,
  // the button that gives up, stands beside what answers.
  function zahlFeld(antworte, zeigen) {
    const feld = element('input', {
      id: 'frage-zahl', type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false',
      'aria-describedby': 'frage-hinweis',
    });
    const form = element('form', { class: 'zahlfeld' },
      element('label', { for: 'frage-zahl' }, 'Zahl'), feld, element('button', { type: 'submit' }, 'Prüfen'), zeigen);
    form.addEventListener('submit', (e) => {
      e.preventDefault();
      if (feld.value.trim() !== '') antworte(feld.value);
    });
    return [form, element('p', { id: 'frage-hinweis', class: 'hinweis' },
      'Gerundet genügt: auf so viele Stellen, wie du tippst, mit zwei nach dem Komma, wo das Ergebnis welche hat.')];
  }

  // The choices as buttons, each with its key 1 to 9.
  function knoepfe(f, antworte, zeigen) {
    return [element('div', { class: 'antworten', role: 'group', 'aria-labelledby': 'frage-titel' },
      ...f.optionen.map((wert, n) => {
        const b = element('button', { type: 'button', 'aria-keyshortcuts': n < 9 && String(n + 1) },
          n < 9 ? element('span', { class: 'taste', 'aria-hidden': 'true' }, String(n + 1)) : null,
          f.art === 'oben' ? element('code', {}, wert) : lesbar(f, wert));
        b.addEventListener('click', () => antworte(wert));
        return b;
      }), zeigen)];
  }

  // The question for step i; nachher is called once it is answered.
  function zeichneFrage(i, nachher) {
    const f = liste()[i];
    const antworte = (antwort) => {
      beantworte(i, antwort);
      nachher();
    };
    const zeigen = element('button', { type: 'button', class: 'aufloesen' }, 'Weiß nicht');
    zeigen.addEventListener('click', () => antworte(null));
    return element('section', { class: 'frage', 'aria-labelledby': 'frage-titel' },
      element('h3', { id: 'frage-titel' }, ...frageText(f)),
      ...(f.art === 'zahl' ? zahlFeld(antworte, zeigen) : knoepfe(f, antworte, zeigen)));
  }

  // The verdict on step i's answer in one line, or null if it was not asked.
  function urteil(i) {
    const a = antworten.get(i);
    if (!a) return null;
    const f = liste()[i];
    const richtig = element('strong', {}, f.art === 'handlung' ? lesbar(f, f.richtig) : element('code', {}, f.richtig));
    if (a.richtig) {
      return element('p', { class: 'urteil richtig' }, element('b', {}, '✓ Richtig: '), richtig, ' – ', f.warum);
    }
    const deine = a.antwort === null ? 'nicht gewusst' : 'deine Antwort: ' + lesbar(f, a.antwort);
    return element('p', { class: 'urteil falsch' },
      element('b', {}, '✗ Nicht ganz'), ` (${deine}). Richtig: `, richtig, ' – ', f.warum);
  }

  // Digits 1 to 9 choose an answer while a question with buttons is open.
  function taste(e, i) {
    if (!offen(i) || !/^[1-9]$/.test(e.key) || e.altKey || e.ctrlKey || e.metaKey) return false;
    if (e.target instanceof HTMLInputElement) return false;
    const b = document.querySelectorAll('.frage .antworten button')[Number(e.key) - 1];
    if (!b) return false;
    e.preventDefault();
    b.click();
    return true;
  }

  return {
    setze, schalte, offen, grenze, stand, fertig, zeichneFrage, urteil, taste,
    istAn: () => an,
  };
})();
