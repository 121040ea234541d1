// What the exercises' view shows of the state: its drawing
// (ansichten/aufgaben.js) comes in the exercises' script (uebenteil.js),
// with what makes a set; what it is given is taken here, in the page's own
// script, from the state alone.
import { einVersuch, mitTipps } from '../../modell/ueben/einstellungen.js';
import { satzSaat } from '../../modell/ueben/person.js';
import { zeigt } from '../../modell/zustand.js';
import { adresse } from '../../modell/adresse.js';

// What the view shows of the state z, or null where it shows another part
// or its set is still being made. A lesson's set is the lesson's own: no
// settings to change it.
export function aufgaben(z) {
  if (zeigt(z) !== 'ueben' || z.aufgabensatz.length === 0) return null;
  const v = z.lernplattform;
  const u = z.ueben;
  return {
    aufgabensatz: z.aufgabensatz, ueben: u, uebenWahl: z.uebenWahl, abgaben: z.abgaben, bewertet: z.bewertet, urteile: z.urteile,
    versuche: z.versuche, tipps: z.tipps, mitTipps: mitTipps(z),
    blatt: z.ansicht.blatt, fest: z.fest || Boolean(z.lektion), paket: z.paket, baumStand: z.baumStand,
    // The learner's name as the course platform gives it: as text, never
    // as markup.
    lernende: v && v.name ? v.name : null,
    // Launched from a package: what the learner sees once graded, whether
    // another round follows, and what the platform does not keep: nothing
    // at all (no platform, or none that answered), or values it refused.
    imPaket: Boolean(u.paket),
    zeigen: u.paket ? u.paket.zeigen : 'loesung',
    nochEinmal: !einVersuch(u),
    plattform: z.plattformStand.nichtAngenommen ? 'nichtAngenommen' : u.paket && !(v && v.bereit) ? 'keine' : null,
    // A package's one graded attempt with no platform to hear it grades
    // nothing: its verdicts, in a tab of its own beside the real attempt,
    // would tell which answers to mend there.
    ohneNote: Boolean(u.paket) && einVersuch(u) && !(v && v.bereit),
    besteProzent: z.beste ? z.beste.prozent : null,
    // Tasks of a person's own: the seed they are drawn from, and whose
    // they are where the teacher asked for them (a learner's own id is
    // never shown). Plain values, so that an answer typed does not build
    // the set anew.
    eigeneSaat: u.person ? satzSaat(u) : null,
    eigenePerson: u.person && !u.paket ? u.person : null,
    paketWahl: z.paketWahl, personWahl: z.personWahl, blattDruck: z.blattDruck,
    adresse: adresse(z),
    alsBlatt: adresse({ ...z, ansicht: { ...z.ansicht, blatt: true } }),
    amSchirm: adresse({ ...z, ansicht: { ...z.ansicht, blatt: false } }),
  };
}
