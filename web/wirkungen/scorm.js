// The exercises in a course platform (SCORM 1.2): the platform's API is
// looked for where a platform puts it, and where there is one the page
// tells it the learner's score, status and answers, and takes from it the
// learner's name and the answers saved before. Everything it needs between
// the calls is in the value verbinde() returns, which the page keeps in its
// state and hands back; without a platform that value is null and nothing
// is sent. A platform that answers "false", reports an error or throws
// leaves the set working: the page only says that the result was not taken.
// What is told is made by the page's transitions (ergebnis below); here it
// is only handed over, call by call.
import { kuerze, zeichen255, zeitspanne } from '../modell/lernplattform/sicherung.js';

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
