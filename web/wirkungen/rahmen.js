// The score goes to the page around a frame, and only there: to the origin
// it came from where the browser tells it. Outside a frame nothing is sent.
export function nachOben(nachricht) {
  if (window.parent === window) return;
  let ziel = '*';
  try {
    if (document.referrer) ziel = new URL(document.referrer).origin;
  } catch (e) {
    // No origin to name: the score is no secret.
  }
  if (ziel === 'null') ziel = '*';
  window.parent.postMessage(nachricht, ziel);
}
