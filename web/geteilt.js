// What of the page's script the scripts of its folder use too (the
// lessons', the exercises', "Selbst rechnen"'s, the help's, the panel's, the teachers', the
// package maker's), by
// module: handed to them through the page's script element, so that none
// of them brings a copy of its own and each module runs once, with one
// state. The build (bau/buendeln.js, @geteilt.js) makes each such script
// take these modules from here, with the names imported here; one it
// imports a name of that is not here stops the build.
import { begriff, mitBegriffen } from './ansichten/begriffe.js';
import { $, element, inTeilen } from './ansichten/elemente.js';
import { mitZitaten } from './ansichten/regelwerk.js';
import { zeichneBaum } from './ansichten/termbaum.js';
import { adresse, personAus, uebenAusWahl, wahlVon } from './modell/adresse.js';
import { formen } from './modell/algorithmus/formen.js';
import { wieGetippt } from './modell/antworttexte.js';
import { baum, baumVon, bisSchritt, geklammert, inorder, postorder, preorder } from './modell/baum/baum.js';
import { klammerRegel, ohneForm, zeilenform } from './modell/baum/klammern.js';
import { gleich } from './modell/gleich.js';
import { istWert, laufModell, oben } from './modell/laufmodell.js';
import { bildschirmZahl } from './modell/lektionen/bildschirme.js';
import { eintraege, eintragsId } from './modell/lektionen/glossar.js';
import { anteil, begonnen, bewertet, gesichert } from './modell/lernplattform/meldung.js';
import { abschnittVon, ebene, stufen } from './modell/programme.js';
import { mitFunktionen, rangFolge, zeichenOhneWorte } from './modell/raenge.js';
import { fertig, frageVon, offen } from './modell/raten/raten.js';
import { istZahlText, passtZahl, rundungsHinweis, rundungsHinweisAufPapier } from './modell/raten/zahlen.js';
import { arten, artNamen, einVersuch, hoechstens, mitTipps, niveauNamen, niveaus, paketParameter, paketWahlen, satzWorte } from './modell/ueben/einstellungen.js';
import { satzSaat } from './modell/ueben/person.js';
import { aufgezaehlt, vorgelesen } from './modell/worte.js';
import { bleibend, frisch, grundzustand } from './modell/zustand.js';
import { aufgabensatz, melde, mitStand, verbunden } from './modell/uebergaenge/uebungssatz.js';
import { geraten, gewertet } from './modell/lektionen/fortschritt.js';
import { jetztDu } from './modell/lektionen/lektionsziel.js';
import { entpacke } from './wirkungen/lader.js';
import { skriptTeil } from './wirkungen/skript.js';

export const geteilt = {
  'ansichten/begriffe.js': { begriff, mitBegriffen },
  'ansichten/elemente.js': { $, element, inTeilen },
  'ansichten/regelwerk.js': { mitZitaten },
  'ansichten/termbaum.js': { zeichneBaum },
  'modell/adresse.js': { adresse, personAus, uebenAusWahl, wahlVon },
  'modell/algorithmus/formen.js': { formen },
  'modell/antworttexte.js': { wieGetippt },
  'modell/baum/baum.js': { baum, baumVon, bisSchritt, geklammert, inorder, postorder, preorder },
  'modell/baum/klammern.js': { klammerRegel, ohneForm, zeilenform },
  'modell/gleich.js': { gleich },
  'modell/laufmodell.js': { istWert, laufModell, oben },
  'modell/lektionen/bildschirme.js': { bildschirmZahl },
  'modell/lektionen/glossar.js': { eintraege, eintragsId },
  'modell/lernplattform/meldung.js': { anteil, begonnen, bewertet, gesichert },
  'modell/programme.js': { abschnittVon, ebene, stufen },
  'modell/raenge.js': { mitFunktionen, rangFolge, zeichenOhneWorte },
  'modell/raten/raten.js': { fertig, frageVon, offen },
  'modell/raten/zahlen.js': { istZahlText, passtZahl, rundungsHinweis, rundungsHinweisAufPapier },
  'modell/ueben/einstellungen.js': { arten, artNamen, einVersuch, hoechstens, mitTipps, niveauNamen, niveaus, paketParameter, paketWahlen, satzWorte },
  'modell/ueben/person.js': { satzSaat },
  'modell/worte.js': { aufgezaehlt, vorgelesen },
  'modell/zustand.js': { bleibend, frisch, grundzustand },
  'modell/uebergaenge/uebungssatz.js': { aufgabensatz, melde, mitStand, verbunden },
  'modell/lektionen/fortschritt.js': { geraten, gewertet },
  'modell/lektionen/lektionsziel.js': { jetztDu },
  'wirkungen/lader.js': { entpacke },
  'wirkungen/skript.js': { skriptTeil },
};
