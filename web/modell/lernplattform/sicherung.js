// What the page hands a course platform (SCORM 1.2) and takes back from it,
// as texts within the platform's limits: the answers of a set as
// cmi.suspend_data and back, a time span as CMITimespan, any text cut to
// what a field holds.

// The most characters a CMIString255 and a CMIString4096 hold; a text cut
// to them keeps whole characters and no line ends.
export const zeichen255 = 255;
const zeichen4096 = 4096;
export const kuerze = (text, n) => Array.from(String(text).replace(/[\r\n]+/g, ' ')).slice(0, n).join('');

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
