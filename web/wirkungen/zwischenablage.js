// The address of what is shown, whole, for the clipboard: { text,
// kopiert }; where the browser refuses it (a page from disk, a frame),
// kopiert is false and the page marks it in a field to be copied by hand.
export async function kopiere(a) {
  const text = location.href.replace(/[?#].*$/, '') + a;
  try {
    await navigator.clipboard.writeText(text);
    return { text, kopiert: true };
  } catch (e) {
    // Refused, or no clipboard at all.
    return { text, kopiert: false };
  }
}
