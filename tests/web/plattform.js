// The platform's side for the tests (plattform.html): scorm-again's
// Scorm12API as window.API, with the learner's name and the data kept from
// a session before (?name=, ?daten=), every call noted in window.aufrufe,
// and, for ?stoerung=, a platform that fails: LMSSetValue answers "false"
// (false), LMSCommit reports error 101 (fehler) or throws (wirft), or
// LMSInitialize throws (start). ?start= is the launch in the package.
'use strict';
const werte = new URLSearchParams(location.search);
const stoerung = werte.get('stoerung');
window.API = new Scorm12API({ autocommit: false, lmsCommitUrl: false, logLevel: 5 });
const daten = { core: { student_id: 'l-1', student_name: werte.get('name') || '' } };
if (werte.get('daten')) daten.suspend_data = werte.get('daten');
window.API.loadFromJSON(daten);
window.aufrufe = [];
let letzter = null;
for (const name of ['LMSInitialize', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSFinish']) {
  const echt = window.API[name].bind(window.API);
  window.API[name] = (...w) => {
    window.aufrufe.push([name, ...w]);
    letzter = name;
    if (stoerung === 'start' && name === 'LMSInitialize') throw new Error('Plattform gestört');
    if (stoerung === 'wirft' && name === 'LMSCommit') throw new Error('Plattform gestört');
    if (stoerung === 'false' && name === 'LMSSetValue') return 'false';
    return echt(...w);
  };
}
const fehlerCode = window.API.LMSGetLastError.bind(window.API);
window.API.LMSGetLastError = () => (stoerung === 'fehler' && letzter === 'LMSCommit' ? '101' : fehlerCode());
// What the platform would keep: the data model as it commits it.
window.gespeichert = () => JSON.parse(JSON.stringify(window.API.renderCommitCMI(true)));
document.getElementById('sco').src = 'paket/' + werte.get('start');
