// The Termbaum as the page draws it: the tree as far as a step has made it,
// the node of that step lit, each partial tree's root marked with the same
// number as its value on the stack, and below it the three orders. For a
// screen reader an ARIA tree, walked with the arrow keys (one node in the
// tab order at a time); for sight nested lists drawn as a tree by CSS, in a
// box that scrolls on its own, so that a wide tree never makes the page pan.
// Where the keyboard stands in a tree and which of its nodes are folded is
// the state's (baumStand: { wo, nr, zugeklappt }); a key, a click on a node or on a
// token of an order sends where it leads, and the page moves the keyboard
// there once the tree is drawn again.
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
function zeichneKnoten(b, k, i, ebene, marken, wo, stand, sende, taste) {
  const n = b.knoten[k];
  const kinder = n.kinder.filter((c) => b.knoten[c].schritt <= i);
  const zu = stand.zugeklappt.includes(n.nr);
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
  const knoten = element('div', {
    class: klasse.filter(Boolean).join(' '), role: 'treeitem', 'aria-level': ebene, 'aria-label': name,
    tabindex: n.nr === stand.nr ? '0' : '-1', 'data-nr': n.nr, 'aria-current': lit ? 'step' : null,
    'aria-expanded': gruppe ? String(!zu) : null, 'aria-owns': gruppe,
  },
    element('span', { class: 'knoten-token' }, n.token),
    zeigeWert ? ' ' : null, zeigeWert ? element('span', { class: 'knoten-wert' }, '= ' + n.wert) : null,
    ...worte.flatMap((w) => [' ', element('span', { class: 'merkmal' }, w)]),
  // Drawn by the style sheet, so that what shows is also what the node's
  // name says, in its order: the number comes last in both.
  wurzel ? element('span', { class: 'teilbaum', 'data-marke': n.nr }) : null);
  knoten.addEventListener('click', () => sende({ art: 'baum', wo, nr: n.nr, zugeklappt: stand.zugeklappt }));
  knoten.addEventListener('keydown', (e) => taste(k, e));
  return element('div', { class: 'zweig', role: 'none' }, knoten,
    gruppe ? element('div', { class: 'gruppe', role: 'group', id: gruppe, hidden: zu },
      ...kinder.map((c) => zeichneKnoten(b, c, i, ebene + 1, marken, wo, stand, sende, taste))) : null);
}

// One order of the visible trees, each token a link to its node: a click
// takes the keyboard to the node.
function reihe(titel, teile, trenner, geheZu) {
  const teil = (t) => {
    const e = element('span', { class: 'teil', 'data-nr': t.nr }, t.text);
    e.addEventListener('click', () => geheZu(t.nr));
    return e;
  };
  return element('div', { class: 'reihe' },
    element('dt', {}, titel),
    element('dd', {}, element('code', {}, ...teile.flatMap((liste, j) => [
      j > 0 ? element('span', { class: 'trenner' }, '   ') : null,
      ...liste.flatMap((t, h) => [h > 0 && trenner ? trenner : null, teil(t)]),
    ].filter(Boolean)))));
}

// The nodes a tree shows, in reading order (none inside a folded one),
// each with its parent and whether it has children: { reihe, eltern,
// kinder } by node index.
function wege(b, i, wurzeln, zugeklappt) {
  const reihe = [];
  const eltern = new Map();
  const kinder = new Map();
  const gehe = (k) => {
    reihe.push(k);
    const da = b.knoten[k].kinder.filter((c) => b.knoten[c].schritt <= i);
    kinder.set(k, da);
    for (const c of da) eltern.set(c, k);
    if (!zugeklappt.includes(b.knoten[k].nr)) da.forEach(gehe);
  };
  wurzeln.forEach(gehe);
  return { reihe, eltern, kinder };
}

// The ARIA tree pattern: up and down through the nodes shown, right into a
// node's children (or open it), left to its parent (or close it), Home and
// End; the keys go no further, so that they do not also move the steps.
// Gives where key taste leads from node k: { k, zugeklappt }, or null for
// a key the tree does not take.
function bewegung(b, weg, k, taste, zugeklappt) {
  const hier = weg.reihe.indexOf(k);
  const nr = b.knoten[k].nr;
  const aufgeklappt = weg.kinder.get(k).length > 0 && !zugeklappt.includes(nr);
  const bleibt = (ziel) => ({ k: ziel === undefined ? k : ziel, zugeklappt });
  if (taste === 'ArrowDown') return bleibt(weg.reihe[hier + 1]);
  if (taste === 'ArrowUp') return bleibt(weg.reihe[hier - 1]);
  if (taste === 'Home') return bleibt(weg.reihe[0]);
  if (taste === 'End') return bleibt(weg.reihe[weg.reihe.length - 1]);
  if (taste === 'ArrowRight') {
    if (weg.kinder.get(k).length === 0) return bleibt();
    return aufgeklappt ? bleibt(weg.kinder.get(k)[0]) : { k, zugeklappt: zugeklappt.filter((x) => x !== nr) };
  }
  if (taste === 'ArrowLeft') return aufgeklappt ? { k, zugeklappt: [...zugeklappt, nr].sort((x, y) => x - y) } : bleibt(weg.eltern.get(k));
  return null;
}

// The tree of run model m after step i (i < 0: before any step), or null
// for a run that never evaluates. gefaltet: folded to a button; wo names the
// place it is drawn in, which keeps its ids apart from another's;
// mitOrdnungen: the orders below it (not where they are the question);
// baumStand: where the keyboard stands in a tree of the page (the state's),
// sende: where a move goes.
export function zeichneBaum(m, i, { gefaltet = false, wo = 'schritt', mitOrdnungen = true, baumStand = null, sende }) {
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
    const hier = baumStand && baumStand.wo === wo ? baumStand : { nr: null, zugeklappt: [] };
    const weg = wege(b, i, wurzeln, hier.zugeklappt);
    // One node in the tab order: the one the keyboard was on, else the
    // step's own, else the first.
    const lit = weg.reihe.find((k) => b.knoten[k].schritt === i || b.knoten[k].ergebnis === i ||
      b.knoten[k].unbenutzt === i || b.knoten[k].fehlerBei === i);
    const aktiv = weg.reihe.find((k) => b.knoten[k].nr === hier.nr) ?? lit ?? weg.reihe[0];
    const stand = { nr: b.knoten[aktiv].nr, zugeklappt: hier.zugeklappt };
    const taste = (k, e) => {
      const ziel = e.altKey || e.ctrlKey || e.metaKey ? null : bewegung(b, weg, k, e.key, hier.zugeklappt);
      if (!ziel) return;
      e.preventDefault();
      e.stopPropagation();
      sende({ art: 'baum', wo, nr: b.knoten[ziel.k].nr, zugeklappt: ziel.zugeklappt });
    };
    const liste = element('div', { class: 'baum', role: 'tree', 'aria-label': `Termbaum nach Schritt ${zuletzt + 1}`, 'data-wo': wo },
      ...wurzeln.map((k) => zeichneKnoten(b, k, i, 1, marken, wo, stand, sende, taste)));
    const rest = b.rest.filter((r) => r.schritt <= i);
    // A token of an order shows its node: the keyboard goes there, and the
    // node is lit while the pointer is over the token.
    const geheZu = (nr) => sende({ art: 'baum', wo, nr, zugeklappt: hier.zugeklappt });
    const ordnungen = element('dl', { class: 'ordnungen' },
      reihe('Preorder', wurzeln.map((k) => preorderTeile(b, k)), ' ', geheZu),
      reihe('Inorder (vollständig geklammert)', wurzeln.map((k) => inorderTeile(b, k)), '', geheZu),
      reihe('Postorder', wurzeln.map((k) => postorderTeile(b, k)), '', geheZu));
    inhalt.push(element('div', { class: 'baum-kasten' }, liste),
      rest.length > 0 ? element('p', { class: 'rest' },
        'Nicht verwendet, in keinem Baum: ',
        ...rest.flatMap((r, j) => [j > 0 ? ' ' : null, element('code', {}, r.token)]).filter(Boolean), ` (auf ${[...new Set(rest.map((r) => r.stapel))].join(', ')})`) : null,
      mitOrdnungen && ordnungen);
  }
  const kasten = element('details', { class: 'termbaum' },
    element('summary', {}, 'Termbaum', element('span', { class: 'klein' }, ' · was das Programm berechnet hat')),
    ...inhalt.filter(Boolean));
  kasten.open = !gefaltet;
  // What drawing the tree took (its first drawing makes it), for the benchmark.
  performance.measure('rechner:baum', { start: beginn });
  return kasten;
}
