// The first place where a typed text leaves the program's, or -1: where a
// postfix form's answer goes wrong, for its verdict and for its hint.
export function ersterUnterschied(getippt, richtig) {
  const n = Math.min(getippt.length, richtig.length);
  for (let i = 0; i < n; i++) if (getippt[i] !== richtig[i]) return i;
  return getippt.length === richtig.length ? -1 : n;
}
