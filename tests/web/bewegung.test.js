// Nothing on the page moves while it loads: from the first paint until a
// link's run (or set of exercises) is drawn, what the learner sees stays
// where it was. Each address is opened in a fresh tab at a desktop's and
// a phone's width, once as it comes and once with the page's scripts held
// back, so that the first paint surely comes before them (as on a slow
// line). Chromium reports each layout shift; Firefox reports none, so
// there every frame's boxes are compared with the frame before: a box seen
// in both that moved counts as Chromium's score counts it (the area moved
// in, times the distance), taken generously (the bounding box of all that
// moved in a frame).
'use strict';
const { describe, test } = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const browser = require('./browser.js');

const bilder = process.env.RECHNER_BILDER_DIR || path.join(browser.wurzel, 'build/web-test');

// The most a load may shift in all.
const hoechstens = 0.01;

const faelle = [
  ['ein Lauf', '?programm=direktrech&zeile=2*(3%2B4)-3!'],
  // The panel "Algorithmus" comes in a script of its own, which the page waits for.
  ['ein Lauf mit Algorithmus', '?programm=direktrech&zeile=2*(3%2B4)-3!&schritt=12&algorithmus=struktogramm'],
  ['ein Fehler', '?programm=infrech&zeile=(1%2F0)'],
  ['eine abgelehnte Zeile', '?programm=direktrech&zeile=2*(3'],
  ['zwei Programme', '?programm=funkrech,direktrech&zeile=((2%2B3)*4)'],
  // "Selbst rechnen"'s questions come in a script of their own, which a run that asks waits for.
  ['Selbst rechnen', '?programm=direktrech&zeile=2*(3%2B4)-3!&modus=raten&schritt=5'],
  ['Jetzt du', '?lektion=1&bildschirm=5'],
  ['postrech', '?programm=postrech'],
  ['die Übungen', '?modus=ueben&stufe=2&saat=4711'],
  ['das Arbeitsblatt', '?modus=ueben&stufe=2&saat=4711&ansicht=blatt'],
  ['ohne Lauf', ''],
];

const breiten = [
  ['Bildschirm', { width: 1350, height: 940 }],
  ['Telefon', { width: 412, height: 823 }],
];

// How long the page's scripts are held back.
const aufschub = 400;

// Runs in the page before its own scripts: notes Chromium's layout shifts
// (none after input, as their score counts them) and, in every frame,
// the boxes of what is shown, summing what moved.
function beobachte() {
  const messung = { verschiebungen: [], boxwert: 0, bewegt: [] };
  window.rechnerMessung = messung;
  if (PerformanceObserver.supportedEntryTypes.includes('layout-shift')) {
    new PerformanceObserver((liste) => {
      for (const e of liste.getEntries()) {
        if (e.hadRecentInput) continue;
        messung.verschiebungen.push({
          wert: e.value,
          quellen: e.sources.map((q) => {
            const n = q.node;
            const name = !n ? '?' : n.nodeType === 1 ? n.tagName.toLowerCase() + (n.id ? '#' + n.id : '') +
              (n.className && typeof n.className === 'string' ? '.' + n.className.trim().split(/\s+/).join('.') : '') : '#text';
            return `${name} ${Math.round(q.previousRect.y)}→${Math.round(q.currentRect.y)}`;
          }),
        });
      }
    }).observe({ type: 'layout-shift', buffered: true });
  }
  const boxen = new Map();
  const name = (n) => n.tagName.toLowerCase() + (n.id ? '#' + n.id : '') + (n.classList.length ? '.' + [...n.classList].join('.') : '');
  const blick = () => {
    const breite = innerWidth;
    const hoehe = innerHeight;
    let links = Infinity, oben = Infinity, rechts = -Infinity, unten = -Infinity, weg = 0;
    const bewegt = [];
    for (const el of document.querySelectorAll('body > *, main > *, .karte > *, form > *, header > *, footer > *')) {
      const r = el.getBoundingClientRect();
      // Shown: drawn, in the window or not; it counts where it is in the
      // window before or after.
      const gezeigt = r.width > 0 && r.height > 0 && el.checkVisibility({ visibilityProperty: true, opacityProperty: true });
      const imFenster = r.bottom > 0 && r.top < hoehe;
      const alt = boxen.get(el);
      boxen.set(el, { x: r.left, y: r.top, w: r.width, h: r.height, gezeigt, imFenster });
      if (!alt || !alt.gezeigt || !gezeigt || !(alt.imFenster || imFenster)) continue;
      const d = Math.max(Math.abs(r.left - alt.x), Math.abs(r.top - alt.y));
      if (d < 1) continue;
      weg = Math.max(weg, d);
      bewegt.push(`${name(el)} ${Math.round(alt.y)}→${Math.round(r.top)}`);
      links = Math.min(links, r.left, alt.x);
      oben = Math.min(oben, r.top, alt.y);
      rechts = Math.max(rechts, r.right, alt.x + alt.w);
      unten = Math.max(unten, r.bottom, alt.y + alt.h);
    }
    if (bewegt.length > 0) {
      const flaeche = (Math.min(rechts, breite) - Math.max(links, 0)) * (Math.min(unten, hoehe) - Math.max(oben, 0));
      const wert = (Math.max(flaeche, 0) / (breite * hoehe)) * Math.min(weg / Math.max(breite, hoehe), 1);
      messung.boxwert += wert;
      messung.bewegt.push(...bewegt);
    }
    requestAnimationFrame(blick);
  };
  requestAnimationFrame(blick);
}

for (const motor of browser.motoren) {
  describe(motor, () => {
    const sitzung = browser.sitzung(motor, bilder);

    // One load: the shift it measured, with what moved.
    async function lade(suche, fenster, zurueckhalten) {
      const seite = await sitzung.neueSeite(fenster);
      try {
        await seite.evaluateOnNewDocument(beobachte);
        if (zurueckhalten) {
          await seite.setRequestInterception(true);
          seite.on('request', (r) => {
            if (/\.js$/.test(new URL(r.url()).pathname)) setTimeout(() => r.continue(), aufschub);
            else r.continue();
          });
        }
        await seite.goto(sitzung.umgebung.url + 'index.html' + suche);
        if (suche) await seite.waitForSelector('body[data-fertig]');
        else await seite.waitForSelector('#eingabe .beispiele button');
        // Whatever a view does after its first frame happens in these.
        await new Promise((fertig) => setTimeout(fertig, 300));
        return await seite.evaluate(() => {
          const m = window.rechnerMessung;
          const summe = m.verschiebungen.reduce((s, v) => s + v.wert, 0);
          return { summe, boxwert: m.boxwert, verschiebungen: m.verschiebungen, bewegt: m.bewegt };
        });
      } finally {
        await seite.close();
      }
    }

    for (const [fall, suche] of faelle) {
      test(`nothing moves while it loads: ${fall}`, async (t) => {
        for (const [breite, fenster] of breiten) {
          for (const zurueckhalten of [false, true]) {
            const wie = `${breite}${zurueckhalten ? ', Skripte zurückgehalten' : ''}`;
            await t.test(wie, async () => {
              const m = await lade(suche, fenster, zurueckhalten);
              const wert = motor === 'chromium' ? m.summe : m.boxwert;
              const was = motor === 'chromium' ? m.verschiebungen.flatMap((v) => v.quellen) : m.bewegt;
              assert.ok(wert <= hoechstens, `${wert.toFixed(4)}: ${was.slice(0, 12).join('; ')}`);
            });
          }
        }
      });
    }

    // A run that plays by itself moves nothing either: the step's picture
    // keeps the room of the run's tallest while it plays (the stages'
    // rules differ in length, the tree grows), so that the legend, the
    // result and the footer stay where they are. What follows the click
    // that starts it is not counted, as a browser's score does not.
    test('nothing moves while a run plays', async (t) => {
      for (const [breite, fenster] of breiten) {
        await t.test(breite, async () => {
          const seite = await sitzung.neueSeite(fenster);
          try {
            await seite.evaluateOnNewDocument(beobachte);
            await seite.goto(sitzung.umgebung.url + 'index.html?programm=direktrech&zeile=2*(3%2B4)-3!&tempo=4');
            await seite.waitForSelector('body[data-fertig]');
            await seite.click('#abspielen');
            await new Promise((fertig) => setTimeout(fertig, 600));
            await seite.evaluate(() => {
              const m = window.rechnerMessung;
              m.verschiebungen.length = 0;
              m.bewegt.length = 0;
              m.boxwert = 0;
            });
            await seite.waitForFunction(() => document.getElementById('abspielen').getAttribute('aria-pressed') === 'false', { timeout: 15000 });
            const m = await seite.evaluate(() => window.rechnerMessung);
            const wert = motor === 'chromium' ? m.verschiebungen.reduce((s, v) => s + v.wert, 0) : m.boxwert;
            const was = motor === 'chromium' ? m.verschiebungen.flatMap((v) => v.quellen) : m.bewegt;
            assert.equal(wert, 0, `${wert.toFixed(4)}: ${was.slice(0, 12).join('; ')}`);
          } finally {
            await seite.close();
          }
        });
      }
    });

    test('no page had an error', () => {
      assert.deepEqual(sitzung.fehler.flat(), []);
    });
  });
}
