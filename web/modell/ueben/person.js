// Tasks of one's own: the seed a learner's set is drawn from, made from
// the set's seed and the learner's id in the course platform
// (cmi.core.student_id) by a 32-bit FNV-1a hash over their UTF-8 bytes.
// Integer arithmetic alone (Math.imul), so that every engine and Node give
// the same seed, and with it the same tasks on every resume and on the
// teachers' sheet of that learner.
import { groessteSaat } from './einstellungen.js';

function fnv1a(text) {
  let h = 0x811c9dc5;
  for (const b of new TextEncoder().encode(text)) h = Math.imul(h ^ b, 0x01000193) >>> 0;
  return h;
}

// Within the seeds an address takes, 1 to groessteSaat.
export const eigeneSaat = (saat, person) => 1 + (fnv1a(`${saat}/${person}`) % groessteSaat);

// The seed the tasks of the set u are drawn from: its own, or for a
// person the one made for them.
export const satzSaat = (u) => (u.person ? eigeneSaat(u.saat, u.person) : u.saat);
