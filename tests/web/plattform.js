// The platform's side for the tests (plattform.html): scorm-again's
// Scorm12API as window.API, every call noted in window.aufrufe, with:
//   ?name=, ?id=       the learner's name and id;
//   #vorher            the data model a session before committed (JSON of
//                      window.gespeichert(), in the fragment, as it may be
//                      longer than a server takes), handed back as a
//                      platform does: status, score and suspend data, entry
//                      "resume" where that session exited "suspend";
//   ?daten=            suspend data alone;
//   ?ohne=1            no API at all;
//   ?stoerung=         a platform that fails: LMSSetValue answers "false"
//                      (false), LMSCommit reports error 101 (fehler) or
//                      throws (wirft), or LMSInitialize throws (start);
//                      window.stoerungAus() mends it.
// As Moodle does, it refuses values beyond SCORM 1.2's limits (counted in
// UTF-16 units, as Moodle's runtime counts them) with error 405, noting
// them in window.abgelehnt, where scorm-again alone would take them; and it
// makes an attempt that says nothing of itself "completed" when it ends.
// ?start= is the launch in the package.
'use strict';
const werte = new URLSearchParams(location.search);
let stoerung = werte.get('stoerung');
window.stoerungAus = () => { stoerung = null; };
window.aufrufe = [];
window.abgelehnt = [];
if (werte.get('ohne') !== '1') {
  window.API = new Scorm12API({ autocommit: false, lmsCommitUrl: false, logLevel: 5, autoCompleteLessonStatus: true });
  const daten = { core: { student_id: werte.get('id') || 'l-1', student_name: werte.get('name') || '' } };
  const vorher = location.hash.length > 1 ? JSON.parse(decodeURIComponent(location.hash.slice(1))).cmi : null;
  if (vorher) {
    daten.core.lesson_status = vorher.core.lesson_status;
    daten.core.score = vorher.core.score;
    daten.core.entry = vorher.core.exit === 'suspend' ? 'resume' : '';
    daten.suspend_data = vorher.suspend_data;
  }
  if (werte.get('daten')) daten.suspend_data = werte.get('daten');
  window.API.loadFromJSON(daten);
  const grenzen = [[/^cmi\.suspend_data$/, 4096], [/^cmi\.core\.lesson_location$|\.student_response$|\.pattern$/, 255]];
  const kennung = /^[\u0021-\u007e]{1,255}$/;
  const zuGross = (feld, wert) => grenzen.some(([m, n]) => m.test(feld) && String(wert).length > n) ||
    (/\.id$/.test(feld) && !kennung.test(wert));
  let letzter = null;
  for (const name of ['LMSInitialize', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSFinish']) {
    const echt = window.API[name].bind(window.API);
    window.API[name] = (...w) => {
      window.aufrufe.push([name, ...w]);
      letzter = name;
      if (stoerung === 'start' && name === 'LMSInitialize') throw new Error('Plattform gestört');
      if (stoerung === 'wirft' && name === 'LMSCommit') throw new Error('Plattform gestört');
      if (stoerung === 'false' && name === 'LMSSetValue') return 'false';
      if (name === 'LMSSetValue' && zuGross(w[0], w[1])) {
        window.abgelehnt.push(w[0]);
        letzter = 'zuGross';
        return 'false';
      }
      return echt(...w);
    };
  }
  const fehlerCode = window.API.LMSGetLastError.bind(window.API);
  window.API.LMSGetLastError = () => (letzter === 'zuGross' ? '405' : stoerung === 'fehler' && letzter === 'LMSCommit' ? '101' : fehlerCode());
  // What the platform would keep: the data model as it commits it.
  window.gespeichert = () => JSON.parse(JSON.stringify(window.API.renderCommitCMI(true)));
}
document.getElementById('sco').src = 'paket/' + werte.get('start');
