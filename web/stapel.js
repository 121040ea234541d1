// One step of the stack work as a picture: each stack a column of boxes from
// the bottom up, what came on top since the step before marked "neu", what
// was taken off drawn faded above it as "weg"; the counters as counters.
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

  function element(tag, klasse, text) {
    const e = document.createElement(tag);
    if (klasse) e.className = klasse;
    if (text !== undefined) e.textContent = text;
    return e;
  }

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

  function kasten(text, art) {
    const li = element('li', 'kasten ' + (istWert(text) ? 'wert' : 'zeichen'));
    if (art) li.classList.add(art);
    li.append(element('span', 'inhalt', text));
    if (art) li.append(element('span', 'marke', art === 'neu' ? 'neu' : 'weg'));
    return li;
  }

  function eintraege(n) {
    return n === 1 ? '1 Eintrag' : n + ' Einträge';
  }

  function zeichneStapel(stapel, vorher) {
    const { gleich, entnommen } = vergleiche(vorher, stapel.eintraege);
    const figur = element('figure', 'stapel');
    const titel = element('figcaption');
    titel.append(element('code', 'name', stapel.name));
    if (rollen[stapel.name]) titel.append(' ', element('span', 'rolle', rollen[stapel.name]));
    titel.append(element('span', 'anzahl', eintraege(stapel.eintraege.length)));
    const saeule = element('ol', 'saeule');
    saeule.setAttribute('aria-label', stapel.name + ', von unten nach oben');
    stapel.eintraege.forEach((text, i) => {
      const k = kasten(text, i >= gleich ? 'neu' : '');
      if (i === stapel.eintraege.length - 1) k.classList.add('oben');
      saeule.append(k);
    });
    if (stapel.eintraege.length === 0) saeule.append(element('li', 'leer', 'leer'));
    // Drawn above the top, in the order they lay there.
    for (const text of entnommen) saeule.append(kasten(text, 'entnommen'));
    figur.append(saeule, titel);
    return figur;
  }

  function zeichneZaehler(zaehler, vorher) {
    const liste = element('dl', 'zaehler');
    for (const z of zaehler) {
      const feld = element('div', 'zaehlerfeld');
      const name = element('dt', '', z.name);
      if (zaehlerRollen[z.name]) name.title = zaehlerRollen[z.name];
      const wert = element('dd', '', String(z.wert));
      feld.append(name, wert);
      if (vorher !== undefined && vorher.get(z.name) !== undefined && vorher.get(z.name) !== z.wert) {
        feld.classList.add('geaendert');
        feld.append(element('dd', 'vorher', 'vorher ' + vorher.get(z.name)));
      }
      if (zaehlerRollen[z.name]) feld.append(element('dd', 'rolle', zaehlerRollen[z.name]));
      liste.append(feld);
    }
    return liste;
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

  // The stacks and counters of step i against what came before.
  function zeichne(schritte, i) {
    const schritt = schritte[i];
    const vorher = zuletzt(schritte, i);
    const bild = element('div', 'bild');
    const reihe = element('div', 'stapelreihe');
    for (const s of schritt.stapel) reihe.append(zeichneStapel(s, vorher.stapel.get(s.name)));
    if (schritt.stapel.length === 0) {
      reihe.append(element('p', 'ohne', 'In diesem Schritt liegt nichts auf einem Stapel.'));
    }
    bild.append(reihe);
    if (schritt.zaehler.length > 0) bild.append(zeichneZaehler(schritt.zaehler, vorher.zaehler));
    return bild;
  }

  return { zeichne };
})();
