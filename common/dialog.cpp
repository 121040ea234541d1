#include "common/dialog.h"

#include "common/texte.h"
#include "runtime/output.h"

namespace common {

void lies_ausdruck(char (&buf)[rt::zeile_groesse]) {
    rt::put(texte::kopf);
    rt::put(texte::eingabe);
    rt::lies_zeile(buf);
}

void schreibe_ergebnis(float ergebnis) {
    rt::put(texte::ergebnis);
    rt::put_float(ergebnis);
    rt::put("\n");
}

}  // namespace common
