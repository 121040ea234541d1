// Beside "Hier anfangen" at the head of the page: where this browser
// kept the lesson's screen the learner saw last, the way back to it.
import { element } from './elemente.js';

// What the view shows of the state z: the screen seen last, or null.
export const auswahl = (z) => (z.fortschritt.zuletzt ? { zuletzt: z.fortschritt.zuletzt } : null);

let verweis = null;

export function zeichne({ zuletzt: { nr, bildschirm } }) {
  const neu = element('a', { class: 'weiter-wo', href: `?lektion=${nr}&bildschirm=${bildschirm}` },
    `Weiter, wo du aufgehört hast: Lektion ${nr}, Bildschirm ${bildschirm}`);
  if (verweis) verweis.replaceWith(neu);
  else document.querySelector('.anfangen').append(neu);
  verweis = neu;
}

export function verberge() {
  if (verweis) verweis.remove();
  verweis = null;
}
