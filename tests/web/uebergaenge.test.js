// The page's transitions as data, without a browser: a message gives the new
// state and the effects it asks for, which the page carries out after
// drawing. On the runs of the native programs of build/release: the
// address that follows a step, where the keyboard goes, a step's slide,
// the answers of "Selbst rechnen", and the start, which reads the progress
// before any transition can write it.
'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const { seitenModul } = require('./seitenmodule.js');
const { nativLauf } = require('./nativ.js');

let aktualisiere;
let grundzustand;
let ausAdresse;
let modellVon;
let fragen;  // what "Selbst rechnen"'s script brings into the state
before(async () => {
  const { fuerLauf } = await seitenModul('modell/raten/fragen.js');
  const { uebergaenge } = await seitenModul('modell/uebergaenge/ratenwege.js');
  fragen = { fuerLauf, uebergaenge };
  ({ aktualisiere } = await seitenModul('modell/aktualisiere.js'));
  ({ grundzustand } = await seitenModul('modell/zustand.js'));
  ({ ausAdresse } = await seitenModul('modell/adresse.js'));
  const { laufModell } = await seitenModul('modell/laufmodell.js');
  modellVon = (programm, zeile) => {
    const r = nativLauf(programm, zeile);
    return laufModell(programm, zeile, { dialog: [], schritte: r.schritte, status: r.status, abbruch: null });
  };
});

// The state z after the messages, and the effects of each.
function nach(z, ...nachrichten) {
  const wirkungen = [];
  for (const n of nachrichten) {
    const r = aktualisiere(z, n);
    z = r.zustand;
    wirkungen.push(r.wirkungen);
  }
  return { z, wirkungen };
}

// What the page sends back for a starte effect: the runs, with the
// questions' script where it asked for it.
const geladen = (w) => ({ art: 'geladen', nr: w.nr, modelle: w.programme.map((p) => modellVon(p, w.zeile)), ...(w.fragen ? { fragen } : {}) });

// A run of the address as shown: asked for, then its models there.
function gezeigt(adresse) {
  const ziel = ausAdresse(adresse);
  const { z, wirkungen } = nach(grundzustand(), { art: 'aufruf', ziel, imVerlauf: true });
  assert.deepEqual(wirkungen[0].map((w) => w.art), ['starte']);
  return nach(z, geladen(wirkungen[0][0]));
}

test('a run shown, and the steps: the address follows, a step on slides, an entry of the history only for a run', () => {
  const zeile = '2-3*4+5';
  const lauf = gezeigt(`?programm=direktrech&zeile=${encodeURIComponent(zeile)}`);
  assert.deepEqual(lauf.wirkungen[0].map((w) => w.art), ['adresse', 'fertig']);
  assert.deepEqual(lauf.wirkungen[0][0], { art: 'adresse', ziel: '?programm=direktrech&zeile=2-3*4%2B5', neu: true });
  const schritte = lauf.z.modelle[0].schritte.length;
  const faelle = [
    [{ art: 'gehe', wo: 'einzeln', wohin: 'weiter' }, 2, ['gleite', 'adresse']],
    [{ art: 'gehe', wo: 'einzeln', wohin: 'letzter' }, schritte, ['adresse']],
    [{ art: 'gehe', wo: 'einzeln', wohin: 'weiter' }, schritte, []],
    [{ art: 'gehe', wo: 'paar', wohin: 'erster' }, schritte, []],
    [{ art: 'gehe', wo: 'einzeln', wohin: 4 }, 5, ['adresse']],
    [{ art: 'tempo', tempo: 7 }, 5, ['adresse']],
  ];
  let z = lauf.z;
  for (const [n, position, arten] of faelle) {
    const r = nach(z, n);
    z = r.z;
    assert.equal(z.position, position, JSON.stringify(n));
    assert.deepEqual(r.wirkungen[0].map((w) => w.art), arten, JSON.stringify(n));
  }
  assert.equal(z.tempo, 1);
  // In a frame a run replaces the address, as a step does; the frame's
  // style is asked for once, as the page is first shown so.
  const kompakt = gezeigt(`?programm=direktrech&zeile=${encodeURIComponent(zeile)}&ansicht=kompakt`);
  assert.equal(kompakt.wirkungen[0].find((w) => w.art === 'adresse').neu, false);
  assert.equal(kompakt.wirkungen.flat().filter((w) => w.art === 'kompaktStil').length, 1);
  // What "Link kopieren" said goes with the next move.
  const kopiert = nach(z, { art: 'kopiere' }, { art: 'kopiert', adresse: '?programm=direktrech&zeile=2-3*4%2B5&schritt=5', text: 'x', kopiert: false });
  assert.deepEqual(kopiert.wirkungen, [[{ art: 'kopiere', adresse: '?programm=direktrech&zeile=2-3*4%2B5&schritt=5' }], [{ art: 'fokus', ziel: 'kopie' }]]);
  assert.equal(kopiert.z.kopie.kopiert, false);
  assert.equal(nach(kopiert.z, { art: 'gehe', wo: 'einzeln', wohin: 'weiter' }).z.kopie, null);
});

// "Selbst rechnen"'s questions come with a script of their own: a run
// that asks loads it beside its programs, one only looked at does not;
// the button in a run shown changes nothing until the script is there,
// and then asks from the step shown.
test('Selbst rechnen waits for its script: with the run that asks, or before the button turns it on', async () => {
  const { ersteOffene } = await seitenModul('modell/raten/raten.js');
  const starte = (adresse) => nach(grundzustand(), { art: 'aufruf', ziel: ausAdresse(adresse), imVerlauf: true }).wirkungen[0][0];
  assert.equal(starte('?programm=infrech&zeile=((2%2B3)*4)&modus=raten').fragen, true);
  assert.equal(starte('?programm=infrech&zeile=((2%2B3)*4)').fragen, undefined);
  const { z } = gezeigt('?programm=infrech&zeile=((2%2B3)*4)&schritt=3');
  const gedrueckt = nach(z, { art: 'raten' });
  assert.equal(gedrueckt.z, z);
  assert.deepEqual(gedrueckt.wirkungen[0], [{ art: 'ratenSkript', nachricht: { art: 'raten' } }]);
  const da = nach(z, { art: 'ratenGeladen', fragen }, { art: 'raten' }).z;
  assert.deepEqual([da.modus, da.ratenAb], ['raten', 2]);
  assert.equal(ersteOffene(z, z.modelle[0]), Infinity);
  assert.ok(ersteOffene(da, da.modelle[0]) < Infinity);
  // Once there, the button asks at once and off again needs nothing.
  assert.deepEqual(nach(da, { art: 'raten' }, { art: 'raten' }).wirkungen.flat().map((w) => w.art), ['adresse', 'adresse']);
});

test('Selbst rechnen: a step after an open question stays out of reach, an answer moves the keyboard on, a choice tried once is off', async () => {
  const { ersteOffene, frageVon } = await seitenModul('modell/raten/raten.js');
  let { z } = gezeigt('?programm=infrech&zeile=((2%2B3)*4)&modus=raten');
  const m = z.modelle[0];
  const i = ersteOffene(z, m);
  assert.equal(nach(z, { art: 'gehe', wo: 'einzeln', wohin: 'letzter' }).z.position, i + 1);
  // The first question of more than two choices, answered wrong, then
  // with the same choice again (off), then not known.
  const j = m.schritte.findIndex((_, k) => frageVon(m, k, z) && frageVon(m, k, z).art !== 'zahl' && frageVon(m, k, z).optionen.length > 2);
  z = { ...z, position: j + 1, ratenAb: j };
  const f = frageVon(m, j, z);
  const falsch = f.optionen.find((o) => o !== f.richtig);
  let r = nach(z, { art: 'antwort', i: j, antwort: falsch });
  assert.deepEqual(r.wirkungen, [[{ art: 'fokus', ziel: 'antwort' }]]);
  assert.equal(r.z.antworten.get(j).nochmal, true);
  const einmal = r.z;
  r = nach(einmal, { art: 'antwort', i: j, antwort: falsch });
  assert.equal(r.z, einmal);
  r = nach(einmal, { art: 'antwort', i: j, antwort: null });
  assert.deepEqual([r.z.antworten.get(j).richtig, r.z.antworten.get(j).erst], [false, falsch]);
  // A number counts once something is typed; a step away forgets it.
  const k = m.schritte.findIndex((_, x) => x > j && frageVon(m, x, z) && frageVon(m, x, z).art === 'zahl');
  z = { ...r.z, position: k + 1, ratenAb: k };
  assert.equal(nach(z, { art: 'pruefeZahl', i: k }).z, z);
  r = nach(z, { art: 'frageZahl', text: frageVon(m, k, z).richtig }, { art: 'pruefeZahl', i: k });
  assert.deepEqual([r.z.antworten.get(k).richtig, r.z.frageZahl], [true, '']);
});

test('at the start the progress is read before anything is written; a screen is seen once it shows', async () => {
  // A lesson asks for the panel's script too: its handout prints a
  // Struktogramm. A screen without the panel gets it after its first frame.
  const { lektionen } = await seitenModul('modell/lektionen/lektionen.js');
  const ziel = ausAdresse('?lektion=2&bildschirm=3');
  const gelesen = { 1: { gesehen: [1], richtig: null, von: null } };
  const start = nach(grundzustand(), { art: 'anfang', ziel }, { art: 'fortschritt', fortschritt: gelesen }, { art: 'aufruf', ziel });
  assert.deepEqual(start.wirkungen, [[{ art: 'liesFortschritt' }, { art: 'algorithmusSkript', sofort: false }], [],
    [{ art: 'lektionen', ziel: { lektion: { nr: 2, bildschirm: 3 }, glossar: false }, imVerlauf: false }]]);
  const da = nach(start.z, { art: 'lektionenGeladen', lektionen, ziel: { lektion: { nr: 2, bildschirm: 3 }, glossar: false }, imVerlauf: false });
  const [starte] = da.wirkungen[0];
  assert.equal(starte.art, 'starte');
  const gezeigt = nach(da.z, { art: 'geladen', nr: starte.nr, modelle: starte.programme.map((p) => modellVon(p, starte.zeile)) });
  const gespeichert = gezeigt.wirkungen[0].find((w) => w.art === 'speichere');
  // Seen, and the screen to go on from.
  assert.deepEqual(gespeichert.fortschritt, { ...gelesen, 2: { gesehen: [3], richtig: null, von: null }, zuletzt: { nr: 2, bildschirm: 3 } });
  assert.equal(gezeigt.z.fortschritt, gespeichert.fortschritt);
  // A screen that points into the panel opens it: its script comes at once,
  // while the screen's run is made, and once.
  const zeigend = ausAdresse('?lektion=2&bildschirm=2');
  const offen = nach(grundzustand(), { art: 'aufruf', ziel: zeigend },
    { art: 'lektionenGeladen', lektionen, ziel: { lektion: { nr: 2, bildschirm: 2 }, glossar: false }, imVerlauf: false });
  const lauf = offen.wirkungen[1].find((w) => w.art === 'starte');
  const mitPanel = nach(offen.z, { art: 'geladen', nr: lauf.nr, modelle: lauf.programme.map((p) => modellVon(p, lauf.zeile)) });
  assert.deepEqual([...offen.wirkungen, ...mitPanel.wirkungen].map((l) => l.filter((w) => w.art === 'algorithmusSkript')),
    [[], [{ art: 'algorithmusSkript', sofort: true }], []]);
  assert.notEqual(mitPanel.z.algorithmus, null);
  // The lesson's other runs are asked for with it, for its handout.
  assert.deepEqual(da.wirkungen[0].find((w) => w.art === 'handzettel'),
    { art: 'handzettel', nr: 2, laeufe: [['postrech', ''], ['infrech', lektionen[1].jetztDu.zeile]] });
  // Where there are exercises to report, the course platform is looked for.
  const ueben = ausAdresse('?modus=ueben&stufe=1&saat=3');
  assert.deepEqual(nach(grundzustand(), { art: 'anfang', ziel: ueben }).wirkungen[0], [{ art: 'liesFortschritt' }, { art: 'verbinde' }]);
});

// "Jetzt du" is "Selbst rechnen": its button starts it afresh rather than
// turning the questions off, and its tally, once answered through, is
// kept with the lesson's progress.
test('"Jetzt du" keeps asking when its button is pressed, and its tally goes into the progress', async () => {
  const { lektionen } = await seitenModul('modell/lektionen/lektionen.js');
  const { ersteOffene, frageVon } = await seitenModul('modell/raten/raten.js');
  const { geprueft } = await seitenModul('modell/lektionen/fortschritt.js');
  const l = lektionen[0];
  const ziel = ausAdresse(`?lektion=1&bildschirm=${l.bildschirme.length + 1}`);
  const start = nach({ ...grundzustand(), lektionen }, { art: 'aufruf', ziel });
  const starte = start.wirkungen[0].find((w) => w.art === 'starte');
  let { z } = nach(start.z, geladen(starte));
  assert.deepEqual([z.modus, z.position, z.ratenAb], ['raten', l.jetztDu.schritt, l.jetztDu.schritt - 1]);
  // Reached by "Weiter" from the screen before, whose run (postrech's) is
  // shorter than its step: it opens there all the same, not at the end of
  // the run shown before it.
  const vorher = nach({ ...grundzustand(), lektionen }, { art: 'aufruf', ziel: ausAdresse(`?lektion=1&bildschirm=${l.bildschirme.length}`) });
  const alt = vorher.wirkungen[0].find((w) => w.art === 'starte');
  const davor = nach(vorher.z, geladen(alt)).z;
  assert.ok(davor.modelle[0].schritte.length < l.jetztDu.schritt);
  const weiter = nach(davor, { art: 'blaettere', um: 1 });
  const neu = weiter.wirkungen[0].find((w) => w.art === 'starte');
  const dort = nach(weiter.z, geladen(neu)).z;
  assert.deepEqual([dort.modus, dort.position, dort.ratenAb], ['raten', l.jetztDu.schritt, l.jetztDu.schritt - 1]);
  ({ z } = nach({ ...z, antworten: new Map([[30, { antwort: null, richtig: false }]]) }, { art: 'raten' }));
  assert.deepEqual([z.modus, z.antworten.size], ['raten', 0]);
  // Answered through, one wrong and one not known, the rest right.
  const m = z.modelle[0];
  let wirkungen = [];
  for (let n = 0; ersteOffene(z, m) !== Infinity; n++) {
    const i = ersteOffene(z, m);
    const f = frageVon(m, i, z);
    const antwort = n === 0 ? null : f.richtig;
    const r = nach({ ...z, position: i + 1 }, f.art === 'zahl' && antwort !== null ? { art: 'frageZahl', text: antwort } : { art: 'antwort', i, antwort },
      ...(f.art === 'zahl' && antwort !== null ? [{ art: 'pruefeZahl', i }] : []));
    z = r.z;
    wirkungen = r.wirkungen.flat();
  }
  const fragen = m.schritte.filter((_, i) => i >= l.jetztDu.schritt - 1 && frageVon(m, i, z)).length;
  assert.deepEqual(z.fortschritt[1].raten, { richtig: fragen - 1, von: fragen - 1 });
  assert.deepEqual(wirkungen.find((w) => w.art === 'speichere').fortschritt, z.fortschritt);
  // Read back, only what has the shape the page writes is taken.
  assert.deepEqual(geprueft(JSON.parse(JSON.stringify(z.fortschritt))), z.fortschritt);
  assert.deepEqual(geprueft({ 1: { gesehen: [1], raten: { richtig: 'x', von: 2 } }, zuletzt: { nr: 1 } }),
    { 1: { gesehen: [1], richtig: null, von: null } });
});

// A run of two steps can be played and has a slider to move: a program's
// refusal at its check, in two rows.
test('a run of two steps plays', () => {
  const { z } = gezeigt('?programm=infrech&zeile=');
  assert.equal(z.modelle[0].schritte.length, 2);
  const r = nach(z, { art: 'spiele' });
  assert.equal(r.z.spielt, true);
  assert.equal(nach(r.z, { art: 'weiterSpielen' }).z.position, 2);
});

// A package holds the set shown: a pass mark typed and not yet taken by
// "Satz zeigen" (which alone changes nothing one sees) saves nothing, and
// says why; taken, it saves the set with it.
test('a package is saved from the set shown, not from settings typed since', async () => {
  const bewertung = await seitenModul('modell/ueben/bewertung.js');
  const { uebergaenge: satzwege } = await seitenModul('modell/uebergaenge/satzwege.js');
  const start = nach(grundzustand(), { art: 'aufruf', ziel: ausAdresse('?modus=ueben&stufe=1&saat=3') });
  const { nr, ueben } = start.wirkungen[0].find((w) => w.art === 'aufgabensatz');
  const gezeigt = nach(start.z, { art: 'aufgabensatzGeladen', nr, ueben, aufgabensatz: [], bewertung, satzwege }).z;
  assert.equal(nach(gezeigt, { art: 'paket' }).wirkungen[0][0].art, 'paket');
  const getippt = nach(gezeigt, { art: 'wahl', feld: 'bestehen', wert: '80' });
  const versucht = nach(getippt.z, { art: 'paket' });
  assert.deepEqual(versucht.wirkungen, [[]]);
  assert.match(versucht.z.paket.text, /^Erst „Satz zeigen“/);
  const gezeigt2 = nach(getippt.z, { art: 'satzZeigen' });
  const { nr: nr2, ueben: ueben2 } = gezeigt2.wirkungen[0].find((w) => w.art === 'aufgabensatz');
  const danach = nach(gezeigt2.z, { art: 'aufgabensatzGeladen', nr: nr2, ueben: ueben2, aufgabensatz: [], bewertung, satzwege });
  const [w] = nach(danach.z, { art: 'paket' }).wirkungen[0];
  assert.deepEqual([w.art, w.ueben.bestehen], ['paket', 80]);
});
