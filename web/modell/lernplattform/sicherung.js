// What the page hands a course platform (SCORM 1.2) and takes back from it,
// as texts within the platform's limits: the state of an attempt as
// cmi.suspend_data and back, a time span as CMITimespan, any text cut to
// what a field holds. A limit counts UTF-16 units, as JavaScript's length
// does and as the platforms' runtimes check it: an emoji is two.

// The most units a CMIString255 and a CMIString4096 hold.
export const zeichen255 = 255;
export const zeichen4096 = 4096;
// The most units an answer's field takes: thirty answers of as many,
// each unit escaped to two in JSON at worst, fit in cmi.suspend_data with
// the rest of the attempt's state, and the longest solution is far
// shorter.
export const antwortZeichen = 64;

// A text cut to n units, whole characters only (a surrogate pair stays
// whole or goes), line ends made blanks.
export function kuerze(text, n) {
  let aus = '';
  for (const c of String(text).replace(/[\r\n]+/g, ' ')) {
    if (aus.length + c.length > n) break;
    aus += c;
  }
  return aus;
}

// A time span as CMITimespan: HHHH:MM:SS.SS.
export function zeitspanne(ms) {
  const hundertstel = Math.min(Math.max(Math.round(ms / 10), 0), 9999 * 360000 + 359999);
  const zwei = (n) => String(n).padStart(2, '0');
  return `${String(Math.floor(hundertstel / 360000)).padStart(4, '0')}:${zwei(Math.floor(hundertstel / 6000) % 60)}:` +
    `${zwei(Math.floor(hundertstel / 100) % 60)}.${zwei(hundertstel % 100)}`;
}

// The state of an attempt as cmi.suspend_data: which set (kennung), each
// answer (a text as typed, a row of decisions as one letter each: w waits,
// z first, - none), once graded each task's verdict (1 right, 0 not), and
// the best share reported in this attempt. Where the whole does not fit in
// 4096 units, the longest answers are cut to one length, the longest that
// fits: the verdicts stay whole, so a graded attempt keeps its grade.
export function sicherung({ kennung, abgaben, urteile = null, beste = null }) {
  const als = (a) => (Array.isArray(a) ? a.map((w) => (w === 'wartet' ? 'w' : w === 'zuerst' ? 'z' : '-')).join('') : String(a ?? ''));
  const texte = abgaben.map(als);
  const text = (laenge) => JSON.stringify({
    v: 2, satz: kennung, antworten: texte.map((t) => kuerze(t, laenge)),
    urteile: urteile && urteile.map((r) => (r ? '1' : '0')).join(''), beste,
  });
  const laengste = Math.max(0, ...texte.map((t) => t.length));
  if (text(laengste).length <= zeichen4096) return text(laengste);
  // Answers cut to passt fit, to zu they do not; with none at all the
  // rest is far within the limit.
  let passt = 0;
  let zu = laengste;
  while (zu - passt > 1) {
    const mitte = Math.floor((passt + zu) / 2);
    if (text(mitte).length <= zeichen4096) passt = mitte;
    else zu = mitte;
  }
  return text(passt);
}

// The state saved for the set kennung, whose tasks have the kinds aufgaben
// ('entscheidung' a row of decisions, each with so many operators):
// { abgaben: Map of index -> answer, urteile: [true|false] or null,
// bewertet, beste: percent or null }; null where nothing fits the set.
// What the platform hands back is outside input: anything else is left
// out. Answers saved by the page before it kept verdicts come back graded,
// as it showed them, their verdicts to be found again (urteile null).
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
    } else if (t !== '') {
      // A row of decisions not yet touched is saved as '': it stays
      // untouched, and the answers beside it come back.
      if (!/^[wz-]*$/.test(t) || t.length !== a.operatoren) return null;
      abgaben.set(i, [...t].map((c) => (c === 'w' ? 'wartet' : c === 'z' ? 'zuerst' : null)));
    }
  }
  if (d.v !== 2) return { abgaben, urteile: null, bewertet: true, beste: null };
  const urteile = typeof d.urteile === 'string' && new RegExp(`^[01]{${aufgaben.length}}$`).test(d.urteile)
    ? [...d.urteile].map((c) => c === '1') : null;
  if (d.urteile !== null && urteile === null) return null;
  const beste = Number.isInteger(d.beste) && d.beste >= 0 && d.beste <= 100 ? d.beste : null;
  return { abgaben, urteile, bewertet: urteile !== null, beste };
}
