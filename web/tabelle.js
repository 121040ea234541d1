// All steps of a run as one table, for an overview and for paper: the
// number, the stage, what happened, the text with its mark, each stack
// (bottom to top, left to right, as in the programs' own table) and the
// counters. A row shows only the stacks its step shows.
'use strict';

const Tabelle = (() => {
  // The stacks and counters in the order the run first shows them.
  function spalten(schritte) {
    const stapel = [];
    const zaehler = [];
    for (const s of schritte) {
      for (const st of s.stapel) if (!stapel.includes(st.name)) stapel.push(st.name);
      for (const z of s.zaehler) if (!zaehler.includes(z.name)) zaehler.push(z.name);
    }
    return { stapel, zaehler, text: schritte.some((s) => Lesestelle.teile(s.eingabe)) };
  }

  // Entries with a blank between them, so that they read and copy as the
  // programs' table writes them.
  function mitLuecken(knoten) {
    return knoten.flatMap((k, i) => (i === 0 ? [k] : [' ', k]));
  }

  function eintrag(text, ...arten) {
    const klasse = ['eintrag', Stapel.istWert(text) ? 'wert' : 'zeichen', ...arten];
    return element('span', { class: klasse.filter(Boolean).join(' ') }, text);
  }

  // What came on top since the step before is marked new, the top entry as
  // in the picture; what was taken off follows, struck through, after "weg".
  function stapelZelle(eintraege, vorher) {
    if (!eintraege) return element('td', {});
    const { gleich, entnommen } = Stapel.vergleiche(vorher, eintraege);
    const n = eintraege.length;
    return element('td', { class: 'stapelzelle' },
      n === 0 ? element('span', { class: 'leer' }, 'leer') : null,
      ...mitLuecken(eintraege.map((t, i) => eintrag(t, i >= gleich && 'neu', i === n - 1 && 'oben'))),
      entnommen.length === 0 ? null : ' ',
      entnommen.length === 0 ? null :
        element('span', { class: 'weg' }, element('span', { class: 'marke' }, 'weg:'), ' ',
          ...mitLuecken(entnommen.map((t) => eintrag(t, 'entnommen')))));
  }

  function zaehlerZelle(wert, alt) {
    if (wert === undefined) return element('td', {});
    const geaendert = alt !== undefined && alt !== wert;
    return element('td', { class: geaendert ? 'zahl geaendert' : 'zahl' }, String(wert),
      geaendert ? element('span', { class: 'nur-vorlesen' }, `, vorher ${alt}`) : null);
  }

  function textZelle(schritt, programm) {
    if (!Lesestelle.teile(schritt.eingabe)) return element('td', {});
    return element('td', { class: 'textzelle' },
      element('span', { class: 'textname' }, Programme.textName(programm, schritt.stufe)),
      Lesestelle.markiert(schritt.eingabe));
  }

  function kopf(sp) {
    const th = (...kinder) => element('th', { scope: 'col' }, ...kinder);
    return element('thead', {}, element('tr', {},
      th('Nr'), th('Stufe'), th('Vorgang'),
      sp.text ? th('Text') : null,
      ...sp.stapel.map((name) => th(element('code', {}, name), ' ',
        element('span', { class: 'klein' }, 'unten … oben'))),
      ...sp.zaehler.map((name) => th(name))));
  }

  // The table of the run; titel names the program and its expression.
  // What each stack and counter held before a step is carried along row by
  // row, as the picture of one step finds it.
  function zeichne(schritte, programm, titel) {
    const sp = spalten(schritte);
    const stapel = new Map();
    const zaehler = new Map();
    const zeilen = schritte.map((s, i) => {
      const jetzt = new Map(s.stapel.map((st) => [st.name, st.eintraege]));
      const werte = new Map(s.zaehler.map((z) => [z.name, z.wert]));
      const zeile = element('tr', {},
        element('th', { scope: 'row' }, String(i + 1)),
        element('td', { class: 'stufenzelle' }, element('code', {}, s.stufe),
          ...(Programme.stufen[s.stufe] ? [' ', element('span', { class: 'klein' }, Programme.stufen[s.stufe])] : [])),
        element('td', {}, s.vorgang),
        sp.text ? textZelle(s, programm) : null,
        ...sp.stapel.map((name) => stapelZelle(jetzt.get(name), stapel.get(name))),
        ...sp.zaehler.map((name) => zaehlerZelle(werte.get(name), zaehler.get(name))));
      for (const [name, e] of jetzt) stapel.set(name, e);
      for (const [name, w] of werte) zaehler.set(name, w);
      return zeile;
    });
    const tabelle = element('table', { class: 'alle-schritte' },
      element('caption', {}, titel, ' ',
        element('span', { class: 'klein' }, schritte.length === 1 ? '1 Schritt' : schritte.length + ' Schritte')),
      kopf(sp), element('tbody', {}, ...zeilen));
    // The text column as wide as the longest text (up to a limit), so that a
    // short expression stays on one line; set through the style object,
    // which the page's security policy allows where a style attribute is not.
    const laengste = Math.max(0, ...schritte.map((s) => s.eingabe?.text?.length ?? 0));
    tabelle.style.setProperty('--textbreite', `${laengste + 1}ch`);
    return tabelle;
  }

  return { zeichne };
})();
