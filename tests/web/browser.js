// Debian's Chromium, headless, driven by playwright-core, with the page
// served from its folder on 127.0.0.1: shared by the browser tests and the
// benchmark (bench/web.js).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');
const seiteServer = require('../../tools/seite_server.js');

const wurzel = path.resolve(__dirname, '../..');
const webOrdner = path.resolve(process.env.RECHNER_WEB_DIR || path.join(wurzel, 'build/web'));
const chromiumPfad = process.env.RECHNER_CHROMIUM || '/usr/bin/chromium';

// Without the background services Chromium asks for nothing outside; they
// would only be refused on a machine without a network.
const schalter = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Starts the server and the browser. Returns { browser, url, anfragen, ende }.
async function starte() {
  if (!fs.existsSync(path.join(webOrdner, 'index.html'))) {
    throw new Error(`${webOrdner}/index.html fehlt: erst "make web"`);
  }
  const { server, url, anfragen } = await seiteServer.starte(webOrdner);
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'rechner-chromium-'));
  let browser;
  try {
    const kontext = await chromium.launchPersistentContext(profil, {
      executablePath: chromiumPfad,
      headless: true,
      args: schalter,
      viewport: { width: 1100, height: 900 },
    });
    browser = kontext;
  } catch (e) {
    server.close();
    fs.rmSync(profil, { recursive: true, force: true });
    throw e;
  }
  const ende = async () => {
    await browser.close();
    server.close();
    fs.rmSync(profil, { recursive: true, force: true });
  };
  return { browser, url, anfragen, ende, webOrdner };
}

// A new tab that notes every console error, page error and failed request.
async function neueSeite(umgebung, viewport) {
  const seite = await umgebung.browser.newPage();
  if (viewport) await seite.setViewportSize(viewport);
  const fehler = [];
  seite.on('console', (m) => { if (m.type() === 'error') fehler.push('console: ' + m.text()); });
  seite.on('pageerror', (e) => fehler.push('pageerror: ' + e.message));
  seite.on('requestfailed', (r) => fehler.push('requestfailed: ' + r.url()));
  const anfragen = [];
  seite.on('request', (r) => anfragen.push(r.url()));
  return { seite, fehler, anfragen };
}

// Opens index.html with the query and waits for the run it names.
async function oeffne(umgebung, seite, suche) {
  await seite.goto(umgebung.url + 'index.html' + suche);
  if (suche) await seite.waitForSelector('body[data-fertig]');
}

module.exports = { starte, neueSeite, oeffne, wurzel };
