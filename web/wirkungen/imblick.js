// After drawing, each panel "Algorithmus" shows the parts its step lights:
// the panel's own box scrolls to them, never the page. Where they do not
// fit at once, it shows those from the second on (the first is often the
// loop's step that every part of its body shares), or else the last, which
// says what the step did.
export function imBlick() {
  for (const kasten of document.querySelectorAll('.algorithmus-kasten')) {
    const an = [...kasten.querySelectorAll('[aria-current]')].map((e) => e.getBoundingClientRect());
    if (an.length === 0) continue;
    const k = kasten.getBoundingClientRect();
    const letzte = an[an.length - 1];
    const passt = [an[0], an[1], letzte].find((a) => a && letzte.bottom - a.top <= k.height) || letzte;
    const [von, bis] = [passt.top, Math.max(passt.bottom, letzte.bottom)];
    if (von < k.top || bis > k.bottom) kasten.scrollTop += von - k.top - Math.max(0, (k.height - (bis - von)) / 3);
    if (letzte.left < k.left || letzte.right > k.right) kasten.scrollLeft += letzte.left - k.left - Math.max(0, (k.width - letzte.width) / 3);
  }
}
