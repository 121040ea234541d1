// The address as the serialisation of the state:
// ?programm=a[,b]&zeile=...&schritt=...&modus=raten&tempo=2&ansicht=kompakt,alle
// names the run shown (one program or two on one line), its step (with two,
// the tick), the mode and the view, so that a run can be handed on as a
// link: to a step for a question, to the table for a handout, to a run to
// predict, or into a course page as a compact frame.
// &modus=ueben&aufgabe=postfix&stufe=2&saat=4711&anzahl=10 names a set of
// exercises (ansicht=blatt: as a worksheet), &bestehen=60 the share in
// percent that passes it in a course platform, &person=ID the tasks of one's
// own that the learner with that id in a course platform gets;
// &paket=1&ablauf=pruefung&zeigen=urteile&verteilung=gleich says that the set
// was launched from a package for a course platform, with the teacher's
// choices; &fest=1 locks the line or the set, for a course page that hands
// out one (a package's set is always locked). ?lektion=3&bildschirm=2
// names a lesson's screen, ?glossar the glossary (&von=3.2: opened from
// that screen of a lesson). &algorithmus=struktogramm
// (or pseudocode, quelltext) opens the panel "Algorithmus" beside a run's
// steps in that form; a lesson's address leaves it out, as its screen
// opens the panel where it points at a part. A value the page does not
// know is left out and its default taken.
import { arten, grundBestehen, groessteSaat, hoechstens, niveaus, paketParameter, paketWahlen } from './ueben/einstellungen.js';
import { programm, zeilenLaenge } from './programme.js';
import { bereinigt, grundTempo, grundzustand, liestEine, tempi } from './zustand.js';
import { istForm } from './algorithmus/formen.js';

// A set's settings from the address: what is not one of them is left out
// and its default taken (the address is then written anew).
function uebenAus(werte) {
  const g = grundzustand().ueben;
  const aufgabe = werte.get('aufgabe');
  const niveau = Number(werte.get('stufe'));
  const saat = werte.get('saat') || '';
  const anzahl = Number(werte.get('anzahl'));
  const bestehen = werte.get('bestehen') || '';
  const ganz = (text) => /^[0-9]{1,9}$/.test(text);
  const paket = werte.get('paket') === '1';
  const gewaehlt = (feld) => (Object.hasOwn(paketWahlen[feld].namen, werte.get(feld)) ? werte.get(feld) : paketWahlen[feld].grund);
  return {
    aufgabe: arten.includes(aufgabe) ? aufgabe : g.aufgabe,
    niveau: niveaus.includes(niveau) && ganz(werte.get('stufe')) ? niveau : g.niveau,
    saat: ganz(saat) && Number(saat) <= groessteSaat ? Number(saat) : null,
    anzahl: ganz(werte.get('anzahl') || '') && anzahl >= 1 && anzahl <= hoechstens ? anzahl : g.anzahl,
    bestehen: /^[0-9]{1,3}$/.test(bestehen) && Number(bestehen) <= 100 ? Number(bestehen) : g.bestehen,
    paket: paket ? Object.fromEntries(Object.keys(paketWahlen).map((feld) => [feld, gewaehlt(feld)])) : null,
    // In a package the platform names the learner, never the address.
    person: paket ? null : personAus(werte.get('person')),
  };
}

// A learner's id as a course platform gives it (cmi.core.student_id, a
// CMIIdentifier of up to 255 units), as typed into an address: one line,
// blanks around it aside; none where it is empty.
export function personAus(text) {
  const t = String(text ?? '').trim();
  return t !== '' && t.length <= 255 && !/[\u0000-\u001f]/.test(t) ? t : null;
}

// A set's settings as chosen in its form (texts, as typed), read by the
// same rules as from an address, so that the same values fix what it may
// be; saat null: a new one is drawn.
export const uebenAusWahl = (w, saat = w.saat, person = null) => uebenAus(new Map([
  ['aufgabe', w.aufgabe], ['stufe', String(w.niveau)], ['anzahl', String(w.anzahl)],
  ['saat', saat === null ? '' : String(saat)], ['bestehen', String(w.bestehen)], ['person', person ?? ''],
]));

// The form's choices for a set's settings.
export const wahlVon = (u) => ({
  aufgabe: u.aufgabe, niveau: String(u.niveau), anzahl: String(u.anzahl), saat: u.saat === null ? '' : String(u.saat), bestehen: String(u.bestehen),
});

// "+" stays a plus, as a teacher typing an address by hand means it.
function werteVon(suche) {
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

// The state an address names. Of programm the first two programs it knows
// count; none leaves the page without a run.
export function ausAdresse(suche) {
  const werte = werteVon(suche);
  // The glossary and the lessons are named bare (?glossar, ?lektion) or
  // with a value; either takes the place of a run. Of a view only the
  // compact one holds there.
  const genannt = (name) => werte.has(name) || suche.replace(/^\?/, '').split('&').includes(name);
  const lektion = genannt('lektion');
  if (genannt('glossar') || lektion) {
    const zahl = (name, sonst) => (/^[0-9]{1,2}$/.test(werte.get(name) || '') ? Number(werte.get(name)) : sonst);
    const algorithmus = istForm(werte.get('algorithmus')) ? werte.get('algorithmus') : null;
    const basis = { ...grundzustand(), fest: werte.get('fest') === '1', algorithmus,
      ansicht: { kompakt: (werte.get('ansicht') || '').split(',').includes('kompakt'), alle: false, blatt: false } };
    // A lesson is found when the lessons are there (lektionsZiel). The
    // glossary opened from a lesson's screen leads back to it (von=3.2).
    const von = /^([0-9]{1,2})\.([0-9]{1,2})$/.exec(werte.get('von') || '');
    return lektion ? { ...basis, lektion: { nr: zahl('lektion', 0), bildschirm: zahl('bildschirm', 1) } }
      : { ...basis, glossar: true, glossarVon: von ? { nr: Number(von[1]), bildschirm: Number(von[2]) } : null };
  }
  const liste = (name) => (werte.get(name) || '').split(',');
  const ansicht = liste('ansicht');
  const programme = [...new Set(liste('programm').filter((p) => programm(p)))].slice(0, 2);
  // A step that is no whole number is left out: the run opens at its
  // first step. Any other is taken into the run when it is shown.
  const schritt = werte.get('schritt') || '';
  const ueben = uebenAus(werte);
  return bereinigt({
    ...grundzustand(),
    programme,
    // One line, as typed at the console: up to its end, no longer than the
    // console reads.
    zeile: (werte.get('zeile') || '').split('\n')[0].slice(0, zeilenLaenge),
    position: /^[+-]?[0-9]+$/.test(schritt) ? Number(schritt) : 1,
    modus: werte.get('modus') || 'ansehen',
    tempo: tempi.includes(Number(werte.get('tempo'))) ? Number(werte.get('tempo')) : grundTempo,
    ansicht: { kompakt: ansicht.includes('kompakt'), alle: ansicht.includes('alle'), blatt: ansicht.includes('blatt') },
    ueben,
    fest: werte.get('fest') === '1' || (ueben.paket !== null && werte.get('modus') === 'ueben'),
    algorithmus: werte.get('algorithmus') || null,
  });
}

// The address of a state. Step 1, the steps shown to look at and the full
// page are what a bare link shows.
export function adresse(z) {
  let a = '';
  if (z.glossar) {
    a = '?glossar' + (z.glossarVon ? `&von=${z.glossarVon.nr}.${z.glossarVon.bildschirm}` : '');
  } else if (z.lektion) {
    a = '?lektion' + (z.lektion.nr > 0 ? `=${z.lektion.nr}&bildschirm=${z.lektion.bildschirm}` : '');
  } else if (z.modus === 'ueben') {
    const u = z.ueben;
    a = '?modus=ueben' + (u.aufgabe ? '&aufgabe=' + u.aufgabe : '') + `&stufe=${u.niveau}&saat=${u.saat}&anzahl=${u.anzahl}` +
      (u.bestehen !== grundBestehen ? `&bestehen=${u.bestehen}` : '') +
      (u.person ? '&person=' + encodeURIComponent(u.person) : '') +
      (u.paket ? paketParameter(u.paket) : '');
  } else {
    a = '?programm=' + z.programme.join(',');
    if (liestEine(z.programme)) a += '&zeile=' + encodeURIComponent(z.zeile);
    if (z.position > 1) a += '&schritt=' + z.position;
    if (z.modus !== 'ansehen') a += '&modus=' + z.modus;
    if (z.tempo !== grundTempo) a += '&tempo=' + z.tempo;
    if (z.algorithmus) a += '&algorithmus=' + z.algorithmus;
  }
  const ansicht = [z.ansicht.kompakt && 'kompakt', z.ansicht.alle && 'alle', z.ansicht.blatt && 'blatt'].filter(Boolean);
  if (ansicht.length > 0) a += '&ansicht=' + ansicht.join(',');
  if (z.fest) a += '&fest=1';
  return a;
}

// Where a term's link leads: its glossary entry, and from a locked page the
// glossary locked too, in the page's view, so that it leads only back
// (the way it came); from a lesson's screen, with the way back to that
// screen.
export function glossarAdresse(z) {
  const von = z.lektion && z.lektion.nr > 0 ? z.lektion : null;
  return z.fest ? adresse({ ...z, lektion: null, glossar: true, glossarVon: null }) : adresse({ ...grundzustand(), glossar: true, glossarVon: von });
}
