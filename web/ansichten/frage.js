// "Selbst rechnen" drawn: the question before a step, answered with a
// button or a typed number, and the verdict on the answer. What the
// question asks, the verdict and the tally are the model's (raten.js, urteil.js);
// each answer goes to the page as a message.
import { element, inTeilen } from './elemente.js';
import { mitZitaten } from './regelwerk.js';
import { rundungsHinweis } from '../modell/raten/zahlen.js';
import { frageTeile, lesbar, regelDerFrage, versuchWort } from '../modell/raten/urteil.js';

// A rule as a choice: its number apart, which a narrow frame leaves to
// the key and the screen reader.
function regelKnopf(f, id) {
  const r = regelDerFrage(f, id);
  return element('span', {}, element('span', { class: 'regel-nr' }, r.nummer + ': '), r.wortlaut);
}

// A number typed into a small form of its own, each change a message:
// Enter checks it. zeigen, the button that gives up, stands beside what
// answers. Gives the form's nodes and its field.
function zahlFeld(i, zahl, zeigen, sende) {
  const feld = element('input', {
    id: 'frage-zahl', type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false',
    'aria-describedby': 'frage-hinweis',
  });
  feld.value = zahl;
  feld.addEventListener('input', () => sende({ art: 'frageZahl', text: feld.value }));
  const form = element('form', { class: 'zahlfeld' },
    element('label', { for: 'frage-zahl' }, 'Zahl'), feld, element('button', { type: 'submit' }, 'Prüfen'), zeigen);
  form.addEventListener('submit', (e) => {
    e.preventDefault();
    sende({ art: 'pruefeZahl', i });
  });
  // Where what was typed is no number, it is said here, in place.
  const keineZahl = element('p', { class: 'keine-zahl', role: 'status' });
  return { teile: [form, element('p', { id: 'frage-hinweis', class: 'hinweis' }, rundungsHinweis), keineZahl], feld, keineZahl };
}

// The choices as buttons, each with its key 1 to 9; the one already tried
// is off.
function knoepfe(f, i, zeigen, versucht, sende) {
  // Rules and the parts of an algorithm are sentences: one to a line.
  const klasse = f.art === 'regel' || f.art === 'teil' ? 'antworten regeln-wahl' : 'antworten';
  const inhalt = (wert) => {
    if (f.art === 'oben') return element('code', {}, wert);
    return f.art === 'regel' ? regelKnopf(f, wert) : lesbar(f, wert);
  };
  return [element('div', { class: klasse, role: 'group', 'aria-labelledby': 'frage-titel' },
    ...f.optionen.map((wert, n) => {
      const b = element('button', { type: 'button', 'aria-keyshortcuts': n < 9 && String(n + 1),
        title: (f.art === 'regel' || f.art === 'teil') && lesbar(f, wert) },
        n < 9 ? element('span', { class: 'taste', 'aria-hidden': 'true' }, String(n + 1)) : null, inhalt(wert));
      b.disabled = versucht !== undefined && wert === versucht;
      b.addEventListener('click', () => sende({ art: 'antwort', i, antwort: wert }));
      return b;
    }), zeigen)];
}

// The question f of step i: versucht, the answer a first wrong try gave
// (the question then says so, with its hint, and stays for a second
// try); zahl, the number typed so far. Gives { knoten, feld, keineZahl }
// (feld: the number's field, keineZahl: where a text that is no number is
// named; null each where the question asks no number).
export function zeichneFrage(f, i, { versucht, zahl }, sende) {
  const zeigen = element('button', { type: 'button', class: 'aufloesen' }, 'Weiß nicht');
  zeigen.addEventListener('click', () => sende({ art: 'antwort', i, antwort: null }));
  const zahlen = f.art === 'zahl' ? zahlFeld(i, zahl, zeigen, sende) : null;
  const wort = versucht === undefined ? null : versuchWort(f, versucht);
  // The word on a first wrong try comes under the choices, which stay
  // where the first tap found them.
  const knoten = element('section', { class: 'frage', 'aria-labelledby': 'frage-titel' },
    element('h3', { id: 'frage-titel' }, ...inTeilen(frageTeile(f))),
    ...(zahlen ? zahlen.teile : knoepfe(f, i, zeigen, versucht, sende)),
    wort && element('p', { class: 'urteil falsch versuch' }, element('b', {}, wort.kopf), wort.text,
      wort.tipp ? element('span', { class: 'tipp' }, ' ', ...mitZitaten(wort.tipp)) : null));
  return { knoten, feld: zahlen ? zahlen.feld : null, keineZahl: zahlen ? zahlen.keineZahl : null };
}

// At the end of a run asked step by step: the tally (in words) and a
// fresh start.
export function zeichneBilanz(tally, sende) {
  const neu = element('button', { type: 'button', class: 'nochmal' }, 'Noch einmal von vorn');
  neu.addEventListener('click', () => sende({ art: 'nochmal' }));
  return element('p', { class: 'bilanz' }, element('b', {}, 'Geschafft: ' + tally + '.'), ' ', neu);
}

// The verdict (raten.js: urteil) in one line.
export function zeichneUrteil(u) {
  const richtig = element('strong', {}, u.richtig.code ? element('code', {}, u.richtig.text) : u.richtig.text);
  return element('p', { class: 'urteil ' + u.art }, element('b', {}, u.kopf), u.mitte || null, richtig, ' – ', ...mitZitaten(u.warum));
}
