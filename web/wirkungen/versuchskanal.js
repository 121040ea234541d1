// The windows of one graded attempt (same origin, same set, same learner)
// hear of each other over a BroadcastChannel: what one graded, the others
// learn as a message. A browser without one hears nothing, as before.
const kanaele = new Map();  // name -> BroadcastChannel

export function lausche(name, hoere) {
  if (kanaele.has(name) || typeof BroadcastChannel !== 'function') return;
  const kanal = new BroadcastChannel(name);
  kanal.addEventListener('message', (e) => hoere(e.data));
  kanaele.set(name, kanal);
}

export function verkuende(name, daten) {
  const kanal = kanaele.get(name);
  if (kanal) kanal.postMessage(daten);
}
