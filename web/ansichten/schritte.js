// The view of one run: its dialogue, its exit status, and its steps, one at
// a time: "Schritt n von m", the stage and what happened, where the step
// reads, the stacks, and at the last step the result. The buttons, the
// slider and the keys ← → (Home, End) move through them. Or all at once:
// the table of every step, which is also what goes on paper. Or "Selbst
// rechnen" (raten.js): a question before each step. Drawn from the page's
// state alone (the run model is in it); what the reader does goes to the
// page as a message (sende), which changes the state and draws it again.
import { dialog, karte, status, statusKlasse, titel } from './antwort.js';
import { $, element } from './elemente.js';
import { begriff } from './begriffe.js';
import { mitZitaten } from './regelwerk.js';
import { rest, teile, zeichne as zeichneLesestelle } from './lesestelle.js';
import { programm, stufen } from '../modell/programme.js';
import { regelText, zeichneRegeln } from './regelwerk.js';
import { fertig, grenze as rateGrenze, istAn, offen, treffer, urteil, zeichneFrage } from '../modell/raten/raten.js';
import { zeichne as zeichneStapel, zeichneVorher } from './stapel.js';
import { baue as baueSteuerung, baueTeilen, verbinde, zeige as zeigeSteuerung, zeigeTeilen } from './steuerung.js';
import { baue as baueAbspielen, zeige as zeigeAbspielen } from './abspielen.js';
import { legende, zeichne as zeichneTabelle } from './tabelle.js';
import { markiereStapel, zeichneBaum } from './termbaum.js';
import { angebot } from './angebot.js';
import { grenze, vorDemBaum } from '../modell/zustand.js';

// What is drawn, kept so as not to draw it again: the run model whose
// dialogue and result are in the page, and its table, built when first
// wanted (most runs are never seen whole); blatt: a worksheet is in its
// place while the page prints.
let gezeigt = null;
let tafel = null;
let blatt = false;

// The stage in the learner's words first, the code's name small beside.
function kopfzeile(s, was = s.roh.vorgang) {
  return element('p', { class: 'vorgang' },
    element('span', { class: 'stufe' },
      stufen[s.stufe] ? stufen[s.stufe] + ' · ' : null,
      begriff(s.stufe, element('code', { class: 'klein' }, s.stufe))),
    element('span', { class: 'was' }, ...mitZitaten(was)));
}

// Step i of a run model as a picture: what happened, where it reads, the
// stacks, and beside them the rules of its stage with its own lit (folded
// in the compact view). The view of two runs side by side draws its steps
// with it too.
export function bild(m, i, kompakt = false, baumZu = kompakt) {
  const s = m.schritte[i];
  const stapel = zeichneStapel(s, rest(s.roh));
  markiereStapel(stapel, m, i);
  const regeln = zeichneRegeln(m.programm, s, stufen[s.stufe], !kompakt);
  const baum = zeichneBaum(m, i, baumZu);
  // On a phone the rules stand far below the buttons: the step's reason
  // comes again under what it did (a screen reader hears it with the rule).
  const warum = s.roh.grund ? element('p', { class: 'warum-kurz', 'aria-hidden': 'true' }, element('b', {}, 'Warum: '), s.roh.grund) : null;
  if (kompakt) return [kopfzeile(s), warum, zeichneLesestelle(s.roh, m.programm), ...nebeneinander(stapel, [regeln, baum], true)].filter(Boolean);
  return [kopfzeile(s), warum, zeichneLesestelle(s.roh, m.programm),
    regeln ? element('div', { class: 'mit-regeln' }, stapel, regeln) : stapel, baum].filter(Boolean);
}

// The tree is folded in the compact view, and in a lesson before the one
// that teaches it.
const baumZu = (z) => z.ansicht.kompakt || vorDemBaum(z);

// The run model as a learner asked from step index ab on may see it: a
// row still to be answered shows where it reads only in a text already
// known (the line typed, the built-in expression, a text that a row shown
// or asked nothing about reads). Any other (infrech's postfix sequence
// while its conversion is still to be answered) would tell its answers.
function ohneVerrat(z, m, ab) {
  const verborgen = (i) => i >= ab && offen(z, m, i);
  const bekannt = new Set([m.zeile, programm(m.programm).eingebaut]);
  m.schritte.forEach((s, i) => { if (!verborgen(i) && s.roh.eingabe) bekannt.add(s.roh.eingabe.text); });
  const schritte = m.schritte.map((s, i) => (!verborgen(i) || !s.roh.eingabe || bekannt.has(s.roh.eingabe.text) ? s :
    { ...s, roh: { ...s.roh, eingabe: undefined } }));
  return { ...m, schritte };
}

// The stacks with what is folded in the compact view (the rules, the
// tree): there one column of buttons beside the stacks, else below them.
function nebeneinander(stapel, gefaltet, kompakt) {
  const da = gefaltet.filter(Boolean);
  if (da.length === 0) return [stapel];
  return kompakt ? [element('div', { class: 'mit-regeln' }, stapel, element('div', { class: 'gefaltet' }, ...da))] : [stapel, ...da];
}

// Before step i is shown: where it will read, its question, and the
// stacks as they stand; what it does stays to be guessed. After the
// answer: the step it was about, and the way on.
function frageBild(z, m, i, sende) {
  const s = ohneVerrat(z, m, i).schritte[i];
  const antworte = (antwort) => sende({ art: 'antwort', i, antwort });
  return [kopfzeile(s, '?'), zeichneLesestelle(s.roh, m.programm), zeichneFrage(z, m, i, antworte),
    element('p', { class: 'vorher-titel' }, 'Die Stapel vor diesem Schritt:'),
    ...nebeneinander(markiereStapel(zeichneVorher(m, i), m, i - 1), [zeichneBaum(m, i - 1, baumZu(z))], z.ansicht.kompakt)].filter(Boolean);
}

// At the end of a run asked step by step: the tally and a fresh start.
function bilanz(z, sende) {
  const neu = element('button', { type: 'button', class: 'nochmal' }, 'Noch einmal von vorn');
  neu.addEventListener('click', () => sende({ art: 'nochmal' }));
  return element('p', { class: 'bilanz' }, element('b', {}, 'Geschafft: ' + treffer(z) + '.'), ' ', neu);
}

function baueTabelle(m) {
  if (tafel || m.schritte.length === 0) return;
  const beginn = performance.now();
  tafel = zeichneTabelle(m, titel(m));
  $('alle').replaceChildren(...[tafel, legende(m), zeichneBaum(m, m.schritte.length - 1, false, 'alle')].filter(Boolean));
  performance.measure('rechner:tabelle', { start: beginn });
}

// The row of the step that one-at-a-time shows, to find one's place.
function markiereZeile(index) {
  if (!tafel) return;
  const alt = tafel.querySelector('tr.aktuell');
  if (alt) {
    alt.classList.remove('aktuell');
    alt.removeAttribute('aria-current');
  }
  const zeile = tafel.tBodies[0].rows[index];
  if (zeile) {
    zeile.classList.add('aktuell');
    zeile.setAttribute('aria-current', 'step');
  }
}

// What a screen reader hears after each move: where we are and what
// happened, or the question (frage: the one drawn, with the verdict on a
// first try), or the verdict on the answer just given.
function ansage(z, m, frage) {
  const n = m.schritte.length;
  const index = z.position - 1;
  if (n === 0 || z.ansicht.alle) return '';
  const wo = `Schritt ${index + 1} von ${n}: `;
  if (frage) {
    const versuch = frage.querySelector('.versuch');
    return wo + (versuch ? versuch.textContent + ' ' : '') + frage.querySelector('h3').textContent;
  }
  const u = urteil(z, m, index);
  // The rule of the step is heard with it, before the tally.
  const regel = regelText(m.programm, m.schritte[index].roh);
  const was = [u ? u.textContent : m.schritte[index].roh.vorgang + '.', regel, u ? treffer(z) + '.' : ''];
  return wo + was.filter(Boolean).join(' ') + (index === n - 1 ? ' ' + karte(m).textContent : '');
}

// A new run in the view: its dialogue, its status, its result, and the
// marks of the text explained only where it shows them.
function neuerLauf(m, z, sende) {
  gezeigt = m;
  tafel = null;
  $('dialog').replaceChildren(...dialog(m));
  $('status').textContent = status(m);
  $('status').className = 'status ' + statusKlasse(m);
  for (const alt of document.querySelectorAll('#dialog-bereich .angebot')) alt.remove();
  $('status').after(angebot(m, z, sende) || '');
  $('alle').replaceChildren();
  $('ergebnis').replaceChildren(karte(m));
  const liest = m.schritte.some((s) => teile(s.roh.eingabe));
  for (const e of document.querySelectorAll('.legende .zum-text')) e.hidden = !liest;
}

// The table for paper: while asking, a worksheet (the steps not yet
// answered with their columns empty, and nothing they would tell, and no
// result); else the table of all steps, as on the screen.
function zumDrucken(z, m) {
  const arbeitsblatt = z.druckt && istAn(z) && !fertig(z, m);
  document.body.classList.toggle('arbeitsblatt', arbeitsblatt);
  if (arbeitsblatt) {
    const ab = rateGrenze(z, m);
    tafel = null;
    blatt = true;
    $('alle').replaceChildren(...[zeichneTabelle(ohneVerrat(z, m, ab), titel(m), (i) => i >= ab), legende(m),
      zeichneBaum(m, ab - 1, false, 'alle')].filter(Boolean));
    return;
  }
  if (blatt) {
    blatt = false;
    $('alle').replaceChildren();
  }
  if (z.druckt || z.ansicht.alle) baueTabelle(m);
}

// The view as the state z says, of its run model; sende(nachricht) takes
// what the reader does.
export function zeichne(z, sende) {
  const m = z.modelle[0];
  if (m !== gezeigt) neuerLauf(m, z, sende);
  const n = m.schritte.length;
  const index = z.position - 1;
  const alle = z.ansicht.alle;
  const raten = istAn(z);
  $('raten').setAttribute('aria-pressed', String(raten));
  $('ansicht').hidden = raten;
  $('ansicht').setAttribute('aria-pressed', String(alle));
  $('einzeln').hidden = alle;
  $('alle').hidden = !alle;
  zumDrucken(z, m);
  const nummer = n === 0 ? 'Keine Schritte' : `Schritt ${index + 1} von ${n}`;
  zeigeSteuerung($('einzeln'), { index, anzahl: n, grenze: n === 0 ? 0 : grenze(z), text: nummer });
  zeigeAbspielen($('einzeln'), z, { index, anzahl: n });
  zeigeTeilen($('einzeln'), z.kopie);
  $('treffer').hidden = !raten;
  $('treffer').textContent = 'Selbst rechnen: ' + treffer(z);
  // What the program writes after the line, and its exit status, would
  // tell the answers: both stay covered until the run is answered through.
  const verdeckt = raten && !fertig(z, m);
  $('dialog-bereich').classList.toggle('verdeckt', verdeckt);
  $('status').hidden = verdeckt;
  const fragt = n > 0 && offen(z, m, index);
  const teile = fragt ? frageBild(z, m, index, sende) : n > 0 ? [urteil(z, m, index), ...bild(m, index, z.ansicht.kompakt, baumZu(z))] : [];
  if (raten && !fragt && index === n - 1 && fertig(z, m)) teile.unshift(bilanz(z, sende));
  $('schritt').replaceChildren(...teile.filter(Boolean));
  // The legend names the partial trees' numbers where the step shows them.
  for (const e of document.querySelectorAll('.legende .zum-baum')) e.hidden = !$('schritt').querySelector('.kasten .teilbaum');
  $('ergebnis').hidden = fragt || (!alle && index < n - 1);
  markiereZeile(index);
  $('ansage').textContent = ansage(z, m, fragt && teile.find((t) => t.classList.contains('frage')));
}

// The controls, built once: their moves go to the page as messages.
export function einrichten(sende) {
  const reihe = baueAbspielen(sende);
  reihe.append(baueTeilen(sende));
  $('einzeln').prepend(...baueSteuerung({ reglerName: 'Schritt wählen', mitIds: true }), reihe);
  verbinde($('einzeln'), 'einzeln', sende);
  $('ansicht').addEventListener('click', () => sende({ art: 'alle' }));
  $('raten').addEventListener('click', () => sende({ art: 'raten' }));
}
