// The view of one run: its dialogue, its exit status, and its steps, one at
// a time: "Schritt n von m", the stage and what happened, where the step
// reads, the stacks, and at the last step the result. The buttons, the
// slider and the keys ← → (Home, End) move through them. Or all at once:
// the table of every step, which is also what goes on paper. Or "Selbst
// rechnen": a question before each step. Drawn from what auswahl takes of
// the page's state (the run model is in it); what the reader does goes to
// the page as a message (sende). It keeps its own nodes between draws and
// builds a part anew only where what the part shows changed.
import { dialog, karte, titel } from './antwort.js';
import { $, element, setzeText } from './elemente.js';
import { begriff } from './begriffe.js';
import { mitZitaten, zeichneRegeln } from './regelwerk.js';
import { zeichne as zeichneLesestelle } from './lesetext.js';
import { zeichne as zeichneStapel, vorherStapel, zeichneVorher, zeigtNummern } from './stapel.js';
import { baue as baueSteuerung, baueTeilen } from './steuerung.js';
import { baue as baueAbspielen } from './abspielen.js';
import { legende, zeichne as zeichneTabelle } from './tabelle.js';
import { zeichneBaum } from './termbaum.js';
import { zeichneKlappe } from './algorithmus/klappe.js';
import { programm, stufen } from '../modell/programme.js';
import { liestText, rest } from '../modell/lesestelle.js';
import { regelNummer, regelSatz, regelText } from '../modell/regelsatz.js';
import { karte as karteVon, karteText, status, statusKlasse } from '../modell/antworttexte.js';
import { ersteOffene, fertig, frageVon, istAn, keineZahlWort, offen, treffer, versucht } from '../modell/raten/raten.js';
import { teilbaumNummern } from '../modell/baum/baum.js';
import { sichtbarBis, zeigt } from '../modell/zustand.js';
import { glossarAdresse } from '../modell/adresse.js';
import { lektionsZeiger, vorDemBaum } from '../modell/lektionen/lektionsziel.js';
import { gleich } from '../modell/gleich.js';

// How a question and a verdict are drawn and read (ansichten/frage.js,
// modell/raten/urteil.js): they come with "Selbst rechnen"'s script, which
// the page has brought before a run asks anything.
let fragenTeil = null;
export function nimmFragen(teil) {
  fragenTeil = teil;
}

// What the view shows of the state z, or null where it shows another part.
export function auswahl(z) {
  if (zeigt(z) !== 'einzeln') return null;
  return {
    modell: z.modelle[0], position: z.position, alle: z.ansicht.alle, kompakt: z.ansicht.kompakt,
    modus: z.modus, fragen: z.fragen, antworten: z.antworten, ratenAb: z.ratenAb, frageZahl: z.frageZahl, keineZahl: z.keineZahl,
    kopie: z.kopie, spielt: z.spielt, tempo: z.tempo, druckt: z.druckt,
    // The tree is folded in the compact view, and in a lesson before the
    // one that teaches it; there the stacks carry no partial trees'
    // numbers either, nor does the legend explain them.
    baumZu: z.ansicht.kompakt || vorDemBaum(z),
    ohneTeilbaeume: vorDemBaum(z),
    baumStand: z.baumStand,
    glossar: glossarAdresse(z),
    bis: sichtbarBis(z),
    algorithmus: z.algorithmus, algorithmen: z.algorithmen, zeiger: lektionsZeiger(z),
  };
}

// The panel "Algorithmus" for step i of run model m (wie: algorithmus, the
// form or null, algorithmen, its script's part, zeiger, glossar); with
// frage, before its question, nothing lit.
function panel(m, i, wie, sende, frage = false) {
  const roh = m.schritte[i].roh;
  return zeichneKlappe(m.programm, roh.stufe, {
    form: wie.algorithmus ?? null, teil: wie.algorithmen ?? null, zeiger: wie.zeiger ?? null, glossar: wie.glossar,
    regel: frage ? null : roh.regel || null, nummer: regelNummer(m.programm, roh), satz: regelSatz(m.programm, roh),
  }, sende);
}

// The stage in the learner's words first, the code's name small beside.
function kopfzeile(s, glossar, was = s.roh.vorgang) {
  return element('p', { class: 'vorgang' },
    element('span', { class: 'stufe' },
      stufen[s.stufe] ? stufen[s.stufe] + ' · ' : null,
      begriff(s.stufe, element('code', { class: 'klein' }, s.stufe), glossar)),
    element('span', { class: 'was' }, ...mitZitaten(was)));
}

// The stacks with what is folded in the compact view (the rules, the
// tree): there one column of buttons beside the stacks, else below them.
function nebeneinander(stapel, gefaltet, kompakt) {
  const da = gefaltet.filter(Boolean);
  if (da.length === 0) return [stapel];
  return kompakt ? [element('div', { class: 'mit-regeln' }, stapel, element('div', { class: 'gefaltet' }, ...da))] : [stapel, ...da];
}

// Step i of a run model as a picture: what happened, where it reads, the
// stacks, and beside them the rules of its stage with its own lit (folded
// in the compact view), and the panel "Algorithmus". The view of two runs
// side by side draws its steps with it too. wie: { kompakt, baumZu,
// ohneTeilbaeume (no partial trees' numbers on the stacks), glossar, wo:
// the tree's place, baumStand, algorithmus, algorithmen, zeiger, sende }.
export function bild(m, i, wie) {
  const { kompakt = false, baumZu = kompakt, ohneTeilbaeume = false, glossar, wo = 'schritt', baumStand, sende } = wie;
  const s = m.schritte[i];
  const stapel = zeichneStapel(s, rest(s.roh), { glossar, nummern: ohneTeilbaeume ? null : teilbaumNummern(m, i) });
  const regeln = zeichneRegeln(m.programm, s, stufen[s.stufe], !kompakt, glossar);
  const baum = zeichneBaum(m, i, { gefaltet: baumZu, wo, baumStand, sende });
  // On a phone the rules stand far below the buttons: the step's reason
  // comes again under what it did (a screen reader hears it with the rule).
  const warum = s.roh.grund ? element('p', { class: 'warum-kurz', 'aria-hidden': 'true' }, element('b', {}, 'Warum: '), s.roh.grund) : null;
  const lesestelle = zeichneLesestelle(s.roh, m.programm, glossar);
  const algorithmus = panel(m, i, wie, sende);
  if (kompakt) return [kopfzeile(s, glossar), warum, lesestelle, ...nebeneinander(stapel, [regeln, algorithmus, baum], true)].filter(Boolean);
  return [kopfzeile(s, glossar), warum, lesestelle,
    element('div', { class: 'mit-regeln' }, stapel, regeln, algorithmus), baum].filter(Boolean);
}

// The run model as a learner asked from step index ab on may see it: a
// row still to be answered shows where it reads only in a text already
// known (the line typed, the built-in expression, a text that a row shown
// or asked nothing about reads). Any other (infrech's postfix sequence
// while its conversion is still to be answered) would tell its answers.
function ohneVerrat(p, m, ab) {
  const verborgen = (i) => i >= ab && offen(p, m, i);
  const bekannt = new Set([m.zeile, programm(m.programm).eingebaut]);
  m.schritte.forEach((s, i) => { if (!verborgen(i) && s.roh.eingabe) bekannt.add(s.roh.eingabe.text); });
  const schritte = m.schritte.map((s, i) => (!verborgen(i) || !s.roh.eingabe || bekannt.has(s.roh.eingabe.text) ? s :
    { ...s, roh: { ...s.roh, eingabe: undefined } }));
  return { ...m, schritte };
}

// Before step i is shown: where it will read, its question (zahl: the
// number typed so far), and the stacks as they stand; what it does stays
// to be guessed. Gives the parts and the question's number field, and
// whether they carry the partial trees' numbers.
function frageBild(p, m, i, zahl, sende) {
  const s = ohneVerrat(p, m, i).schritte[i];
  const gefragt = fragenTeil.zeichneFrage(frageVon(m, i, p), i, { versucht: versucht(p, i), zahl }, sende);
  const vorher = vorherStapel(m, i);
  const nummern = p.ohneTeilbaeume ? null : teilbaumNummern(m, i - 1);
  // The panel shows the stage asked about, nothing lit; folded in a frame,
  // it waits for a step shown.
  const algorithmus = p.kompakt && p.algorithmus === null ? null : panel(m, i, p, sende, true);
  const stapel = zeichneVorher(vorher, { glossar: p.glossar, nummern });
  const teile = [kopfzeile(s, p.glossar, '?'), zeichneLesestelle(s.roh, m.programm, p.glossar), gefragt.knoten,
    element('p', { class: 'vorher-titel' }, 'Die Stapel vor diesem Schritt:'),
    ...nebeneinander(p.kompakt ? stapel : element('div', { class: 'mit-regeln' }, stapel, algorithmus),
      [p.kompakt ? algorithmus : null, zeichneBaum(m, i - 1, { gefaltet: p.baumZu, baumStand: p.baumStand, sende })], p.kompakt)];
  return { teile: teile.filter(Boolean), feld: gefragt.feld, keineZahl: gefragt.keineZahl, nummern: zeigtNummern(vorher.stapel, nummern) };
}

// The steps of run model m whose pictures are likely the tallest: of each
// stage its first (the most text still to read) and its last (the largest
// tree), the one with the most on one stack and on all stacks, and the one
// with the longest words. Which one is tallest only the browser knows, and
// the view reads nothing back: the room kept is that of all of them.
export function hoechste(m) {
  const last = (s) => s.stapel.map((st) => st.eintraege.length + st.weg.length + (st.fehlt || 0));
  const worte = (s) => (s.roh.vorgang || '').length + (s.roh.grund || '').length;
  const je = new Map();  // stage -> indices
  m.schritte.forEach((s, i) => je.set(s.stufe, [...(je.get(s.stufe) || []), i]));
  const groesste = (liste, wert) => liste.reduce((a, i) => (wert(m.schritte[i]) > wert(m.schritte[a]) ? i : a), liste[0]);
  const gewaehlt = [...je.values()].flatMap((liste) => [liste[0], liste[liste.length - 1],
    groesste(liste, (s) => Math.max(0, ...last(s))), groesste(liste, (s) => last(s).reduce((a, b) => a + b, 0)), groesste(liste, worte)]);
  return [...new Set(gewaehlt)].sort((a, b) => a - b);
}

// While a run plays, the room of its tallest pictures is kept (drawn
// hidden where the step is): a step that plays on by itself moves nothing
// below it, the legend, the result, the footer. Not while asking (each
// answer is the learner's own move) nor with all steps shown.
const platzVon = (p) => (p.spielt && !istAn(p) && !p.alle && p.modell.schritte.length > 0 ? { ...schrittVon(p), position: null } : null);

function zeigePlatz(platz, sende) {
  if (gleich(platz, gezeigt.platz)) return;
  gezeigt.platz = platz;
  $('platz').replaceChildren(...(platz === null ? [] : hoechste(platz.modell).map((i) =>
    element('div', { class: 'schritt' }, ...bild(platz.modell, i, { ...platz, wo: 'platz', sende })))));
}

// What the step shown, or its question, is drawn from.
const schrittVon = (p) => ({
  modell: p.modell, position: p.position, kompakt: p.kompakt, modus: p.modus, fragen: p.fragen, antworten: p.antworten, ratenAb: p.ratenAb,
  baumZu: p.baumZu, ohneTeilbaeume: p.ohneTeilbaeume, baumStand: p.baumStand, glossar: p.glossar,
  algorithmus: p.algorithmus, algorithmen: p.algorithmen, zeiger: p.zeiger,
});

// The step shown, or its question: the parts, the question's number field
// (or null), and whether the picture carries the partial trees' numbers.
function schrittBild(p, zahl, sende) {
  const m = p.modell;
  const n = m.schritte.length;
  const index = p.position - 1;
  if (n === 0) return { teile: [], feld: null, keineZahl: null, nummern: false };
  if (offen(p, m, index)) return frageBild(p, m, index, zahl, sende);
  const u = p.fragen ? fragenTeil.urteil(p, m, index) : null;
  const teile = [u && fragenTeil.zeichneUrteil(u), ...bild(m, index, { ...p, sende })].filter(Boolean);
  if (istAn(p) && index === n - 1 && fertig(p, m)) teile.unshift(fragenTeil.zeichneBilanz(treffer(p), sende));
  return { teile, feld: null, keineZahl: null, nummern: !p.ohneTeilbaeume && zeigtNummern(m.schritte[index].stapel, teilbaumNummern(m, index)) };
}

// What a screen reader hears of the part of the algorithm that step i of
// m lights, where the panel shows it.
export function algorithmusText(p, m, i) {
  const t = p.algorithmen;
  if (p.algorithmus === null || !t || t.fehlt) return '';
  const roh = m.schritte[i].roh;
  return t.ansage({ programm: m.programm, stufe: roh.stufe, regel: roh.regel || null, form: p.algorithmus });
}

// What a screen reader hears after each move: where we are and what
// happened, or the question (with the word on a first try), or the
// verdict on the answer just given.
function ansage(p, m) {
  const n = m.schritte.length;
  const index = p.position - 1;
  if (n === 0 || p.alle) return '';
  const wo = `Schritt ${index + 1} von ${n}: `;
  if (offen(p, m, index)) {
    const keine = p.keineZahl ? keineZahlWort(p.frageZahl) + ' ' : '';
    return wo + keine + fragenTeil.frageGesagt(frageVon(m, index, p), versucht(p, index));
  }
  const u = p.fragen ? fragenTeil.urteil(p, m, index) : null;
  // The rule of the step is heard with it, then the part of the algorithm
  // it lights, before the tally.
  const regel = regelText(m.programm, m.schritte[index].roh);
  const was = [u ? fragenTeil.urteilText(u) : m.schritte[index].roh.vorgang + '.', regel, algorithmusText(p, m, index), u ? treffer(p) + '.' : ''];
  return wo + was.filter(Boolean).join(' ') + (index === n - 1 ? ' ' + karteText(karteVon(m)) : '');
}

// The nodes the view keeps: its controls, built when it is first shown,
// the legend's lines it shows or hides; and each part it drew with what
// that part was given.
let teile = null;
let feld = null;       // the open question's number field
let keineZahl = null;  // where its text that is no number is named
let tafel = null;      // the table of all steps, built when first wanted, or the worksheet
let tafelBaum = null;  // the tree under it
const gezeigt = { lauf: null, schritt: null, platz: null, tafel: null, tafelBaum: null };

function baueEinmal(sende) {
  if (teile) return;
  const steuerung = baueSteuerung({ reglerName: 'Schritt wählen', mitIds: true, wo: 'einzeln', sende });
  const abspielen = baueAbspielen(sende);
  const teilen = baueTeilen(sende);
  abspielen.knoten.append(teilen.knoten);
  $('einzeln').prepend(...steuerung.knoten, abspielen.knoten);
  $('ansicht').addEventListener('click', () => sende({ art: 'alle' }));
  $('raten').addEventListener('click', () => sende({ art: 'raten' }));
  teile = {
    steuerung, abspielen, teilen,
    zumText: [...document.querySelectorAll('.legende .zum-text')],
    zumBaum: [...document.querySelectorAll('.legende .zum-baum')],
  };
}

// A new run in the view: its dialogue, its status, its result, and the
// marks of the text explained only where it shows them.
function neuerLauf(m) {
  $('dialog').replaceChildren(...dialog(m));
  $('status').textContent = status(m);
  $('status').className = 'status ' + statusKlasse(m);
  $('ergebnis').replaceChildren(karte(m));
  for (const e of teile.zumText) e.hidden = !liestText(m);
}

// The row of the step that one-at-a-time shows, to find one's place.
function markiereZeile(index) {
  if (!tafel || !gezeigt.tafel.tabelle) return;
  for (const zeile of tafel.tBodies[0].rows) {
    const hier = zeile.sectionRowIndex === index;
    zeile.classList.toggle('aktuell', hier);
    if (hier) zeile.setAttribute('aria-current', 'step');
    else zeile.removeAttribute('aria-current');
  }
}

// In the place of the table: while printing as the learner asks, a
// worksheet (the steps not yet answered with their columns empty, nothing
// they would tell, and no result); else, on the screen or on paper, the
// table of all steps, built when first wanted (most runs are never seen
// whole); else nothing. The tree under it stands where the last step, or
// on the worksheet the last answered, leaves it.
function tafelVon(p) {
  const m = p.modell;
  if (p.druckt && istAn(p) && !fertig(p, m)) return { modell: m, glossar: p.glossar, bis: ersteOffene(p, m), antworten: p.antworten };
  if (p.druckt || p.alle) return { modell: m, glossar: p.glossar, tabelle: true };
  return gezeigt.tafel && gezeigt.tafel.modell === m && gezeigt.tafel.tabelle ? gezeigt.tafel : { modell: m, leer: true };
}

function zeigeTafel(t, p, sende) {
  const m = t.modell;
  const beginn = performance.now();
  const neu = !gleich(t, gezeigt.tafel);
  if (neu) {
    tafel = t.leer || m.schritte.length === 0 ? null : t.tabelle ? zeichneTabelle(m, titel(m), t.glossar) :
      zeichneTabelle(ohneVerrat(p, m, t.bis), titel(m), t.glossar, (i) => i >= t.bis);
    tafelBaum = null;
    gezeigt.tafelBaum = null;
    $('alle').replaceChildren(...(tafel ? [tafel, legende(m)] : []).filter(Boolean));
    gezeigt.tafel = t;
  }
  if (!tafel) return;
  const b = { modell: m, bis: t.tabelle ? m.schritte.length : t.bis, baumStand: p.baumStand };
  if (!gleich(b, gezeigt.tafelBaum)) {
    if (tafelBaum) tafelBaum.remove();
    tafelBaum = zeichneBaum(m, b.bis - 1, { wo: 'alle', baumStand: b.baumStand, sende });
    if (tafelBaum) $('alle').append(tafelBaum);
    gezeigt.tafelBaum = b;
  }
  // What building the table with its tree took, for the benchmark.
  if (neu && t.tabelle) performance.measure('rechner:tabelle', { start: beginn });
}

// The view as auswahl gave it; sende(nachricht) takes what the reader does.
export function zeichne(p, sende) {
  baueEinmal(sende);
  const m = p.modell;
  if (m !== gezeigt.lauf) neuerLauf(m);
  gezeigt.lauf = m;
  const n = m.schritte.length;
  const index = p.position - 1;
  const raten = istAn(p);
  $('raten').setAttribute('aria-pressed', String(raten));
  $('ansicht').hidden = raten;
  $('ansicht').setAttribute('aria-pressed', String(p.alle));
  $('einzeln').hidden = p.alle;
  $('alle').hidden = !p.alle;
  zeigeTafel(tafelVon(p), p, sende);
  const nummer = n === 0 ? 'Keine Schritte' : `Schritt ${index + 1} von ${n}`;
  teile.steuerung.zeige({ index, anzahl: n, bis: n === 0 ? 0 : p.bis, text: nummer });
  teile.abspielen.zeige({ spielt: p.spielt, tempo: p.tempo, index, anzahl: n });
  teile.teilen.zeige(p.kopie);
  $('treffer').hidden = !raten;
  setzeText($('treffer'), 'Selbst rechnen: ' + treffer(p));
  // What the program writes after the line, and its exit status, would
  // tell the answers: both stay covered until the run is answered through.
  const verdeckt = raten && !fertig(p, m);
  $('dialog-bereich').classList.toggle('verdeckt', verdeckt);
  $('status').hidden = verdeckt;
  const schritt = schrittVon(p);
  if (!gleich(schritt, gezeigt.schritt)) {
    const bild = schrittBild(schritt, p.frageZahl, sende);
    $('schritt').replaceChildren(...bild.teile);
    feld = bild.feld;
    keineZahl = bild.keineZahl;
    // The legend names the partial trees' numbers where the step shows them.
    for (const e of teile.zumBaum) e.hidden = !bild.nummern;
    gezeigt.schritt = schritt;
  } else if (feld && feld.value !== p.frageZahl) {
    feld.value = p.frageZahl;
  }
  zeigePlatz(platzVon(p), sende);
  if (keineZahl) setzeText(keineZahl, p.keineZahl ? keineZahlWort(p.frageZahl) : '');
  $('ergebnis').hidden = (n > 0 && offen(p, m, index)) || (!p.alle && index < n - 1);
  markiereZeile(index);
  setzeText($('ansage'), ansage(p, m));
}

// Shown again later, the view draws everything anew.
export function verberge() {
  for (const k of Object.keys(gezeigt)) gezeigt[k] = null;
}
