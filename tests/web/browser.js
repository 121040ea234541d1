// Debian's Chromium and Firefox ESR, headless, driven by puppeteer-core
// (Chromium over CDP, Firefox over WebDriver BiDi), with the page served
// from its folder on 127.0.0.1: shared by the browser tests and the
// benchmark (bench/web.js). Neither browser is downloaded: each is the one
// installed, and each run gets a fresh profile of its own.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const seiteServer = require('../../tools/seite_server.js');

const wurzel = path.resolve(__dirname, '../..');
const webOrdner = path.resolve(process.env.RECHNER_WEB_DIR || path.join(wurzel, 'build/web'));

// How each engine is started. Chromium: without its sandbox, as the tests
// run as root, and without the background services, which would ask for
// things outside on a machine without a network. Firefox runs as root
// headless as it is, given a fresh profile; puppeteer's profile already
// turns off updates, telemetry and safe browsing, and these prefs the
// checks for a captive portal and for the connection.
const motoren = {
  chromium: {
    browser: 'chrome',
    executablePath: process.env.RECHNER_CHROMIUM || '/usr/bin/chromium',
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
  },
  firefox: {
    browser: 'firefox',
    executablePath: process.env.RECHNER_FIREFOX || '/usr/bin/firefox-esr',
    extraPrefsFirefox: {
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
    },
  },
};

// RECHNER_MOTOREN=firefox (or chromium) runs one engine alone.
const namen = (process.env.RECHNER_MOTOREN || 'chromium,firefox').split(',').filter((n) => n in motoren);

const fenster = { width: 1100, height: 900 };

// Starts the server and the browser. Returns { browser, motor, url,
// anfragen, ende, webOrdner }. netz: false leaves the developer tools'
// watch of the network off (no request events then): it records the stack
// of each request a script makes, and in Chromium that costs the page
// milliseconds that a learner's browser never spends (the benchmark times
// without it).
async function starte(motor, { netz = true } = {}) {
  if (!fs.existsSync(path.join(webOrdner, 'index.html'))) {
    throw new Error(`${webOrdner}/index.html fehlt: erst "make web"`);
  }
  const { server, url, anfragen } = await seiteServer.starte(webOrdner);
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), `rechner-${motor}-`));
  let browser;
  try {
    browser = await puppeteer.launch({
      ...motoren[motor],
      headless: true,
      networkEnabled: netz,
      userDataDir: profil,
      defaultViewport: fenster,
    });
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
  return { browser, motor, url, anfragen, ende, webOrdner };
}

// A new tab that notes every console error, page error and failed request.
async function neueSeite(umgebung, viewport) {
  const seite = await umgebung.browser.newPage();
  if (viewport) await seite.setViewport(viewport);
  const fehler = [];
  seite.on('console', (m) => { if (m.type() === 'error') fehler.push('console: ' + m.text()); });
  seite.on('pageerror', (e) => fehler.push('pageerror: ' + (e.message || e)));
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

// One engine for a suite of tests: started before its tests and ended
// after them; each tab it opens keeps its page errors and requests in
// fehler and anfragen, for the suite's last check. bilder: the folder the
// suite's screenshots go to.
function sitzung(motor, bilder) {
  const { before, after } = require('node:test');
  const s = { umgebung: null, fehler: [], anfragen: [] };
  before(async () => {
    s.umgebung = await starte(motor);
    fs.mkdirSync(bilder, { recursive: true });
  });
  after(async () => {
    if (s.umgebung) await s.umgebung.ende();
  });
  s.neueSeite = async (viewport) => {
    const tab = await neueSeite(s.umgebung, viewport);
    s.fehler.push(tab.fehler);
    s.anfragen.push(tab.anfragen);
    return tab.seite;
  };
  return s;
}

module.exports = { starte, neueSeite, oeffne, sitzung, wurzel, motoren: namen };
