// Pieces of German that several texts of the page are made of.

// A list in words: "a", "a und b", "a, b und c".
export function aufgezaehlt(liste) {
  return liste.length < 2 ? liste.join('') : liste.slice(0, -1).join(', ') + ' und ' + liste[liste.length - 1];
}

// A text of parts (strings, and { code } for a name set as code) as the
// ear hears it: the parts joined.
export const vorgelesen = (teile) => teile.map((t) => (typeof t === 'string' ? t : t.code)).join('');
