// What the page tells a course platform (SCORM 1.2), as the values it sets:
// pairs of a data model element and its value, made by the page's
// transitions from the state alone. The effect (wirkungen/scorm.js) only
// hands them over, in this order.
import { kuerze, zeichen255 } from './sicherung.js';

// An attempt begun: not done until it is graded. A platform told nothing
// would make of it what it likes (Moodle counts "not attempted" as
// completed when the session ends).
export const begonnen = Object.freeze([['cmi.core.lesson_status', 'incomplete']]);

export const gesichert = (text) => [['cmi.suspend_data', text]];

// Task i of kind art as a CMIIdentifier: its number and its kind, in
// letters, digits and underscores, which every platform's check takes.
export const aufgabenKennung = (i, art) => `aufgabe_${String(i + 1).padStart(2, '0')}_${String(art).replace(/[^A-Za-z0-9]/g, '_')}`;

// The score reported: in percent of the tasks, rounded down, so that it
// passes exactly where the share does, and so that a platform that reads
// raw as the grade, as Moodle does, gets a grade out of 100.
export const anteil = (richtig, aufgaben) => (aufgaben > 0 ? Math.floor((100 * richtig) / aufgaben) : 0);

// A round graded, as the platform keeps it: { prozent, bestehen (percent),
// aufgaben: [{ art, antwort, loesung, richtig }] (answer and solution as
// texts) }. The score, min 0 and max 100, the status by the pass mark, and
// one interaction per task, each at the task's own index, so that the
// round reported is the one the platform's report shows, written once.
export function bewertet({ prozent, bestehen, aufgaben }) {
  return [
    ['cmi.core.score.min', '0'],
    ['cmi.core.score.max', '100'],
    ['cmi.core.score.raw', String(prozent)],
    ['cmi.core.lesson_status', prozent >= bestehen ? 'passed' : 'failed'],
    ...aufgaben.flatMap((a, i) => {
      const feld = `cmi.interactions.${i}.`;
      return [
        [feld + 'id', aufgabenKennung(i, a.art)],
        [feld + 'type', 'fill-in'],
        [feld + 'student_response', kuerze(a.antwort, zeichen255)],
        [feld + 'correct_responses.0.pattern', kuerze(a.loesung, zeichen255)],
        [feld + 'result', a.richtig ? 'correct' : 'wrong'],
      ];
    }),
  ];
}

// Values to send again: those of both lists, the later one's where both
// set an element.
export const zusammen = (alt, neu) => [...new Map([...alt, ...neu])];
