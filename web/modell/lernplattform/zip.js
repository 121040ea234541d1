// A zip of files as they are (stored, not compressed), the same bytes in
// Node and in every browser: a deflater's output may differ from engine
// to engine, a stored entry cannot. The entries come sorted by name, each
// with the one time given, the permissions 0644 of a Unix file, no extra
// fields and no data descriptor, so that a set gives the same package on
// every machine.

// The CRC of each byte value, made once.
let crcJeByte = null;

// CRC-32 (the polynomial of zip, reflected).
function crc32(bytes) {
  if (!crcJeByte) {
    crcJeByte = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      crcJeByte[n] = c >>> 0;
    }
  }
  let c = 0xffffffff;
  for (const b of bytes) c = crcJeByte[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// 1980-01-01 00:00 UTC: a zip holds nothing older; 2107-12-31 23:59:58:
// nor anything newer.
const ersteZeit = 315532800;
const letzteZeit = 4354819198;

// The MS-DOS time and date of a zip entry, in UTC, so that they are the
// same wherever the package is made.
function dosZeit(sekunden) {
  const d = new Date(Math.min(Math.max(sekunden, ersteZeit), letzteZeit) * 1000);
  return {
    zeit: (d.getUTCHours() << 11) | (d.getUTCMinutes() << 5) | (d.getUTCSeconds() >> 1),
    datum: ((d.getUTCFullYear() - 1980) << 9) | ((d.getUTCMonth() + 1) << 5) | d.getUTCDate(),
  };
}

const textBytes = (text) => new TextEncoder().encode(text);

// dateien: [{ name, inhalt: Uint8Array }] with names of ASCII; sekunden:
// the time of every entry. Returns the zip as a Uint8Array.
export function zipDatei(dateien, sekunden) {
  const { zeit, datum } = dosZeit(sekunden);
  const sortiert = [...dateien].sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  const teile = [];
  const verzeichnis = [];
  let stelle = 0;
  for (const d of sortiert) {
    const name = textBytes(d.name);
    const crc = crc32(d.inhalt);
    // version needed 1.0 (stored), no flags, method 0 (stored)
    const kopf = new DataView(new ArrayBuffer(30));
    kopf.setUint32(0, 0x04034b50, true);
    kopf.setUint16(4, 10, true);
    kopf.setUint16(10, zeit, true);
    kopf.setUint16(12, datum, true);
    kopf.setUint32(14, crc, true);
    kopf.setUint32(18, d.inhalt.length, true);
    kopf.setUint32(22, d.inhalt.length, true);
    kopf.setUint16(26, name.length, true);
    const eintrag = new DataView(new ArrayBuffer(46));
    eintrag.setUint32(0, 0x02014b50, true);
    // made by Unix (3), zip 2.0: unpackers then take the permissions
    eintrag.setUint16(4, (3 << 8) | 20, true);
    eintrag.setUint16(6, 10, true);
    eintrag.setUint16(12, zeit, true);
    eintrag.setUint16(14, datum, true);
    eintrag.setUint32(16, crc, true);
    eintrag.setUint32(20, d.inhalt.length, true);
    eintrag.setUint32(24, d.inhalt.length, true);
    eintrag.setUint16(28, name.length, true);
    eintrag.setUint32(38, (0o100644 << 16) >>> 0, true);
    eintrag.setUint32(42, stelle, true);
    teile.push(new Uint8Array(kopf.buffer), name, d.inhalt);
    verzeichnis.push(new Uint8Array(eintrag.buffer), name);
    stelle += 30 + name.length + d.inhalt.length;
  }
  const groesse = verzeichnis.reduce((s, t) => s + t.length, 0);
  const ende = new DataView(new ArrayBuffer(22));
  ende.setUint32(0, 0x06054b50, true);
  ende.setUint16(8, sortiert.length, true);
  ende.setUint16(10, sortiert.length, true);
  ende.setUint32(12, groesse, true);
  ende.setUint32(16, stelle, true);
  const alle = [...teile, ...verzeichnis, new Uint8Array(ende.buffer)];
  const zip = new Uint8Array(alle.reduce((s, t) => s + t.length, 0));
  let bei = 0;
  for (const t of alle) {
    zip.set(t, bei);
    bei += t.length;
  }
  return zip;
}
