// Runs one of the four programs, each time as a fresh start: its
// WebAssembly is compiled once, and every run gets a new instance with fresh
// memory, the argument --schritte=json, one input line and two byte
// functions for its streams (runtime/plattform_web.js). What comes back is
// what a terminal shows, in the order written, the steps and the exit status.
'use strict';

const Lauf = (() => {
  const skripte = new Map();  // file -> Promise, each script loaded once
  const module = new Map();   // program -> Promise of its WebAssembly.Module

  // Scripts, not fetch: a page opened straight from disk may load scripts
  // beside it but fetch no files.
  function ladeSkript(datei) {
    if (!skripte.has(datei)) {
      skripte.set(datei, new Promise((fertig, fehler) => {
        const s = element('script', { src: datei });
        s.onload = () => fertig();
        s.onerror = () => {
          skripte.delete(datei);
          s.remove();
          fehler(new Error(datei + ' konnte nicht geladen werden'));
        };
        document.head.append(s);
      }));
    }
    return skripte.get(datei);
  }

  function ausBase64(text) {
    const roh = atob(text);
    const bytes = new Uint8Array(roh.length);
    for (let i = 0; i < roh.length; i++) bytes[i] = roh.charCodeAt(i);
    return bytes;
  }

  function modul(programm) {
    if (!module.has(programm)) {
      const p = Promise.all([ladeSkript(programm + '.js'), ladeSkript(programm + '.wasm.js')])
        .then(() => WebAssembly.compile(ausBase64(self.rechner_wasm[programm])));
      p.catch(() => module.delete(programm));
      module.set(programm, p);
    }
    return module.get(programm);
  }

  // The dialogue as a terminal shows it: pieces of standard output ('aus'),
  // of standard error ('err') and the echo of the typed line ('echo'), in
  // the order they came. Neighbouring bytes of one kind form one piece.
  class Dialog {
    constructor() { this.teile = []; }
    dazu(art, bytes) {
      const letztes = this.teile[this.teile.length - 1];
      if (letztes && letztes.art === art) letztes.bytes.push(...bytes);
      else this.teile.push({ art, bytes: Array.from(bytes) });
    }
    // The program writes UTF-8, as to a terminal of that character set.
    texte() {
      const utf8 = new TextDecoder('utf-8');
      return this.teile.map((t) => ({ art: t.art, text: utf8.decode(new Uint8Array(t.bytes)) }));
    }
  }

  // Standard error carries the steps, one JSON object a line, beside the
  // program's own reports (a fault), which belong to the dialogue: a line
  // that begins with "{" is a step.
  class Fehlerkanal {
    constructor(dialog) {
      this.dialog = dialog;
      this.anfang = true;
      this.schritt = null;  // the bytes of the step line being read
      this.schritte = [];
    }
    dazu(bytes) {
      for (const b of bytes) {
        if (this.anfang) this.schritt = b === 0x7b ? [] : null;
        this.anfang = b === 0x0a;
        if (this.schritt === null) this.dialog.dazu('err', [b]);
        else if (!this.anfang) this.schritt.push(b);
        else this.schrittZuEnde();
      }
    }
    // The steps are pure ASCII: every other byte is written \u00XX. A line
    // that is no step after all stays in sight, in the dialogue.
    schrittZuEnde() {
      const text = String.fromCharCode(...this.schritt);
      try {
        this.schritte.push(JSON.parse(text));
      } catch (e) {
        this.dialog.dazu('err', new TextEncoder().encode(text + '\n'));
      }
    }
  }

  // One run of the program with the line (ignored by postrech, which reads
  // nothing). Resolves to { dialog, schritte, status, abbruch, ms }: status
  // is the exit status, or null when the run broke off (abbruch says why).
  async function starte(programm, zeile) {
    const wasm = await modul(programm);
    const fabrik = self['rechner_' + programm];
    // The line as a UTF-8 terminal sends it, and shows it.
    const eingabe = new TextEncoder().encode(zeile + '\n');
    const dialog = new Dialog();
    const fehler = new Fehlerkanal(dialog);
    let gelesen = 0;
    let geechot = false;
    const beginn = performance.now();
    return new Promise((fertig) => {
      let fertigGemeldet = false;
      const ende = (status, abbruch) => {
        if (fertigGemeldet) return;
        fertigGemeldet = true;
        fertig({
          dialog: dialog.texte(),
          schritte: fehler.schritte,
          status,
          abbruch,
          ms: performance.now() - beginn,
        });
      };
      fabrik({
        arguments: ['--schritte=json'],
        // A terminal shows the typed line where the program waits for it.
        lies: (n) => {
          if (!geechot) {
            geechot = true;
            dialog.dazu('echo', eingabe);
          }
          const teil = eingabe.subarray(gelesen, gelesen + n);
          gelesen += teil.length;
          return teil;
        },
        schreibe: (fd, bytes) => (fd === 1 ? dialog.dazu('aus', bytes) : fehler.dazu(bytes)),
        onExit: (status) => ende(status, null),
        onAbort: (grund) => ende(null, String(grund)),
        printErr: () => {},
        instantiateWasm: (importe, weiter) => {
          WebAssembly.instantiate(wasm, importe).then(
            (instanz) => weiter(instanz, wasm),
            (e) => ende(null, String(e)));
          return {};
        },
      }).then(() => ende(null, 'Programm endete ohne Exit-Status'),
        (e) => ende(null, String(e && e.message ? e.message : e)));
    });
  }

  return { starte };
})();
