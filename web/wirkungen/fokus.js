// Where the keyboard goes: after drawing, to the place a transition named;
// and after any message, off a button that its own move turned off.
import { eintragsId } from '../modell/lektionen/glossar.js';

const $ = (id) => document.getElementById(id);
const frage = () => document.querySelector('#schritt .frage button:enabled, #frage-zahl');
const aktiv = () => document.activeElement;
const nirgends = (e) => !e || e === document.body;

// The lesson's own way on: "Weiter", or "Zurück" where it is off.
function lektionsKnopf() {
  const weiter = document.querySelector('#lektion-bereich .lektion-weiter');
  return weiter && !weiter.disabled ? weiter : document.querySelector('#lektion-bereich .lektion-zurueck');
}

// The places by name: the open question's answers (frage: unless the
// keyboard is already somewhere that works; anfang: else "Weiter"), on
// after an answer, the field of a link to copy, the exercises' score, the
// lesson's way on, a glossary entry (id), a node (nr) of a Termbaum (wo).
const ziele = {
  frage() {
    const a = aktiv();
    if (frage() && (nirgends(a) || a.disabled)) frage().focus();
  },
  anfang: () => (frage() || $('weiter')).focus(),
  antwort() {
    if (frage()) return frage().focus();
    const weiter = $('weiter');
    return (weiter.disabled ? document.querySelector('#schritt .nochmal') || $('zurueck') : weiter).focus();
  },
  kopie() {
    const feld = [...document.querySelectorAll('.teilen .kopie-feld')].find((f) => !f.hidden && f.checkVisibility());
    if (feld) {
      feld.focus();
      feld.select();
    }
  },
  wertung: () => $('ueben-wertung').focus(),
  lektion: () => lektionsKnopf()?.focus(),
  // The entry at the top of the window, its words under it: focus alone
  // scrolls only as far as the term's own line.
  eintrag({ id }) {
    const e = $(eintragsId(id));
    if (!e) return;
    e.focus({ preventScroll: true });
    e.scrollIntoView({ block: 'start' });
  },
  baum: ({ wo, nr }) => document.querySelector(`[role="tree"][data-wo="${wo}"] [role="treeitem"][data-nr="${nr}"]`)?.focus(),
};

export const fokussiere = (w) => ziele[w.ziel](w);

// A field that the drawing built anew under the keyboard (a task's note
// "Keine Antwort der gefragten Form" goes as the learner types the mend)
// would leave it nowhere, and the next key would be the page's: the field
// of the same id takes it, the caret where it was.
function neuGebaut(vorher) {
  if (!vorher || vorher.isConnected || !vorher.id || !nirgends(aktiv())) return false;
  const neu = $(vorher.id);
  if (!neu) return false;
  neu.focus();
  if (typeof vorher.selectionStart === 'number' && typeof neu.setSelectionRange === 'function') {
    neu.setSelectionRange(vorher.selectionStart, vorher.selectionEnd);
  }
  return true;
}

// A button that a move has just turned off (Enter on "Weiter →" onto the
// last step) would leave the keyboard nowhere: it goes to the button that
// leads back the other way, or to the slider; a lesson's "Weiter" on its
// last screen to its "Zurück", and back. Unless the move itself sent the
// keyboard on (to a question).
const gegenueber = { erster: 'letzter', zurueck: 'weiter', weiter: 'zurueck', letzter: 'erster' };
export function fokusRetten(vorher) {
  if (neuGebaut(vorher)) return;
  if (!vorher || !vorher.disabled || !(aktiv() === vorher || nirgends(aktiv()))) return;
  const was = vorher.dataset && vorher.dataset.gehe;
  let ersatz = null;
  if (was) {
    const wurzel = vorher.closest('.steuerung').parentElement;
    ersatz = [wurzel.querySelector(`[data-gehe="${gegenueber[was]}"]`), wurzel.querySelector('.regler')].find((e) => e && !e.disabled);
  } else if (vorher.closest('.lektion-steuerung')) {
    ersatz = [...vorher.parentElement.querySelectorAll('button')].find((b) => b !== vorher && !b.disabled);
  }
  if (ersatz) ersatz.focus();
}
