// One step of the stack work as a picture: each stack a column of boxes from
// the bottom up, what came on top since the step before marked "neu", what
// was taken off drawn faded above it as "weg"; the counters as counters; and
// beside the stacks od and ot the text that direktrech has still to read.
'use strict';

const Stapel = (() => {
  // What the programs call their stacks and counters, for learners.
  const rollen = {
    st: 'Werte',
    od: 'Operanden',
    ot: 'Operatoren',
    op: 'Operatoren',
    ausdr: 'Postfix-Folge',
    s: 'Folge für die Auswertung',
    arg: 'Zeichen des Ausdrucks',
  };
  const zaehlerRollen = {
    Ebene: 'Klammerebene',
    wartend: 'wartende Operatoren',
  };

  // The entries that stayed are those from the bottom up to the first
  // difference; above it everything is new, and what was there before has
  // left the stack.
  function vergleiche(vorher, jetzt) {
    let gleich = 0;
    if (vorher) {
      while (gleich < vorher.length && gleich < jetzt.length && vorher[gleich] === jetzt[gleich]) {
        gleich++;
      }
    }
    return { gleich, entnommen: vorher ? vorher.slice(gleich) : [] };
  }

  // Values are set apart from operators and brackets by their colour.
  function istWert(text) {
    return /^-?[0-9]/.test(text) || text === 'NaN' || text === 'unendlich';
  }

  function kasten(text, art, oben) {
    const klasse = ['kasten', istWert(text) ? 'wert' : 'zeichen', art, oben && 'oben'];
    return element('li', { class: klasse.filter(Boolean).join(' ') },
      element('span', { class: 'inhalt' }, text),
      art ? element('span', { class: 'marke' }, art === 'neu' ? 'neu' : 'weg') : null);
  }

  function eintraege(n) {
    return n === 1 ? '1 Eintrag' : n + ' Einträge';
  }

  // What was taken off is drawn above the top, in the order it lay there,
  // but is a list of its own: a screen reader must not count it among the
  // stack's entries.
  function zeichneStapel(stapel, vorher) {
    const { gleich, entnommen } = vergleiche(vorher, stapel.eintraege);
    const n = stapel.eintraege.length;
    const saeule = element('ol', { class: 'saeule', 'aria-label': stapel.name + ', von unten nach oben' },
      ...stapel.eintraege.map((text, i) => kasten(text, i >= gleich ? 'neu' : '', i === n - 1)),
      n === 0 ? element('li', { class: 'leer' }, 'leer') : null);
    const weg = entnommen.length === 0 ? null :
      element('ol', { class: 'weg', 'aria-label': stapel.name + ', oben entnommen' },
        ...entnommen.map((text) => kasten(text, 'entnommen')));
    const titel = element('figcaption', {},
      element('code', { class: 'name' }, stapel.name),
      rollen[stapel.name] ? ' ' : null,
      rollen[stapel.name] ? element('span', { class: 'rolle' }, rollen[stapel.name]) : null,
      element('span', { class: 'anzahl' }, eintraege(n)));
    return element('figure', { class: 'stapel' }, saeule, weg, titel);
  }

  // direktrech reads its text while it works on od and ot: what is still to
  // come stands beside them, as the third column of the classic picture.
  function zeichneRest(rest) {
    return element('figure', { class: 'stapel noch' },
      element('p', { class: 'band' },
        rest ? element('code', {}, rest) : element('span', { class: 'leer' }, 'nichts mehr')),
      element('figcaption', {},
        element('span', { class: 'name' }, 'noch zu lesen'),
        element('span', { class: 'anzahl' }, rest.length === 1 ? '1 Zeichen' : rest.length + ' Zeichen')));
  }

  function zeichneZaehler(zaehler, vorher) {
    return element('dl', { class: 'zaehler' }, ...zaehler.map((z) => {
      const alt = vorher.get(z.name);
      const geaendert = alt !== undefined && alt !== z.wert;
      const rolle = zaehlerRollen[z.name];
      return element('div', { class: geaendert ? 'zaehlerfeld geaendert' : 'zaehlerfeld' },
        element('dt', { title: rolle }, z.name),
        element('dd', {}, String(z.wert)),
        geaendert ? element('dd', { class: 'vorher' }, 'vorher ' + alt) : null,
        rolle ? element('dd', { class: 'rolle' }, rolle) : null);
    }));
  }

  // What each stack and counter held the last time a step showed it, up to
  // step index i (exclusive): a step that leaves one out does not empty it.
  function zuletzt(schritte, i) {
    const stapel = new Map();
    const zaehler = new Map();
    for (let j = 0; j < i; j++) {
      for (const s of schritte[j].stapel) stapel.set(s.name, s.eintraege);
      for (const z of schritte[j].zaehler) zaehler.set(z.name, z.wert);
    }
    return { stapel, zaehler };
  }

  // The stacks and counters of step i against what came before; rest is
  // the text still to read (null if the step reads none).
  function zeichne(schritte, i, rest) {
    const schritt = schritte[i];
    const vorher = zuletzt(schritte, i);
    const namen = schritt.stapel.map((s) => s.name);
    const mitRest = rest !== null && namen.includes('od') && namen.includes('ot');
    const reihe = element('div', { class: 'stapelreihe' },
      mitRest ? zeichneRest(rest) : null,
      ...schritt.stapel.map((s) => zeichneStapel(s, vorher.stapel.get(s.name))),
      schritt.stapel.length === 0 ?
        element('p', { class: 'ohne' }, 'In diesem Schritt liegt nichts auf einem Stapel.') : null);
    return element('div', { class: 'bild' }, reihe,
      schritt.zaehler.length > 0 ? zeichneZaehler(schritt.zaehler, vorher.zaehler) : null);
  }

  // The stacks and counters as they stand before step i, without marks:
  // those step i will show, and within a stage those the step before
  // showed, so that a question about step i has in sight what the step
  // works on (the conversion's last step turns ausdr round into s). A new
  // stage starts on stacks of its own.
  function zeichneVorher(schritte, i) {
    const vorher = zuletzt(schritte, i);
    const davor = schritte[i - 1];
    const quellen = davor && davor.stufe === schritte[i].stufe ? [davor, schritte[i]] : [schritte[i]];
    const namen = (art) => [...new Set(quellen.flatMap((s) => s[art].map((x) => x.name)))];
    const stapel = namen('stapel').map((name) => ({ name, eintraege: vorher.stapel.get(name) || [] }));
    const zaehler = namen('zaehler').filter((name) => vorher.zaehler.has(name))
      .map((name) => ({ name, wert: vorher.zaehler.get(name) }));
    return element('div', { class: 'bild' },
      element('div', { class: 'stapelreihe' }, ...stapel.map((s) => zeichneStapel(s, s.eintraege))),
      zaehler.length > 0 ? zeichneZaehler(zaehler, vorher.zaehler) : null);
  }

  // The result of a run: the one entry that its last step, the end of the
  // evaluation, took off the top of the stack it shows. A run that ends
  // otherwise (a rejected line, a division by zero, an empty stack at the
  // end) has none: null.
  function ergebnis(schritte) {
    const i = schritte.length - 1;
    if (i < 0 || schritte[i].stufe !== 'calc_ausdruck' || schritte[i].stapel.length !== 1) return null;
    const stapel = schritte[i].stapel[0];
    const vorher = zuletzt(schritte, i).stapel.get(stapel.name);
    const { gleich, entnommen } = vergleiche(vorher, stapel.eintraege);
    return entnommen.length === 1 && gleich === stapel.eintraege.length ? entnommen[0] : null;
  }

  return { zeichne, zeichneVorher, ergebnis, vergleiche, zuletzt, istWert, rollen };
})();
