// Runs one of the four programs, each time as a fresh start: every run gets
// a new instance of its compiled WebAssembly (lader.js) with fresh memory,
// the argument --schritte=json and one input line. The programs call the
// few WASI functions below and nothing else: the same for all four. What
// comes back is what a terminal shows, in the order written, the steps and
// the exit status.
import { DateiBeschaedigt, modul } from './lader.js';

const ok = 0;
const badf = 8;    // a stream the program does not have
const spipe = 70;  // a terminal cannot seek

// The end of the program: exit() and main's return reach proc_exit, after
// the C library has handed over what it buffers.
class Ende {
  constructor(status) { this.status = status; }
}

// The program writes UTF-8, as to a terminal of that character set; its
// steps are ASCII.
const utf8 = new TextDecoder('utf-8');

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
  texte() {
    return this.teile.map((t) => ({ art: t.art, text: utf8.decode(new Uint8Array(t.bytes)) }));
  }
}

// Standard error carries the steps, one JSON object a line, beside the
// program's own reports (a fault), which belong to the dialogue: a line
// that begins with "{" is a step. The bytes come a row or more at a time,
// and are cut at the line ends, not looked at one by one.
class Fehlerkanal {
  constructor(dialog) {
    this.dialog = dialog;
    this.anfang = true;
    this.schritt = null;  // the pieces of the step line being read, or null
    this.schritte = [];
  }
  dazu(bytes) {
    for (let von = 0; von < bytes.length;) {
      if (this.anfang) this.schritt = bytes[von] === 0x7b ? [] : null;
      const ende = bytes.indexOf(0x0a, von);
      const bis = ende < 0 ? bytes.length : ende;
      if (this.schritt === null) this.dialog.dazu('err', bytes.subarray(von, ende < 0 ? bis : bis + 1));
      else this.schritt.push(bytes.subarray(von, bis));
      this.anfang = ende >= 0;
      if (this.anfang && this.schritt !== null) this.schrittZuEnde();
      von = ende < 0 ? bis : bis + 1;
    }
  }
  // The steps are pure ASCII: every other byte is written \u00XX. A line
  // that is no step after all stays in sight, in the dialogue, as it came.
  schrittZuEnde() {
    const zeile = new Uint8Array(this.schritt.reduce((n, t) => n + t.length, 0));
    this.schritt.reduce((n, t) => (zeile.set(t, n), n + t.length), 0);
    try {
      this.schritte.push(JSON.parse(utf8.decode(zeile)));
    } catch (e) {
      this.dialog.dazu('err', zeile);
      this.dialog.dazu('err', [0x0a]);
    }
  }
}

// The WASI functions of one run. The memory is the instance's own, and may
// grow: each call takes fresh views of it.
function wasi(argumente, lies, schreibe) {
  let speicher = null;
  const bytes = () => new Uint8Array(speicher.buffer);
  const zahlen = () => new DataView(speicher.buffer);
  // The buffers of a call, [{ zeiger, laenge }], from its iovec array.
  const puffer = (iov, anzahl) => Array.from({ length: anzahl }, (_, i) => ({
    zeiger: zahlen().getUint32(iov + 8 * i, true),
    laenge: zahlen().getUint32(iov + 8 * i + 4, true),
  }));
  const kodiert = argumente.map((a) => new TextEncoder().encode(a + '\0'));
  return {
    speicherVon(instanz) { speicher = instanz.exports.memory; },
    importe: {
      wasi_snapshot_preview1: {
        args_sizes_get(anzahl, groesse) {
          zahlen().setUint32(anzahl, kodiert.length, true);
          zahlen().setUint32(groesse, kodiert.reduce((n, a) => n + a.length, 0), true);
          return ok;
        },
        args_get(zeiger, ablage) {
          for (const [i, a] of kodiert.entries()) {
            zahlen().setUint32(zeiger + 4 * i, ablage, true);
            bytes().set(a, ablage);
            ablage += a.length;
          }
          return ok;
        },
        fd_write(fd, iov, anzahl, geschrieben) {
          if (fd !== 1 && fd !== 2) return badf;
          let n = 0;
          for (const p of puffer(iov, anzahl)) {
            // A copy: the program's memory is reused as soon as it goes on.
            if (p.laenge) schreibe(fd, bytes().slice(p.zeiger, p.zeiger + p.laenge));
            n += p.laenge;
          }
          zahlen().setUint32(geschrieben, n, true);
          return ok;
        },
        fd_read(fd, iov, anzahl, gelesen) {
          if (fd !== 0) return badf;
          let n = 0;
          for (const p of puffer(iov, anzahl)) {
            const teil = lies(p.laenge);
            bytes().set(teil, p.zeiger);
            n += teil.length;
            // A short read is all there is for now, as at a terminal.
            if (teil.length < p.laenge) break;
          }
          zahlen().setUint32(gelesen, n, true);
          return ok;
        },
        fd_seek: () => spipe,
        fd_close: () => ok,
        proc_exit(status) { throw new Ende(status); },
      },
      // Each view is taken afresh, so growth needs no word.
      env: { emscripten_notify_memory_growth() {} },
    },
  };
}

// One run of the program with the line (ignored by postrech, which reads
// nothing). Resolves to { dialog, schritte, status, abbruch, fehlt,
// beschaedigt }: status is the exit status, or null when the run broke off
// (abbruch says why); fehlt names the file of the program that could not be
// loaded, beschaedigt { datei, grund } the one that came damaged.
export async function starte(programm, zeile) {
  let wasm;
  try {
    wasm = await modul(programm);
  } catch (e) {
    const beschaedigt = e instanceof DateiBeschaedigt ? { datei: e.datei, grund: e.grund } : null;
    return {
      dialog: [], schritte: [], status: null, abbruch: e.message || String(e),
      fehlt: beschaedigt ? null : e.datei || null, beschaedigt,
    };
  }
  // The line as a UTF-8 terminal sends it, and shows it.
  const eingabe = new TextEncoder().encode(zeile + '\n');
  const dialog = new Dialog();
  const fehler = new Fehlerkanal(dialog);
  let gelesen = 0;
  let geechot = false;
  const lies = (n) => {
    // A terminal shows the typed line where the program waits for it.
    if (!geechot) dialog.dazu('echo', eingabe);
    geechot = true;
    const teil = eingabe.subarray(gelesen, gelesen + n);
    gelesen += teil.length;
    return teil;
  };
  const schreibe = (fd, bytes) => (fd === 1 ? dialog.dazu('aus', bytes) : fehler.dazu(bytes));
  const beginn = performance.now();
  let status = null;
  let abbruch = null;
  try {
    const w = wasi([programm, '--schritte=json'], lies, schreibe);
    const instanz = new WebAssembly.Instance(wasm, w.importe);
    w.speicherVon(instanz);
    instanz.exports._start();
    status = 0;
  } catch (e) {
    if (e instanceof Ende) status = e.status;
    else abbruch = String(e && e.message ? e.message : e);
  }
  // The run's time, for the browser's tools and the benchmark.
  performance.measure('rechner:lauf', { start: beginn });
  return { dialog: dialog.texte(), schritte: fehler.schritte, status, abbruch, fehlt: null, beschaedigt: null };
}
