// "Selbst rechnen": before a step is shown, the learner answers a question
// about it (fragen.js) with a button or a typed number; the verdict comes
// at once, then the step, and a tally is kept for the run. Steps before the
// one the mode began at are given, and none after an open question can be
// shown: the tally counts predictions, not look-ups. The answers are in the
// page's state; the questions are made once per run model, when first
// asked: most runs are only looked at.
import { element } from './elemente.js';
import { benenne, entscheidungen, fuerLauf, pruefe } from './fragen.js';

const fragen = new WeakMap();  // run model -> its questions
const liste = (m) => {
  if (!fragen.has(m)) {
    const beginn = performance.now();
    fragen.set(m, fuerLauf(m));
    performance.measure('rechner:fragen', { start: beginn });
  }
  return fragen.get(m);
};

export const istAn = (z) => z.modus === 'raten';

export const offen = (z, m, i) => istAn(z) && i >= z.ratenAb && Boolean(liste(m)[i]) && !z.antworten.has(i);

// The first step still to be asked, or Infinity.
export function grenze(z, m) {
  if (!istAn(z)) return Infinity;
  for (let i = z.ratenAb; i < m.schritte.length; i++) if (offen(z, m, i)) return i;
  return Infinity;
}

export const fertig = (z, m) => grenze(z, m) === Infinity;

export function stand(z) {
  const alle = [...z.antworten.values()];
  const n = alle.length;
  const richtig = alle.filter((a) => a.richtig).length;
  return n === 0 ? 'noch keine Antwort' : `${richtig} von ${n} richtig`;
}

// The answers with step i's answer added (null: "Weiß nicht").
export function mitAntwort(z, m, i, antwort) {
  return new Map(z.antworten).set(i, { antwort, richtig: antwort !== null && pruefe(liste(m)[i], antwort) });
}

// How the answer reads: an action in words, an entry as it is.
function lesbar(f, wert) {
  if (f.art === 'handlung') return benenne(wert);
  return f.art === 'entscheidung' ? entscheidungen[wert] : wert;
}

function frageText(f) {
  if (f.art === 'handlung') return ['Was tut dieser Schritt?'];
  if (f.art === 'entscheidung') return [`Darf '${f.operator}' jetzt auf ot warten?`];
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
    'Gerundet genügt: auf so viele Stellen, wie du tippst, mit einer nach dem Komma, wo das Ergebnis welche hat.')];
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

// The question for step i; antworte(antwort) takes the answer.
export function zeichneFrage(m, i, antworte) {
  const f = liste(m)[i];
  const zeigen = element('button', { type: 'button', class: 'aufloesen' }, 'Weiß nicht');
  zeigen.addEventListener('click', () => antworte(null));
  return element('section', { class: 'frage', 'aria-labelledby': 'frage-titel' },
    element('h3', { id: 'frage-titel' }, ...frageText(f)),
    ...(f.art === 'zahl' ? zahlFeld(antworte, zeigen) : knoepfe(f, antworte, zeigen)));
}

// The verdict on step i's answer in one line, or null if it was not asked.
export function urteil(z, m, i) {
  const a = z.antworten.get(i);
  if (!a) return null;
  const f = liste(m)[i];
  const inWorten = f.art === 'handlung' || f.art === 'entscheidung';
  const richtig = element('strong', {}, inWorten ? lesbar(f, f.richtig) : element('code', {}, f.richtig));
  if (a.richtig) {
    return element('p', { class: 'urteil richtig' }, element('b', {}, '✓ Richtig: '), richtig, ' – ', f.warum);
  }
  const deine = a.antwort === null ? 'nicht gewusst' : 'deine Antwort: ' + lesbar(f, a.antwort);
  return element('p', { class: 'urteil falsch' },
    element('b', {}, '✗ Nicht ganz'), ` (${deine}). Richtig: `, richtig, ' – ', f.warum);
}

// Digits 1 to 9 choose an answer while a question with buttons is open.
export function taste(e, offenGerade) {
  if (!offenGerade || !/^[1-9]$/.test(e.key) || e.altKey || e.ctrlKey || e.metaKey) return;
  if (e.target instanceof HTMLInputElement) return;
  const b = document.querySelectorAll('.frage .antworten button')[Number(e.key) - 1];
  if (!b) return;
  e.preventDefault();
  b.click();
}
