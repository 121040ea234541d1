// The exercises in a course platform (SCORM 1.2): the platform's API is
// looked for where a platform puts it, and where there is one the page
// tells it the learner's score, status and answers, and takes from it the
// learner's name and the answers saved before. Everything it needs between
// the calls is in the value verbinde() returns, which the page keeps in its
// state and hands back; without a platform that value is null and nothing
// is sent. A platform that answers "false", reports an error or throws
// leaves the set working: the page only says that the result was not taken.

// The most windows up the chain of parents a platform's frames may put
// between itself and the page.
const hoechstensEbenen = 7;

// The API in w or the windows above it. A window of another origin throws
// when it is read: no platform of ours lies beyond it.
function sucheIn(w) {
  for (let ebene = 0; w && ebene <= hoechstensEbenen; ebene++) {
    try {
      if (w.API && typeof w.API.LMSInitialize === 'function') return w.API;
      if (!w.parent || w.parent === w) return null;
      w = w.parent;
    } catch (e) {
      return null;
    }
  }
  return null;
}

export function sucheApi(fenster = window) {
  const hier = sucheIn(fenster);
  if (hier) return hier;
  try {
    return fenster.opener ? sucheIn(fenster.opener) : null;
  } catch (e) {
    return null;
  }
}

// One call of the API: whether it took it (and the value it gave). A
// platform's fault of any kind, an answer other than "true", an error code
// other than 0 or an exception, is a call not taken.
function rufe(api, name, ...werte) {
  try {
    const antwort = api[name](...werte);
    const fehler = String(api.LMSGetLastError());
    const gut = fehler === '0' && (name === 'LMSGetValue' ? typeof antwort === 'string' : String(antwort) === 'true');
    return { gut, wert: gut && name === 'LMSGetValue' ? antwort : null };
  } catch (e) {
    return { gut: false, wert: null };
  }
}

// The most characters a CMIString255 and a CMIString4096 hold; a text cut
// to them keeps whole characters.
const zeichen255 = 255;
const zeichen4096 = 4096;
const kuerze = (text, n) => Array.from(String(text).replace(/[\r\n]+/g, ' ')).slice(0, n).join('');

// A time span as CMITimespan: HHHH:MM:SS.SS.
export function zeitspanne(ms) {
  const hundertstel = Math.min(Math.max(Math.round(ms / 10), 0), 9999 * 360000 + 359999);
  const zwei = (n) => String(n).padStart(2, '0');
  return `${String(Math.floor(hundertstel / 360000)).padStart(4, '0')}:${zwei(Math.floor(hundertstel / 6000) % 60)}:` +
    `${zwei(Math.floor(hundertstel / 100) % 60)}.${zwei(hundertstel % 100)}`;
}

// The answers of a set as cmi.suspend_data: which set, and each answer,
// a text as typed, a row of decisions as one letter each (w waits, z
// first, - none). Texts are cut evenly until the whole fits in 4096
// characters.
export function sicherung(kennung, abgaben) {
  const als = (a) => (Array.isArray(a) ? a.map((w) => (w === 'wartet' ? 'w' : w === 'zuerst' ? 'z' : '-')).join('') : String(a ?? ''));
  const texte = abgaben.map(als);
  for (let laenge = zeichen4096; laenge >= 0; laenge = laenge > 64 ? Math.floor(laenge / 2) : laenge - 8) {
    const text = JSON.stringify({ satz: kennung, antworten: texte.map((t) => kuerze(t, laenge)) });
    if (Array.from(text).length <= zeichen4096) return text;
  }
  return JSON.stringify({ satz: kennung, antworten: [] });
}

// The answers saved for the set kennung, whose tasks have the kinds arten
// ('entscheidung' a row of decisions, each with so many operators), as a
// Map of index -> answer; null where nothing fits the set. What the
// platform hands back is outside input: anything else is left out.
export function ausSicherung(text, kennung, aufgaben) {
  let d;
  try {
    d = JSON.parse(text);
  } catch (e) {
    return null;
  }
  if (!d || d.satz !== kennung || !Array.isArray(d.antworten) || d.antworten.length !== aufgaben.length) return null;
  const abgaben = new Map();
  for (const [i, a] of aufgaben.entries()) {
    const t = d.antworten[i];
    if (typeof t !== 'string') return null;
    if (a.operatoren === null) {
      abgaben.set(i, t);
    } else {
      if (!/^[wz-]*$/.test(t) || t.length !== a.operatoren) return null;
      abgaben.set(i, [...t].map((c) => (c === 'w' ? 'wartet' : c === 'z' ? 'zuerst' : null)));
    }
  }
  return abgaben;
}

// The platform, if the page runs in one: { api, beginn, name, gespeichert,
// angenommen } (name and gespeichert as the platform gave them, or null),
// or null. LMSInitialize is called once here.
export function verbinde(fenster = window) {
  const api = sucheApi(fenster);
  if (!api) return null;
  const beginn = Date.now();
  if (!rufe(api, 'LMSInitialize', '').gut) return { api, beginn, bereit: false, name: null, gespeichert: null, angenommen: true };
  const name = rufe(api, 'LMSGetValue', 'cmi.core.student_name').wert;
  const gespeichert = rufe(api, 'LMSGetValue', 'cmi.suspend_data').wert;
  return { api, beginn, bereit: true, name: name ? kuerze(name, zeichen255) : null, gespeichert: gespeichert || null, angenommen: true };
}

// Tells the platform v the result of one "Auswerten": ergebnis is
// { richtig, aufgaben: [{ antwort, loesung, richtig }] (as texts),
// bestehen (percent), sicherung (the suspend_data) }. The score is in
// percent of the tasks, rounded down, so that it passes exactly where the
// share does; one interaction per task, after those of earlier attempts.
// Returns v with angenommen: whether the platform took all of it.
export function melde(v, ergebnis) {
  if (!v) return v;
  if (!v.bereit) return { ...v, angenommen: false };
  const n = ergebnis.aufgaben.length;
  const prozent = n > 0 ? Math.floor((100 * ergebnis.richtig) / n) : 0;
  const anzahl = rufe(v.api, 'LMSGetValue', 'cmi.interactions._count');
  const erste = anzahl.gut && /^[0-9]+$/.test(anzahl.wert) ? Number(anzahl.wert) : 0;
  const werte = [
    ['cmi.core.score.min', '0'],
    ['cmi.core.score.max', '100'],
    ['cmi.core.score.raw', String(prozent)],
    ['cmi.core.lesson_status', prozent >= ergebnis.bestehen ? 'passed' : 'failed'],
    ...ergebnis.aufgaben.flatMap((a, i) => {
      const feld = `cmi.interactions.${erste + i}.`;
      return [
        [feld + 'id', `aufgabe-${i + 1}`],
        [feld + 'type', 'fill-in'],
        [feld + 'student_response', kuerze(a.antwort, zeichen255)],
        [feld + 'correct_responses.0.pattern', kuerze(a.loesung, zeichen255)],
        [feld + 'result', a.richtig ? 'correct' : 'wrong'],
      ];
    }),
    ['cmi.suspend_data', ergebnis.sicherung],
    ['cmi.core.session_time', zeitspanne(Date.now() - v.beginn)],
  ];
  // Every value is tried, so that one refused leaves the others given.
  let gut = true;
  for (const [feld, wert] of werte) gut = rufe(v.api, 'LMSSetValue', feld, wert).gut && gut;
  gut = rufe(v.api, 'LMSCommit', '').gut && gut;
  return { ...v, angenommen: gut };
}

// The end of the page's session: the time spent, the answers kept for the
// next one (exit suspend), and LMSFinish.
export function beende(v) {
  if (!v || !v.bereit) return;
  rufe(v.api, 'LMSSetValue', 'cmi.core.session_time', zeitspanne(Date.now() - v.beginn));
  rufe(v.api, 'LMSSetValue', 'cmi.core.exit', 'suspend');
  rufe(v.api, 'LMSFinish', '');
}
