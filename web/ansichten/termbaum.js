// The Termbaum as the page draws it: the tree as far as a step has made it,
// the node of that step lit, each partial tree's root marked with the same
// number as its value on the stack, and below it the three orders. For a
// screen reader an ARIA tree, walked with the arrow keys (one node in the
// tab order at a time); for sight nested lists drawn as a tree by CSS, in a
// box that scrolls on its own, so that a wide tree never makes the page pan.
import { element } from './elemente.js';
import { aufStapel, baumVon, bisSchritt, inorderTeile, postorderTeile, preorderTeile } from '../modell/baum/baum.js';

// What a node is at step i, in words: its marks, for sight and for the ear.
function merkmale(n, i) {
  return [
    n.art === 'ergaenzt' && 'fehlt, als 0 ergänzt',
    n.ergebnis !== null && n.ergebnis <= i && n.fehler === null && 'Ergebnis',
    n.unbenutzt !== null && n.unbenutzt <= i && 'nicht verwendet',
    n.fehler !== null && n.fehlerBei <= i && 'Fehler: ' + n.fehler,
  ].filter(Boolean);
}

// A node and, below it, the group of its children: side by side in the
// document, the group owned by the node (aria-owns), so that a node's name
// and what it shows are its own, not its children's too.
function zeichneKnoten(b, k, i, ebene, marken, wo) {
  const n = b.knoten[k];
  const kinder = n.kinder.filter((c) => b.knoten[c].schritt <= i);
  const wurzel = marken.has(k);
  const lit = n.schritt === i || n.ergebnis === i || n.unbenutzt === i || n.fehlerBei === i;
  const zeigeWert = n.wert !== null && n.wert !== n.token;
  const worte = merkmale(n, i);
  const klasse = ['knoten', n.art, lit && 'aktuell', n.fehler !== null && n.fehlerBei <= i && 'fehler',
    n.unbenutzt !== null && n.unbenutzt <= i && 'unbenutzt', n.ergebnis !== null && n.ergebnis <= i && 'ist-ergebnis'];
  // The name says what shows, in its order (token, value, marks), and the
  // number of a partial tree last; a node without a value says so.
  const name = [n.token + (zeigeWert ? ' = ' + n.wert : ''), n.wert === null ? 'kein Wert' : null,
    ...worte, wurzel ? `Teilbaum ${n.nr}` : null].filter(Boolean).join(', ');
  const gruppe = kinder.length > 0 ? `baum-${wo}-${b.knoten.length}-${n.nr}` : null;
  return element('div', { class: 'zweig', role: 'none' },
    element('div', {
      class: klasse.filter(Boolean).join(' '), role: 'treeitem', 'aria-level': ebene, 'aria-label': name,
      tabindex: '-1', 'data-nr': n.nr, 'aria-current': lit ? 'step' : null,
      'aria-expanded': gruppe ? 'true' : null, 'aria-owns': gruppe,
    },
    element('span', { class: 'knoten-token' }, n.token),
    zeigeWert ? ' ' : null, zeigeWert ? element('span', { class: 'knoten-wert' }, '= ' + n.wert) : null,
    ...worte.flatMap((w) => [' ', element('span', { class: 'merkmal' }, w)]),
    // Drawn by the style sheet, so that what shows is also what the node's
    // name says, in its order: the number comes last in both.
    wurzel ? element('span', { class: 'teilbaum', 'data-marke': n.nr }) : null),
    gruppe ? element('div', { class: 'gruppe', role: 'group', id: gruppe },
      ...kinder.map((c) => zeichneKnoten(b, c, i, ebene + 1, marken, wo))) : null);
}

// The node whose group holds node k, or null for a root.
function elternteil(k) {
  const g = k.parentElement.parentElement;
  return g && g.getAttribute('role') === 'group' ? g.previousElementSibling : null;
}

// One order of the visible trees, each token a link to its node.
function reihe(titel, teile, trenner) {
  return element('div', { class: 'reihe' },
    element('dt', {}, titel),
    element('dd', {}, element('code', {}, ...teile.flatMap((liste, j) => [
      j > 0 ? element('span', { class: 'trenner' }, '   ') : null,
      ...liste.flatMap((t, h) => [h > 0 && trenner ? trenner : null,
        element('span', { class: 'teil', 'data-nr': t.nr }, t.text)]),
    ].filter(Boolean)))));
}

// The ARIA tree pattern: up and down through the nodes shown, right into a
// node's children (or open it), left to its parent (or close it), Home and
// End; the keys go no further, so that they do not also move the steps.
function bewege(e) {
  const baumListe = e.currentTarget;
  const knoten = e.target.closest('[role="treeitem"]');
  if (!knoten || e.altKey || e.ctrlKey || e.metaKey) return;
  const sichtbar = [...baumListe.querySelectorAll('[role="treeitem"]')].filter((x) => !x.closest('[role="group"][hidden]'));
  const hier = sichtbar.indexOf(knoten);
  const gruppe = knoten.nextElementSibling;
  let ziel = null;
  if (e.key === 'ArrowDown') ziel = sichtbar[hier + 1];
  else if (e.key === 'ArrowUp') ziel = sichtbar[hier - 1];
  else if (e.key === 'Home') ziel = sichtbar[0];
  else if (e.key === 'End') ziel = sichtbar[sichtbar.length - 1];
  else if (e.key === 'ArrowRight') {
    if (gruppe && gruppe.hidden) {
      gruppe.hidden = false;
      knoten.setAttribute('aria-expanded', 'true');
    } else if (gruppe) ziel = gruppe.querySelector('[role="treeitem"]');
  } else if (e.key === 'ArrowLeft') {
    if (gruppe && !gruppe.hidden) {
      gruppe.hidden = true;
      knoten.setAttribute('aria-expanded', 'false');
    } else ziel = elternteil(knoten);
  } else return;
  e.preventDefault();
  e.stopPropagation();
  if (ziel) fokussiere(baumListe, ziel);
}

function fokussiere(baumListe, ziel) {
  for (const x of baumListe.querySelectorAll('[role="treeitem"][tabindex="0"]')) x.tabIndex = -1;
  ziel.tabIndex = 0;
  ziel.focus();
}

// The tree of run model m after step i (i < 0: before any step), or null
// for a run that never evaluates. zu folds it to a button; wo names the
// place it is drawn in, which keeps its ids apart from another's;
// mitOrdnungen: the orders below it (not where they are the question).
export function zeichneBaum(m, i, { zu = false, wo = 'schritt', mitOrdnungen = true } = {}) {
  // The tree grows in the evaluation: before it there is nothing to draw.
  const ab = m.schritte.findIndex((s) => s.abschnitt === 2);
  if (ab < 0 || i < ab) return null;
  const beginn = performance.now();
  const b = baumVon(m);
  const { da, wurzeln } = bisSchritt(b, i);
  const oben = aufStapel(b, i).filter(da);
  const marken = new Set(oben);
  const zuletzt = Math.min(i, m.schritte.length - 1);
  const inhalt = [];
  if (wurzeln.length === 0) {
    inhalt.push(element('p', { class: 'ohne' },
      'Noch kein Knoten: der Baum wächst, sobald die Auswertung die erste Zahl ablegt.'));
  } else {
    const liste = element('div', { class: 'baum', role: 'tree', 'aria-label': `Termbaum nach Schritt ${zuletzt + 1}` },
      ...wurzeln.map((k) => zeichneKnoten(b, k, i, 1, marken, wo)));
    const erster = liste.querySelector('[aria-current="step"]') || liste.querySelector('[role="treeitem"]');
    erster.tabIndex = 0;
    liste.addEventListener('keydown', bewege);
    liste.addEventListener('click', (e) => {
      const k = e.target.closest('[role="treeitem"]');
      if (k) fokussiere(liste, k);
    });
    const rest = b.rest.filter((r) => r.schritt <= i);
    const ordnungen = element('dl', { class: 'ordnungen' },
      reihe('Preorder', wurzeln.map((k) => preorderTeile(b, k)), ' '),
      reihe('Inorder (vollständig geklammert)', wurzeln.map((k) => inorderTeile(b, k)), ''),
      reihe('Postorder', wurzeln.map((k) => postorderTeile(b, k)), ''));
    // A token of an order shows its node: the node is focused, and lit
    // while the pointer is over the token.
    ordnungen.addEventListener('click', (e) => {
      const t = e.target.closest('.teil');
      const k = t && liste.querySelector(`[role="treeitem"][data-nr="${t.dataset.nr}"]`);
      if (k) fokussiere(liste, k);
    });
    inhalt.push(element('div', { class: 'baum-kasten' }, liste),
      rest.length > 0 ? element('p', { class: 'rest' },
        'Nicht verwendet, in keinem Baum: ',
        ...rest.flatMap((r, j) => [j > 0 ? ' ' : null, element('code', {}, r.token)]).filter(Boolean), ` (auf ${[...new Set(rest.map((r) => r.stapel))].join(', ')})`) : null,
      mitOrdnungen && ordnungen);
  }
  const kasten = element('details', { class: 'termbaum' },
    element('summary', {}, 'Termbaum', element('span', { class: 'klein' }, ' · was das Programm berechnet hat')),
    ...inhalt.filter(Boolean));
  kasten.open = !zu;
  // What drawing the tree took (its first drawing makes it), for the benchmark.
  performance.measure('rechner:baum', { start: beginn });
  return kasten;
}
