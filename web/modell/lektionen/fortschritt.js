// What a learner saw and scored in each lesson, kept in the browser alone
// (localStorage, which a page opened from disk has too) and never sent
// anywhere: { [nr]: { gesehen: [screen numbers], richtig, von (the
// exercises' score), raten: { richtig, von } ("Jetzt du"'s tally) },
// zuletzt: { nr, bildschirm } (the screen seen last) }, and the form the
// panel "Algorithmus" was shown in last (algorithmus). The changes are
// pure, for the state; reading and writing are the page's effects
// (wirkungen/speicher.js).
import { istForm } from '../algorithmus/formen.js';

export function gesehen(f, nr, bildschirm) {
  const alt = f[nr] || { gesehen: [], richtig: null, von: null };
  if (alt.gesehen.includes(bildschirm)) return f;
  return { ...f, [nr]: { ...alt, gesehen: [...alt.gesehen, bildschirm].sort((a, b) => a - b) } };
}

// The screen seen last, to go on from.
export function besucht(f, nr, bildschirm) {
  return f.zuletzt && f.zuletzt.nr === nr && f.zuletzt.bildschirm === bildschirm ? f : { ...f, zuletzt: { nr, bildschirm } };
}

// The exercises' score: the last grading counts, as it is what the
// learner's answers say now.
export function gewertet(f, nr, richtig, von) {
  const alt = f[nr] || { gesehen: [], richtig: null, von: null };
  return { ...f, [nr]: { ...alt, richtig, von } };
}

// "Jetzt du" answered through: its tally, the last one counting.
export function geraten(f, nr, { richtig, von }) {
  const alt = f[nr] || { gesehen: [], richtig: null, von: null };
  return { ...f, [nr]: { ...alt, raten: { richtig, von } } };
}

export const geloescht = () => ({});

// The form of the panel "Algorithmus" chosen last.
export const mitForm = (f, form) => (f.algorithmus === form ? f : { ...f, algorithmus: form });

// Only what has the shape above is taken from storage: another page of
// the same origin, or an older one, may have written anything there.
export function geprueft(roh) {
  const f = {};
  if (!roh || typeof roh !== 'object') return f;
  const ganz = (x) => Number.isInteger(x) && x >= 0 && x < 100;
  const paar = (x, a, b) => Boolean(x) && typeof x === 'object' && ganz(x[a]) && ganz(x[b]);
  if (istForm(roh.algorithmus)) f.algorithmus = roh.algorithmus;
  for (const [nr, e] of Object.entries(roh)) {
    if (!/^[0-9]{1,2}$/.test(nr) || !e || !Array.isArray(e.gesehen)) continue;
    f[nr] = {
      gesehen: e.gesehen.filter(ganz),
      richtig: ganz(e.richtig) ? e.richtig : null,
      von: ganz(e.von) ? e.von : null,
      ...(paar(e.raten, 'richtig', 'von') ? { raten: { richtig: e.raten.richtig, von: e.raten.von } } : {}),
    };
  }
  if (paar(roh.zuletzt, 'nr', 'bildschirm')) f.zuletzt = { nr: roh.zuletzt.nr, bildschirm: roh.zuletzt.bildschirm };
  return f;
}
