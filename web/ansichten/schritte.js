// The view of one run: its dialogue, its exit status, and its steps, one at
// a time: "Schritt n von m", the stage and what happened, where the step
// reads, the stacks, and at the last step the result. The buttons, the
// slider and the keys ← → (Home, End) move through them. Or all at once:
// the table of every step, which is also what goes on paper. Or "Selbst
// rechnen" (raten.js): a question before each step. Drawn from the page's
// state and the run model alone; what the reader does goes back to the
// page as a change of the state.
import { dialog, karte, status, titel } from './antwort.js';
import { $, element } from './elemente.js';
import { rest, teile, zeichne as zeichneLesestelle } from './lesestelle.js';
import { stufen } from '../lauf/programme.js';
import { regelText, zeichneRegeln } from './regelwerk.js';
import { fertig, grenze as rateGrenze, istAn, mitAntwort, offen, stand, taste, urteil, zeichneFrage } from '../raten/raten.js';
import { zeichne as zeichneStapel, zeichneVorher } from './stapel.js';
import { baue as baueSteuerung, verbinde, zeige as zeigeSteuerung } from './steuerung.js';
import { baue as baueAbspielen, istTaste, plane, umschalten } from './abspielen.js';
import { legende, zeichne as zeichneTabelle } from './tabelle.js';
import { markiereStapel, zeichneBaum } from '../baum/ansicht.js';
import { angebot } from '../baum/angebot.js';

let lage = () => ({ z: null, m: null });  // the page's state and the run model shown
let aendere = () => {};
let gezeigt = null;  // the run model whose dialogue and result are in the page
let tabelle = null;  // its table, built when first wanted: most runs are never seen whole

// The stage in the learner's words first, the code's name small beside.
function kopfzeile(s, was = s.roh.vorgang) {
  return element('p', { class: 'vorgang' },
    element('span', { class: 'stufe' },
      stufen[s.stufe] ? stufen[s.stufe] + ' · ' : null,
      element('code', { class: 'klein' }, s.stufe)),
    element('span', { class: 'was' }, was));
}

// Step i of a run model as a picture: what happened, where it reads, the
// stacks, and beside them the rules of its stage with its own lit (folded
// in the compact view). The view of two runs side by side draws its steps
// with it too.
export function bild(m, i, kompakt = false) {
  const s = m.schritte[i];
  const stapel = zeichneStapel(s, rest(s.roh));
  markiereStapel(stapel, m, i);
  const regeln = zeichneRegeln(m.programm, s, stufen[s.stufe], !kompakt);
  return [kopfzeile(s), zeichneLesestelle(s.roh, m.programm),
    regeln ? element('div', { class: 'mit-regeln' }, stapel, regeln) : stapel, zeichneBaum(m, i, kompakt)].filter(Boolean);
}

// Where the keyboard goes on: to the answers of an open question, or on.
function fokus() {
  (document.querySelector('#schritt .frage button:enabled, #frage-zahl') || $('weiter')).focus();
}

// Before step i is shown: where it will read, its question, and the
// stacks as they stand; what it does stays to be guessed. After the
// answer: the step it was about, and the way on.
function frageBild(z, m, i) {
  const s = m.schritte[i];
  const antworte = (antwort) => {
    aendere({ antworten: mitAntwort(z, m, i, antwort) });
    const weiter = $('weiter');
    if (offen(lage().z, m, i)) fokus();
    else (weiter.disabled ? document.querySelector('#schritt .nochmal') || $('zurueck') : weiter).focus();
  };
  return [kopfzeile(s, '?'), zeichneLesestelle(s.roh, m.programm), zeichneFrage(z, m, i, antworte),
    element('p', { class: 'vorher-titel' }, 'Die Stapel vor diesem Schritt:'),
    markiereStapel(zeichneVorher(m, i), m, i - 1), zeichneBaum(m, i - 1, z.ansicht.kompakt)].filter(Boolean);
}

// At the end of a run asked step by step: the tally and a fresh start.
function bilanz(z) {
  const neu = element('button', { type: 'button', class: 'nochmal' }, 'Noch einmal von vorn');
  neu.addEventListener('click', () => {
    aendere({ antworten: new Map(), ratenAb: 0, schritt: 1 });
    fokus();
  });
  return element('p', { class: 'bilanz' }, element('b', {}, 'Geschafft: ' + stand(z) + '.'), ' ', neu);
}

function baueTabelle(m) {
  if (tabelle || m.schritte.length === 0) return;
  const beginn = performance.now();
  tabelle = zeichneTabelle(m, titel(m));
  $('alle').replaceChildren(...[tabelle, legende(m), zeichneBaum(m, m.schritte.length - 1, false, 'alle')].filter(Boolean));
  performance.measure('rechner:tabelle', { start: beginn });
}

// The row of the step that one-at-a-time shows, to find one's place.
function markiereZeile(index) {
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
const grenze = (z, m) => Math.min(m.schritte.length - 1, rateGrenze(z, m));

// What a screen reader hears after each move: where we are and what
// happened, or the question, or the verdict on the answer just given.
function ansage(z, m, frage) {
  const n = m.schritte.length;
  const index = z.schritt - 1;
  if (n === 0 || z.ansicht.alle) return '';
  const wo = `Schritt ${index + 1} von ${n}: `;
  // A second try is heard with the verdict on the first.
  const versuch = document.querySelector('.frage .versuch');
  if (frage) return wo + (versuch ? versuch.textContent + ' ' : '') + frage.textContent;
  const u = urteil(z, m, index);
  // The rule of the step is heard with it, before the tally.
  const regel = regelText(m.programm, m.schritte[index].roh);
  const was = [u ? u.textContent : m.schritte[index].roh.vorgang + '.', regel, u ? stand(z) + '.' : ''];
  return wo + was.filter(Boolean).join(' ') + (index === n - 1 ? ' ' + $('ergebnis').textContent : '');
}

// A new run in the view: its dialogue, its status, its result, and the
// marks of the text explained only where it shows them.
function neuerLauf(m) {
  gezeigt = m;
  tabelle = null;
  $('dialog').replaceChildren(...dialog(m));
  $('status').textContent = status(m);
  $('status').className = 'status ' + (m.status === 0 ? 'gut' : 'schlecht');
  for (const alt of document.querySelectorAll('#dialog-bereich .angebot')) alt.remove();
  $('status').after(angebot(m, lage().z) || '');
  $('alle').replaceChildren();
  $('ergebnis').replaceChildren(karte(m));
  const liest = m.schritte.some((s) => teile(s.roh.eingabe));
  for (const e of document.querySelectorAll('.legende .zum-text')) e.hidden = !liest;
}

// The view as the state z says, of the run model m.
export function zeichne(z, m) {
  if (m !== gezeigt) neuerLauf(m);
  const n = m.schritte.length;
  const index = z.schritt - 1;
  const alle = z.ansicht.alle;
  const raten = istAn(z);
  $('raten').setAttribute('aria-pressed', String(raten));
  $('ansicht').hidden = raten;
  $('ansicht').setAttribute('aria-pressed', String(alle));
  $('einzeln').hidden = alle;
  $('alle').hidden = !alle;
  if (alle) baueTabelle(m);
  const nummer = n === 0 ? 'Keine Schritte' : `Schritt ${index + 1} von ${n}`;
  zeigeSteuerung($('einzeln'), { index, anzahl: n, grenze: grenze(z, m), text: nummer });
  plane(z, { index, anzahl: n, grenze: alle ? -1 : grenze(z, m) }, (i) => aendere({ schritt: i + 1, spielt: i < n - 1 }));
  $('stand').hidden = !raten;
  $('stand').textContent = 'Selbst rechnen: ' + stand(z);
  $('dialog-bereich').classList.toggle('verdeckt', raten && !fertig(z, m));
  const fragt = n > 0 && offen(z, m, index);
  const feld = $('schritt');
  feld.replaceChildren();
  if (fragt) feld.append(...frageBild(z, m, index));
  else if (n > 0) feld.append(...[urteil(z, m, index), ...bild(m, index, z.ansicht.kompakt)].filter(Boolean));
  if (raten && !fragt && index === n - 1 && fertig(z, m)) feld.prepend(bilanz(z));
  $('ergebnis').hidden = fragt || (!alle && index < n - 1);
  markiereZeile(index);
  $('ansage').textContent = ansage(z, m, fragt && feld.querySelector('.frage h3'));
}

function gehe(i) {
  const { z, m } = lage();
  if (!m || m.schritte.length === 0) return;
  const neu = Math.max(0, Math.min(grenze(z, m), i));
  if (neu === z.schritt - 1) return;
  aendere({ schritt: neu + 1 });
  // A question in place of the step: the button that led here is off now.
  const aktiv = document.activeElement;
  if (offen(z, m, neu) && (!aktiv || aktiv === document.body || aktiv.disabled)) fokus();
}

// lies() gives { z, m }: the page's state and the run model shown;
// aendern(teil) changes the state and draws it.
export function einrichten(lies, aendern) {
  lage = lies;
  aendere = aendern;
  $('einzeln').prepend(...baueSteuerung({ reglerName: 'Schritt wählen', mitIds: true }), baueAbspielen(lies, aendern));
  verbinde($('einzeln'), {
    gehe,
    index: () => lage().z.schritt - 1,
    anzahl: () => (lage().m ? lage().m.schritte.length : 0),
    // In the table the keys scroll.
    aktiv: () => !$('schritte-bereich').hidden && !lage().z.ansicht.alle,
  });
  document.addEventListener('keydown', (e) => {
    const { z, m } = lage();
    if (!m || $('schritte-bereich').hidden) return;
    if (istTaste(e) && !z.ansicht.alle) {
      e.preventDefault();
      umschalten(lage, aendere);
      return;
    }
    taste(e, offen(z, m, z.schritt - 1));
  });
  $('ansicht').addEventListener('click', () => aendere({ ansicht: { ...lage().z.ansicht, alle: !lage().z.ansicht.alle } }));
  // "Selbst rechnen" on from the step shown (those before it are given),
  // or off; either way a fresh tally. The table would give the steps
  // away: it goes while asking.
  $('raten').addEventListener('click', () => {
    const { z } = lage();
    const an = !istAn(z);
    aendere({
      modus: an ? 'raten' : 'ansehen',
      antworten: new Map(),
      ratenAb: z.schritt - 1,
      ansicht: { ...z.ansicht, alle: false },
    });
  });
  // Paper always gets the table, also when one step is shown; while
  // asking, a worksheet: the steps not yet answered with their columns
  // empty, and no result.
  window.addEventListener('beforeprint', () => {
    const { z, m } = lage();
    if (!m || $('schritte-bereich').hidden) return;
    if (istAn(z) && !fertig(z, m)) {
      const ab = rateGrenze(z, m);
      document.body.classList.add('arbeitsblatt');
      tabelle = null;
      $('alle').replaceChildren(...[zeichneTabelle(m, titel(m), (i) => i >= ab), legende(m), zeichneBaum(m, ab - 1, false, 'alle')].filter(Boolean));
      return;
    }
    baueTabelle(m);
    markiereZeile(z.schritt - 1);
  });
  window.addEventListener('afterprint', () => {
    if (!document.body.classList.contains('arbeitsblatt')) return;
    document.body.classList.remove('arbeitsblatt');
    $('alle').replaceChildren();
  });
}
