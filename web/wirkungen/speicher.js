// The progress through the lessons in this browser's localStorage, which a
// page opened from disk has too; nothing is sent anywhere. A browser that
// refuses storage leaves the page working without it: the progress then
// lasts as long as the tab.
import { geprueft } from '../modell/lektionen/fortschritt.js';

const schluessel = 'rechner-fortschritt';

export function liesFortschritt() {
  try {
    return geprueft(JSON.parse(window.localStorage.getItem(schluessel) || '{}'));
  } catch (e) {
    return {};
  }
}

export function schreibeFortschritt(f) {
  try {
    if (Object.keys(f).length === 0) window.localStorage.removeItem(schluessel);
    else window.localStorage.setItem(schluessel, JSON.stringify(f));
  } catch (e) {
    // Storage refused or full: the progress stays in the tab's state.
  }
}
