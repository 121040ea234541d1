// "Selbst rechnen": before a step is shown, the learner answers a question
// about it (fragen.js) with a button or a typed number; the verdict comes
// at once, then the step, and a tally is kept for the run. Steps before the
// one the mode began at are given, and none after an open question can be
// shown: the tally counts predictions, not look-ups. The answers are in the
// page's state; the questions are made once per run model, when first
// asked: most runs are only looked at.
import { element } from '../../ansichten/elemente.js';
import { benenne, entscheidungen, fuerLauf, pruefe, rundungsHinweis } from './fragen.js';
import { regelnVon } from '../../regeln.js';
import { mitZitaten } from '../../ansichten/regelwerk.js';

const fragen = new WeakMap();  // run model -> its questions
const liste = (m) => {
  if (!fragen.has(m)) {
    const beginn = performance.now();
    fragen.set(m, fuerLauf(m, regelnVon));
    performance.measure('rechner:fragen', { start: beginn });
  }
  return fragen.get(m);
};

export const istAn = (z) => z.modus === 'raten';

// A question is open until it is answered for good: a first wrong answer
// (nochmal) leaves it open for a second try.
const beantwortet = (z, i) => z.antworten.has(i) && !z.antworten.get(i).nochmal;

export const offen = (z, m, i) => istAn(z) && i >= z.ratenAb && Boolean(liste(m)[i]) && !beantwortet(z, i);

// The first step still to be asked, or Infinity.
export function grenze(z, m) {
  if (!istAn(z)) return Infinity;
  for (let i = z.ratenAb; i < m.schritte.length; i++) if (offen(z, m, i)) return i;
  return Infinity;
}

export const fertig = (z, m) => grenze(z, m) === Infinity;

export function treffer(z) {
  const alle = [...z.antworten.values()].filter((a) => !a.nochmal);
  const n = alle.length;
  const richtig = alle.filter((a) => a.richtig).length;
  // A first wrong try is an answer given: the tally says that it waits.
  const offen = z.antworten.size > n ? 'ein zweiter Versuch offen' : '';
  if (n === 0) return offen || 'noch keine Antwort';
  return `${richtig} von ${n} richtig` + (offen && `, ${offen}`);
}

// The answers with step i's answer added (null: "Weiß nicht"). A first
// wrong answer may be tried once more where a second choice still leaves
// something to think about (not between two); the second answer counts as
// wrong, right or not, and is kept with the first.
export function mitAntwort(z, m, i, antwort) {
  const f = liste(m)[i];
  const richtig = antwort !== null && pruefe(f, antwort);
  const erster = z.antworten.get(i);
  const zweiterVersuch = f.art === 'zahl' || f.optionen.length > 2;
  let eintrag = { antwort, richtig };
  if (erster?.nochmal) eintrag = { antwort, richtig: false, erst: erster.antwort, dannRichtig: richtig };
  else if (!richtig && antwort !== null && zweiterVersuch) eintrag = { antwort, richtig: false, nochmal: true };
  return new Map(z.antworten).set(i, eintrag);
}

// A rule among its stage's: its number and its sentence.
function regel(f, id) {
  const n = f.regeln.findIndex(([r]) => r === id);
  return { nummer: `Regel ${n + 1}`, wortlaut: f.regeln[n][1] };
}

// A rule as a choice: its number apart, which a narrow frame leaves to
// the key and the screen reader.
function regelKnopf(f, id) {
  const r = regel(f, id);
  return element('span', {}, element('span', { class: 'regel-nr' }, r.nummer + ': '), r.wortlaut);
}

// How the answer reads: an action in words, a rule by its number and
// sentence (kurz: by its number), an entry as it is.
function lesbar(f, wert, kurz = false) {
  if (f.art === 'handlung') return benenne(wert);
  if (f.art === 'regel') return kurz ? regel(f, wert).nummer : `${regel(f, wert).nummer}: ${regel(f, wert).wortlaut}`;
  return f.art === 'entscheidung' ? entscheidungen[wert] : wert;
}

function frageText(f) {
  if (f.art === 'handlung') return ['Was tut dieser Schritt?'];
  if (f.art === 'regel') return ['Welche Regel gilt jetzt?'];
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
  return [form, element('p', { id: 'frage-hinweis', class: 'hinweis' }, rundungsHinweis)];
}

// The choices as buttons, each with its key 1 to 9; the one already tried
// is off.
function knoepfe(f, antworte, zeigen, versucht) {
  const klasse = f.art === 'regel' ? 'antworten regeln-wahl' : 'antworten';
  const inhalt = (wert) => {
    if (f.art === 'oben') return element('code', {}, wert);
    return f.art === 'regel' ? regelKnopf(f, wert) : lesbar(f, wert);
  };
  return [element('div', { class: klasse, role: 'group', 'aria-labelledby': 'frage-titel' },
    ...f.optionen.map((wert, n) => {
      const b = element('button', { type: 'button', 'aria-keyshortcuts': n < 9 && String(n + 1),
        title: f.art === 'regel' && lesbar(f, wert) },
        n < 9 ? element('span', { class: 'taste', 'aria-hidden': 'true' }, String(n + 1)) : null, inhalt(wert));
      b.disabled = versucht !== undefined && wert === versucht;
      b.addEventListener('click', () => antworte(wert));
      return b;
    }), zeigen)];
}

// The question for step i; antworte(antwort) takes the answer. After a
// first wrong answer it says so, and the question stays for a second try.
export function zeichneFrage(z, m, i, antworte) {
  const f = liste(m)[i];
  const erster = z.antworten.get(i);
  const versucht = erster?.nochmal ? erster.antwort : undefined;
  const zeigen = element('button', { type: 'button', class: 'aufloesen' }, 'Weiß nicht');
  zeigen.addEventListener('click', () => antworte(null));
  // The word on a first wrong try comes under the choices, which stay
  // where the first tap found them.
  return element('section', { class: 'frage', 'aria-labelledby': 'frage-titel' },
    element('h3', { id: 'frage-titel' }, ...frageText(f)),
    ...(f.art === 'zahl' ? zahlFeld(antworte, zeigen) : knoepfe(f, antworte, zeigen, versucht)),
    versucht === undefined ? null : element('p', { class: 'urteil falsch versuch' },
      element('b', {}, '✗ Noch nicht'), ` (deine Antwort: ${lesbar(f, versucht, true)}). `,
      'Versuch es noch einmal; der zweite Versuch zählt nicht mehr als richtig, zeigt dir aber den Weg.'));
}

// The verdict on step i's answer in one line, or null if it was not asked
// or waits for a second try.
export function urteil(z, m, i) {
  const a = z.antworten.get(i);
  if (!a || a.nochmal) return null;
  const f = liste(m)[i];
  const inWorten = f.art !== 'zahl' && f.art !== 'oben';
  const richtig = element('strong', {}, inWorten ? lesbar(f, f.richtig) : element('code', {}, f.richtig));
  if (a.richtig) {
    return element('p', { class: 'urteil richtig' }, element('b', {}, '✓ Richtig: '), richtig, ' – ', ...mitZitaten(f.warum));
  }
  if (a.dannRichtig) {
    return element('p', { class: 'urteil zweiter' }, element('b', {}, '✓ Im zweiten Versuch richtig'),
      ` (zuerst: ${lesbar(f, a.erst, true)}; zählt als nicht richtig): `, richtig, ' – ', ...mitZitaten(f.warum));
  }
  const deine = a.antwort === null ? 'nicht gewusst' : 'deine Antwort: ' + lesbar(f, a.antwort, true);
  const zuerst = a.erst === undefined ? '' : `zuerst: ${lesbar(f, a.erst, true)}, dann `;
  return element('p', { class: 'urteil falsch' },
    element('b', {}, '✗ Nicht ganz'), ` (${zuerst}${deine}). Richtig: `, richtig, ' – ', ...mitZitaten(f.warum));
}

// Digits 1 to 9 choose an answer while a question with buttons is open.
export function taste(e, offenGerade) {
  if (!offenGerade || !/^[1-9]$/.test(e.key) || e.altKey || e.ctrlKey || e.metaKey) return;
  if (e.target instanceof HTMLInputElement) return;
  // Only the numbered answers: "Weiß nicht" has no key, or a slip of the
  // finger would give the answer away.
  const b = document.querySelectorAll('.frage .antworten button:not(.aufloesen)')[Number(e.key) - 1];
  if (!b) return;
  e.preventDefault();
  b.click();
}
