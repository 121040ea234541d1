// The page's frame: which of its parts show (the form, one run, two side by
// side, the exercises, a lesson, the path, the glossary) and the classes of
// the body that the style sheet reads (the compact view, a locked page, a
// run under way, a lesson, a worksheet while printing, the picture a
// lesson's screen speaks of).
import { $ } from './elemente.js';
import { zeigt } from '../modell/zustand.js';
import { fertig, istAn } from '../modell/raten/raten.js';
import { bildDesBildschirms } from '../modell/lektionen/lektionsziel.js';

// What the frame shows of the state z.
export function auswahl(z) {
  const teil = zeigt(z);
  const lektion = Boolean(z.lektion && z.lektion.nr > 0);
  const allein = teil === 'pfad' || teil === 'glossar';
  return {
    teil, lektion,
    kompakt: z.ansicht.kompakt, fest: z.fest, laeuft: z.wartet !== null,
    // The picture a lesson's screen speaks of, brought beside its words.
    bild: teil === 'einzeln' && lektion ? bildDesBildschirms(z) : null,
    ohneAnfang: Boolean(z.lektion) || z.glossar,
    eingabe: !allein && teil !== 'ueben' && !lektion,
    // Printed while asking, the table is a worksheet (schritte.js), and
    // the result stays off the paper.
    arbeitsblatt: teil === 'einzeln' && z.druckt && istAn(z) && !fertig(z, z.modelle[0]),
  };
}

export function zeichne(p) {
  const b = document.body.classList;
  b.toggle('kompakt', p.kompakt);
  b.toggle('fest', p.fest);
  b.toggle('laeuft', p.laeuft);
  b.toggle('in-lektion', p.lektion);
  b.toggle('ohne-anfang', p.ohneAnfang);
  b.toggle('uebt', p.teil === 'ueben');
  b.toggle('zu-zweit', p.teil === 'paar');
  b.toggle('arbeitsblatt', p.arbeitsblatt);
  for (const bild of ['stapel', 'baum']) b.toggle('bild-' + bild, p.bild === bild);
  $('pfad-bereich').hidden = p.teil !== 'pfad';
  $('glossar-bereich').hidden = p.teil !== 'glossar';
  $('lektion-bereich').hidden = !p.lektion;
  $('eingabe').hidden = !p.eingabe;
  // In a lesson the screen's words stand in place of the dialogue.
  $('dialog-bereich').hidden = p.teil !== 'einzeln' || p.lektion;
  $('schritte-bereich').hidden = p.teil !== 'einzeln';
  $('vergleich-bereich').hidden = p.teil !== 'paar';
}
