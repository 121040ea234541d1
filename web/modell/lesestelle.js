// Where a step reads: the text its stage reads, how far it is read
// (stelle) and the token's ends (von, bis), as a row's member eingabe says
// it. A row that reads nothing has no eingabe.

// A whole number taken into 0..laenge, or null.
export function position(wert, laenge) {
  return Number.isInteger(wert) ? Math.max(0, Math.min(laenge, wert)) : null;
}

// How far the row's text is read, 0 where it says nothing.
export const gelesenBis = (eingabe) => position(eingabe.stelle, eingabe.text.length) ?? 0;

// The row's text in pieces, in order: { art, text } with art 'gelesen'
// (before the reading position), 'token' (the step's token, read or not)
// or 'rest' (still to come); null when the row reads nothing. A position
// outside the text counts as its nearest end, and a token needs both ends
// and one character at least, so that a bad row still draws its text.
export function teile(eingabe) {
  if (!eingabe || typeof eingabe.text !== 'string') return null;
  const text = eingabe.text;
  const n = text.length;
  const stelle = gelesenBis(eingabe);
  const von = position(eingabe.von, n);
  const bis = position(eingabe.bis, n);
  const stuecke = [];
  const dazu = (a, b, art) => {
    if (b > a) stuecke.push({ art, text: text.slice(a, b) });
  };
  // The stretch a..b split at the reading position.
  const geteilt = (a, b) => {
    const mitte = Math.max(a, Math.min(b, stelle));
    dazu(a, mitte, 'gelesen');
    dazu(mitte, b, 'rest');
  };
  if (von !== null && bis !== null && von < bis) {
    geteilt(0, von);
    dazu(von, bis, 'token');
    geteilt(bis, n);
  } else {
    geteilt(0, n);
  }
  return stuecke;
}

// The text still to come, or null when the row reads nothing.
export function rest(roh) {
  const e = roh.eingabe;
  if (!teile(e)) return null;
  return e.text.slice(gelesenBis(e));
}

// Whether any row of a run reads a text, so that its marks are explained.
export const liestText = (m) => m.schritte.some((s) => teile(s.roh.eingabe));
