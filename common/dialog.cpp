/*
 * Frames a calculation through the rt text routines; the array reference makes the compiler reject
 * a buffer of another size.
 */
#include "common/dialog.h"

#include "common/texte.h"
#include "runtime/ausgabe.h"

namespace common {

void lies_ausdruck(char (&buf)[rt::puffer_groesse]) {
    rt::schreibe(texte::kopf);
    rt::schreibe(texte::aufforderung);
    rt::lies_zeile(buf);
}

void schreibe_ergebnis(float ergebnis) {
    rt::schreibe(texte::ergebnis);
    rt::schreibe_zahl(ergebnis);
    rt::schreibe("\n");
}

}  // namespace common
