// The exercises in a course platform (SCORM 1.2): the platform's API is
// looked for where a platform puts it, and where there is one the page
// takes from it what it keeps of the learner and the attempt, and tells it
// the values the page's transitions make (modell/lernplattform/meldung.js).
// Everything it needs between the calls is in the value verbinde() returns,
// which the page keeps in its state and hands back; without a platform that
// value is null and nothing is sent. A platform that answers "false",
// reports an error or throws leaves the set working: the page only hears
// that the values were not taken. Here they are only handed over, call by
// call.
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

// The platform, if the page runs in one: { api, beginn, bereit, name, id,
// status, roh, gespeichert } (the learner's name and id, the attempt's
// status and score, the suspend data, as the platform gave them, or null),
// or null. LMSInitialize is called once here; bereit is false where it
// failed.
export function verbinde(fenster = window) {
  const api = sucheApi(fenster);
  if (!api) return null;
  const beginn = Date.now();
  if (!rufe(api, 'LMSInitialize', '').gut) return { api, beginn, bereit: false, name: null, id: null, status: null, roh: null, gespeichert: null };
  const lies = (feld) => rufe(api, 'LMSGetValue', feld).wert;
  const name = lies('cmi.core.student_name');
  return {
    api, beginn, bereit: true, name: name ? kuerze(name, zeichen255) : null, id: lies('cmi.core.student_id'),
    status: lies('cmi.core.lesson_status'), roh: lies('cmi.core.score.raw'), gespeichert: lies('cmi.suspend_data') || null,
  };
}

// Sets each value of werte ([element, value], in order) in the platform v,
// then commits where festschreiben. Whether the platform took all of it:
// every value is tried, so that one refused leaves the others given.
export function melde(v, werte, festschreiben) {
  if (!v || !v.bereit) return false;
  let gut = true;
  for (const [feld, wert] of werte) gut = rufe(v.api, 'LMSSetValue', feld, wert).gut && gut;
  if (festschreiben) gut = rufe(v.api, 'LMSCommit', '').gut && gut;
  return gut;
}

// The end of the page's session: the values still to give (werte), the
// time spent, the attempt kept for the next session (exit suspend, also
// once graded: a platform hands its data back only to a session that
// resumes, and a graded attempt must come back graded), and LMSFinish.
export function beende(v, werte) {
  if (!v || !v.bereit) return;
  melde(v, [...werte, ['cmi.core.session_time', zeitspanne(Date.now() - v.beginn)], ['cmi.core.exit', 'suspend']], false);
  rufe(v.api, 'LMSFinish', '');
}
