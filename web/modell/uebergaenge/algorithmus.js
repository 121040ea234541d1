// The transitions of the panel "Algorithmus": opened in a form, shown in
// another, folded, and its script arriving; and the effects that go with
// any change of what it shows: its script asked for when it is first
// wanted, its lit part kept in view in its box after drawing.
import { grundForm, istForm } from '../algorithmus/formen.js';
import { mitForm } from '../lektionen/fortschritt.js';
import { frisch } from '../zustand.js';
import { istAn } from '../raten/raten.js';

// While the learner asks step by step, the questions are another kind
// where the panel shows the parts to choose among: the tally begins anew
// from the step shown.
const mitTeilen = (z) => z.algorithmus !== null && Boolean(z.algorithmen && z.algorithmen.teile);
function gefragt(alt, neu) {
  return istAn(neu) && mitTeilen(alt) !== mitTeilen(neu) ? frisch(neu, neu.position - 1) : neu;
}

export const uebergaenge = {
  // The panel opened (form undefined: in the form chosen last), shown in
  // the form named, or folded (null). The form goes into the address and
  // the progress.
  algorithmus(z, { form }) {
    const neu = form === null ? null : istForm(form) ? form : z.fortschritt.algorithmus || grundForm;
    if (neu === z.algorithmus) return [z, []];
    const fortschritt = neu === null ? z.fortschritt : mitForm(z.fortschritt, neu);
    const wirkungen = [{ art: 'adresse' }, ...(fortschritt !== z.fortschritt ? [{ art: 'speichere', fortschritt }] : [])];
    return [gefragt(z, { ...z, algorithmus: neu, fortschritt }), wirkungen];
  },

  // The panel's script is there (teil), or could not be loaded (fehlt);
  // asked for twice (after the first frame, then at once for the panel),
  // it comes once.
  algorithmusGeladen: (z, { teil, fehlt }) => (teil && z.algorithmen === teil ? [z, []]
    : [gefragt(z, { ...z, algorithmen: teil || { fehlt } }), []]),
};

// Whether the page wants the panel's script: the panel is open, or a
// lesson's screen shows, whose handout prints a Struktogramm.
const will = (z) => z.algorithmus !== null || Boolean(z.lektion && z.lektion.nr > 0);

// The effects a change from alt to neu brings for the panel: its script
// when it is first wanted, and after drawing its lit part in view in its
// box, wherever what the panel shows may have changed. A lesson whose
// screen shows no panel wants it only for its handout: it comes after the
// first frame (sofort false), which then does not share the line with
// it; the panel opened, or open in the state whose runs are being made,
// wants it at once, even where it was asked for so.
const offen = (z) => z.algorithmus !== null || Boolean(z.wartet && z.wartet.ziel.algorithmus);
export function begleitend(alt, neu) {
  if (neu.algorithmen === null) {
    const zuerst = will(neu) && !will(alt);
    return zuerst || (offen(neu) && !offen(alt)) ? [{ art: 'algorithmusSkript', sofort: offen(neu) }] : [];
  }
  const anders = ['position', 'modelle', 'algorithmus', 'algorithmen', 'antworten', 'lektion'].some((k) => alt[k] !== neu[k]);
  return neu.algorithmus !== null && !neu.algorithmen.fehlt && anders ? [{ art: 'imBlick' }] : [];
}
