// A step's change moves: each entry that came on a stack slides there from
// where it was, so that the eye follows it. An entry that another stack
// gave up in the same step (an operator from op onto ausdr, a token from
// arg onto od) starts at that stack's entry; any other drops in from just
// above. Only a transform moves (CSS, at most 300 ms): nothing
// around the stacks shifts, a step drawn while one moves simply replaces
// it, and prefers-reduced-motion leaves every entry where it is. Done after
// the step is drawn, where the entries stand: in the step of one run
// (wo 'einzeln') or in the panes of two ('paar').
export function gleite(wo) {
  const wurzel = document.getElementById(wo === 'paar' ? 'paar' : 'schritt');
  for (const reihe of wurzel.querySelectorAll('.stapelreihe')) {
    const weg = [...reihe.querySelectorAll('.weg .kasten')];
    for (const neu of reihe.querySelectorAll('.saeule .kasten.neu')) {
      const text = neu.querySelector('.inhalt').textContent;
      const stapel = neu.closest('figure');
      const von = weg.find((w) => w.closest('figure') !== stapel && w.querySelector('.inhalt').textContent === text);
      neu.classList.add('kommt');
      if (!von) continue;
      weg.splice(weg.indexOf(von), 1);
      const a = von.getBoundingClientRect();
      const b = neu.getBoundingClientRect();
      neu.style.setProperty('--von-x', `${Math.round(a.left - b.left)}px`);
      neu.style.setProperty('--von-y', `${Math.round(a.top - b.top)}px`);
    }
  }
}
