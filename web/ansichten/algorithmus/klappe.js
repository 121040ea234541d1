// The fold of the panel "Algorithmus" beside a step's stacks, drawn by the
// page's own script: folded it is a single line; opened, it holds what the
// panel's script draws (ansichten/algorithmus/darstellung.js), which comes
// when the panel is first opened.
import { element } from '../elemente.js';

// The panel for the stage stufe of programm: a { form (null: folded), teil
// (what the panel's script brought, or null while it comes), regel,
// nummer, satz (nothing lit where regel is null), zeiger, glossar }.
export function zeichneKlappe(programm, stufe, a, sende) {
  const offen = a.form !== null;
  const kasten = element('details', { class: 'algorithmus' }, element('summary', {}, 'Algorithmus'));
  kasten.open = offen;
  kasten.addEventListener('toggle', () => {
    if (kasten.open !== offen) sende({ art: 'algorithmus', form: kasten.open ? undefined : null });
  });
  if (!offen) return kasten;
  if (a.teil === null) kasten.append(element('p', { class: 'hinweis' }, 'Der Algorithmus wird geladen …'));
  else if (a.teil.fehlt) kasten.append(element('p', { class: 'hinweis' }, `Der Algorithmus fehlt: ${a.teil.fehlt}`));
  else kasten.append(a.teil.zeichne({ programm, stufe, ...a }, sende));
  return kasten;
}
