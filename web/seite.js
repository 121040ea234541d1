// The page: the choice of one program or two side by side, the line, the
// examples and the address (?programm=a[,b]&zeile=...&schritt=...
// &modus=raten&ansicht=kompakt,alle), which always names the run shown, its
// step, the mode and the view, so that a run can be handed on as a link: to
// a step for a question, to the table for a handout, to a run to predict, or
// into a course page as a compact frame. A value the page does not know is
// left out and its default taken.
'use strict';

(() => {
  let laufNr = 0;  // a later run wins over one still under way
  let gezeigt = null;  // { programme, zeile } of the run shown
  let kompakt = false;  // the view for a frame: the line, the dialogue, the steps

  // The buttons below the line; the first example stands in the form when
  // the address names no run.
  const beispiele = [
    { programme: ['funkrech'], zeile: '((2+3)*(sin(pi/2)))' },
    { programme: ['funkrech'], zeile: '((2+3)*4)' },
    { programme: ['infrech'], zeile: '(1/0)' },
    { programme: ['direktrech'], zeile: '2*(3+4)-3!' },
    { programme: ['postrech'], zeile: '' },
    { programme: ['funkrech', 'direktrech'], zeile: '((2+3)*4)' },
    // infrech refuses what direktrech takes: both answers side by side.
    { programme: ['infrech', 'direktrech'], zeile: '2*3+4' },
  ];

  // A program with an expression built in reads no line.
  const liestZeile = (programm) => !Programme.von(programm).eingebaut;
  const liestEine = (programme) => programme.some(liestZeile);

  // The programs chosen: the first, and a second one if it is another.
  function gewaehlt() {
    const erstes = document.querySelector('input[name="programm"]:checked').value;
    const zweites = $('zweites').value;
    return zweites && zweites !== erstes ? [erstes, zweites] : [erstes];
  }

  function hinweis(programme) {
    const eingebaut = programme.map(Programme.von).find((p) => p.eingebaut);
    const liest = `Höchstens ${Programme.laenge} Zeichen, wie die Konsole sie liest. Eingabe startet.`;
    if (!eingebaut) return liest;
    const selbst = `${eingebaut.name} liest keine Eingabe: es wertet den eingebauten Ausdruck ${eingebaut.eingebaut} aus.`;
    return liestEine(programme) ? `${liest} ${selbst}` : selbst;
  }

  // Where no program chosen reads a line, the field shows the built-in
  // expression, and the line typed for the others stays until they are
  // chosen again. The second choice offers every program but the first.
  let getippt = '';
  function passeAn() {
    const erstes = document.querySelector('input[name="programm"]:checked').value;
    for (const o of $('zweites').options) o.disabled = o.value === erstes;
    if ($('zweites').value === erstes) $('zweites').value = '';
    const programme = gewaehlt();
    const liest = liestEine(programme);
    if (!liest && !$('zeile').disabled) getippt = $('zeile').value;
    if (liest && $('zeile').disabled) $('zeile').value = getippt;
    if (!liest) $('zeile').value = Programme.von(erstes).eingebaut;
    $('zeile').disabled = !liest;
    $('zeile-hinweis').textContent = hinweis(programme);
  }

  // The programs and their line in the form, as if chosen and typed.
  function fuelle(programme, zeile) {
    document.querySelector(`input[name="programm"][value="${programme[0]}"]`).checked = true;
    $('zweites').value = programme[1] || '';
    passeAn();
    if (liestEine(programme)) $('zeile').value = zeile;
  }

  // "+" stays a plus, as a teacher typing an address by hand means it.
  function ausAdresse(suche) {
    const werte = new Map();
    for (const teil of suche.replace(/^\?/, '').split('&')) {
      const gleich = teil.indexOf('=');
      if (gleich < 0) continue;
      try {
        werte.set(decodeURIComponent(teil.slice(0, gleich)), decodeURIComponent(teil.slice(gleich + 1)));
      } catch (e) {
        // A broken escape leaves that part out.
      }
    }
    return werte;
  }

  // Step 1, the steps shown to look at and the full page are what a bare
  // link shows.
  function adresse(programme, zeile, schritt, { raten, alle }) {
    let a = '?programm=' + programme.join(',');
    if (liestEine(programme)) a += '&zeile=' + encodeURIComponent(zeile);
    if (schritt > 1) a += '&schritt=' + schritt;
    if (raten) a += '&modus=raten';
    const ansicht = [kompakt && 'kompakt', alle && 'alle'].filter(Boolean);
    if (ansicht.length > 0) a += '&ansicht=' + ansicht.join(',');
    return a;
  }

  // A new run gets an entry of the history of its own; a step or a change
  // of view only changes the address, or every step would be one. In a
  // frame the history is that of the page around it: there a run only
  // changes the address too.
  function folgeAdresse(neu) {
    if (!gezeigt) return;
    const paar = gezeigt.programme.length === 2;
    const ziel = adresse(gezeigt.programme, gezeigt.zeile, paar ? Vergleich.aktuell() : Schritte.aktuell(),
      { raten: !paar && Schritte.ratenAn(), alle: !paar && Schritte.alleGezeigt() });
    if (location.search === ziel) return;
    try {
      if (neu && !kompakt) history.pushState(null, '', ziel);
      else history.replaceState(null, '', ziel);
    } catch (e) {
      // Some browsers keep the address of a page from disk as it is.
    }
  }

  async function lauf(programm, zeile) {
    try {
      return await Lauf.starte(programm, zeile);
    } catch (e) {
      return { dialog: [], schritte: [], status: null, abbruch: String(e.message || e) };
    }
  }

  function zeigeEinen({ programm, zeile, r }, start) {
    $('dialog').replaceChildren(...Antwort.dialog(r.dialog));
    $('status').textContent = Antwort.status(r);
    $('status').className = 'status ' + (r.status === 0 ? 'gut' : 'schlecht');
    Schritte.setze(r.schritte, Antwort.karte(r, programm), { programm, titel: Antwort.titel(programm, zeile) }, start);
  }

  // Runs the line through one program or two and shows it from the step
  // given (1 by default; with two, the tick).
  async function rechne(programme, zeile, neueAdresse, start = 1) {
    const nr = ++laufNr;
    document.body.classList.add('laeuft');
    const laeufe = await Promise.all(programme.map(async (programm) => ({ programm, zeile, r: await lauf(programm, zeile) })));
    if (nr !== laufNr) return;
    document.body.classList.remove('laeuft');
    const paar = laeufe.length === 2;
    document.body.classList.toggle('zu-zweit', paar);
    $('dialog-bereich').hidden = paar;
    $('schritte-bereich').hidden = paar;
    $('vergleich-bereich').hidden = !paar;
    if (paar) Vergleich.setze(laeufe, start);
    else zeigeEinen(laeufe[0], start);
    gezeigt = { programme, zeile };
    folgeAdresse(neueAdresse);
    document.body.dataset.fertig = String(nr);
  }

  // Shows the run that the address names, if it names one. Of programm the
  // first two programs it knows count; "Selbst rechnen" and the table are
  // for one program, and two are shown without them.
  function ausDerAdresse(neueAdresse) {
    const werte = ausAdresse(location.search);
    const liste = (name) => (werte.get(name) || '').split(',');
    const ansicht = liste('ansicht');
    kompakt = ansicht.includes('kompakt');
    document.body.classList.toggle('kompakt', kompakt);
    const programme = [...new Set(liste('programm').filter((p) => Programme.von(p)))].slice(0, 2);
    if (programme.length === 0) return false;
    // One line, as typed at the console: up to its end, no longer than the
    // console reads.
    const zeile = liestEine(programme) ?
      (werte.get('zeile') || '').split('\n')[0].slice(0, Programme.laenge) : '';
    // A step that is no whole number is left out: the run opens at its
    // first step. Any other is taken into the run.
    const schritt = /^[+-]?[0-9]+$/.test(werte.get('schritt') || '') ? Number(werte.get('schritt')) : 1;
    Schritte.modus(werte.get('modus') === 'raten' && programme.length === 1);
    Schritte.zeigeAlle(ansicht.includes('alle'));
    fuelle(programme, zeile);
    rechne(programme, zeile, neueAdresse, schritt);
    return true;
  }

  // The choices of program, the field's limit and the examples.
  function baue() {
    const start = beispiele[0].programme[0];
    document.querySelector('#eingabe .programme').append(...Programme.liste.map((p) =>
      element('label', {},
        element('input', { type: 'radio', name: 'programm', value: p.name, checked: p.name === start }),
        ' ', element('b', {}, p.name), ' ',
        element('span', {}, p.eingebaut ? `${p.text} ${p.eingebaut}` : p.text))));
    $('zweites').append(...Programme.liste.map((p) => element('option', { value: p.name }, p.name)));
    $('zeile').maxLength = Programme.laenge;
    document.querySelector('#eingabe .beispiele').append(...beispiele.map((b) => {
      const knopf = element('button', { type: 'button' }, [b.programme.join(' + '), b.zeile].filter(Boolean).join(' '));
      knopf.addEventListener('click', () => {
        fuelle(b.programme, b.zeile);
        rechne(b.programme, b.zeile, true);
      });
      return knopf;
    }));
  }

  function einrichten() {
    baue();
    Schritte.einrichten(() => folgeAdresse(false));
    Vergleich.einrichten(() => folgeAdresse(false));
    for (const r of document.querySelectorAll('input[name="programm"]')) {
      r.addEventListener('change', passeAn);
    }
    $('zweites').addEventListener('change', passeAn);
    $('eingabe').addEventListener('submit', (e) => {
      e.preventDefault();
      const programme = gewaehlt();
      rechne(programme, liestEine(programme) ? $('zeile').value : '', true);
    });
    window.addEventListener('popstate', () => ausDerAdresse(false));
    if (!ausDerAdresse(false)) fuelle(beispiele[0].programme, beispiele[0].zeile);
  }

  einrichten();
})();
