// The buttons, the slider and the keys that move through a run, alike for
// one program and for two side by side. Each set lives in a part of the
// page of its own and finds its buttons there by data-gehe; the keys move
// the set whose part is in use.
'use strict';

const Steuerung = (() => {
  const knopf = (wurzel, was) => wurzel.querySelector(`[data-gehe="${was}"]`);

  // The keys move the steps, except in a field that needs them itself (the
  // line's cursor, the choice of program, the slider).
  function taste(e, ziel) {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || !ziel.aktiv()) return;
    if (e.target instanceof HTMLInputElement || e.target instanceof HTMLSelectElement) return;
    const i = ziel.index();
    const wohin = { ArrowLeft: i - 1, ArrowRight: i + 1, Home: 0, End: ziel.anzahl() - 1 };
    if (!(e.key in wohin)) return;
    e.preventDefault();
    ziel.gehe(wohin[e.key]);
  }

  // ziel: { gehe(i), index(), anzahl(), aktiv() }; gehe takes any number
  // and keeps it in the run itself.
  function verbinde(wurzel, ziel) {
    knopf(wurzel, 'erster').addEventListener('click', () => ziel.gehe(0));
    knopf(wurzel, 'zurueck').addEventListener('click', () => ziel.gehe(ziel.index() - 1));
    knopf(wurzel, 'weiter').addEventListener('click', () => ziel.gehe(ziel.index() + 1));
    knopf(wurzel, 'letzter').addEventListener('click', () => ziel.gehe(ziel.anzahl() - 1));
    wurzel.querySelector('.regler').addEventListener('input', (e) => ziel.gehe(Number(e.target.value) - 1));
    document.addEventListener('keydown', (e) => taste(e, ziel));
  }

  // Index of anzahl shown, of which no step after grenze may be yet; text
  // says where we are, also to the slider's listener.
  function zeige(wurzel, { index, anzahl, grenze = anzahl - 1, text }) {
    const regler = wurzel.querySelector('.regler');
    wurzel.querySelector('.nummer').textContent = text;
    knopf(wurzel, 'erster').disabled = knopf(wurzel, 'zurueck').disabled = index <= 0;
    knopf(wurzel, 'weiter').disabled = knopf(wurzel, 'letzter').disabled = index >= Math.min(anzahl - 1, grenze);
    regler.max = String(Math.max(anzahl, 1));
    regler.value = String(index + 1);
    regler.disabled = anzahl <= 1;
    regler.setAttribute('aria-valuetext', text);
  }

  return { verbinde, zeige };
})();
