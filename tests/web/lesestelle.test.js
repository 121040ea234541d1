// Where a step reads, without a browser: a row's text split into what is
// read, the token and what is still to come, for the rows a program writes
// and for broken ones, and the name of the text each stage reads.
'use strict';
const { test, before } = require('node:test');
const assert = require('node:assert/strict');

// The page's modules, as the page imports them.
const { seitenModul: modul } = require('./seitenmodule.js');
let Lesestelle;
let Programme;
before(async () => {
  Lesestelle = await modul('modell/lesestelle.js');
  Programme = await modul('modell/programme.js');
});

// The pieces as "art:text", to compare at a glance.
function teile(eingabe) {
  const t = Lesestelle.teile(eingabe);
  return t && t.map((s) => `${s.art}:${s.text}`);
}

test('a text splits into what is read, the token and the rest', () => {
  const text = '2*(3+4)';
  const faelle = [
    // The token just read, as most rows have it.
    [{ text, stelle: 2, von: 1, bis: 2 }, ['gelesen:2', 'token:*', 'rest:(3+4)']],
    [{ text, stelle: 0 }, ['rest:2*(3+4)']],
    [{ text, stelle: 7 }, ['gelesen:2*(3+4)']],
    // A token ahead of the reading position, one behind it, one across it.
    [{ text, stelle: 0, von: 0, bis: 1 }, ['token:2', 'rest:*(3+4)']],
    [{ text, stelle: 5, von: 1, bis: 2 }, ['gelesen:2', 'token:*', 'gelesen:(3+', 'rest:4)']],
    [{ text: 'sin(1)', stelle: 2, von: 0, bis: 3 }, ['token:sin', 'rest:(1)']],
    [{ text, stelle: 7, von: 6, bis: 7 }, ['gelesen:2*(3+4', 'token:)']],
    // The positions count the program's bytes, one character each here:
    // a euro sign typed as UTF-8 is three of them.
    [{ text: '(2\u00e2\u0082\u00ac)', stelle: 5, von: 2, bis: 5 }, ['gelesen:(2', 'token:\u00e2\u0082\u00ac', 'rest:)']],
    [{ text: '', stelle: 0 }, []],
  ];
  for (const [eingabe, soll] of faelle) assert.deepEqual(teile(eingabe), soll, JSON.stringify(eingabe));
});

// A broken row still shows its text: positions outside it count as its
// nearest end, and a token it cannot place is left out.
test('positions outside the text or missing are taken in, not trusted', () => {
  const text = '2*(3+4)';
  const faelle = [
    [{ text, stelle: 99 }, ['gelesen:2*(3+4)']],
    [{ text, stelle: -4, von: -1, bis: 1 }, ['token:2', 'rest:*(3+4)']],
    [{ text, stelle: 2, von: 5, bis: 99 }, ['gelesen:2*', 'rest:(3+', 'token:4)']],
    [{ text, stelle: 2, von: 3, bis: 3 }, ['gelesen:2*', 'rest:(3+4)']],
    [{ text, stelle: 2, von: 4, bis: 3 }, ['gelesen:2*', 'rest:(3+4)']],
    [{ text, stelle: 2, von: 1 }, ['gelesen:2*', 'rest:(3+4)']],
    [{ text, stelle: '2' }, ['rest:2*(3+4)']],
    [{ text, stelle: 1.5 }, ['rest:2*(3+4)']],
    [{ text }, ['rest:2*(3+4)']],
  ];
  for (const [eingabe, soll] of faelle) assert.deepEqual(teile(eingabe), soll, JSON.stringify(eingabe));
  // A row that reads nothing has nothing to draw.
  for (const keine of [undefined, null, {}, { text: 42, stelle: 0 }]) assert.equal(teile(keine), null);
});

test('each stage names the text it reads', () => {
  const faelle = [
    ['infrech', 'check_ausdruck', 'Eingabe'],
    ['funkrech', 'cnv_ausdruck', 'Eingabe'],
    ['funkrech', 'calc_ausdruck', 'Postfix-Folge'],
    ['postrech', 'calc_ausdruck', 'Postfix-Folge'],
    ['direktrech', 'check_ausdruck', 'Eingabe'],
    ['direktrech', 'format_string', 'normalisierte Form'],
    ['direktrech', 'calc_ausdruck', 'normalisierte Form'],
    ['direktrech', 'one_step', 'normalisierte Form'],
  ];
  for (const [programm, stufe, name] of faelle) {
    assert.equal(Programme.textName(programm, stufe), name, `${programm} ${stufe}`);
  }
});
