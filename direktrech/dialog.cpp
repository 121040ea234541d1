#include "direktrech/dialog.h"

#include "common/dialog.h"
#include "direktrech/auswerten.h"
#include "direktrech/normalisieren.h"
#include "direktrech/parse.h"
#include "direktrech/texte.h"
#include "runtime/ausgabe.h"
#include "runtime/eingabe.h"

namespace direktrech {

int dialog() {
    char ausdruck[rt::puffer_groesse];
    stack arg;
    // Shown when the line yields no value at all (empty, only blanks, "()").
    float ergebnis = 0.0f;
    // Where each token stands in ausdruck: only the steps show it.
    schritte::orte orte;

    common::lies_ausdruck(ausdruck);
    if (!check_ausdruck(ausdruck)) {
        rt::schreibe(texte::kein_ausdruck);
        return 0;
    }
    format_string(ausdruck);
    if (check_brackets(ausdruck)) entferne_klammer(ausdruck);
    parse(ausdruck, &arg, &orte);
    if (calc_ausdruck(&arg, &ergebnis, &orte)) {
        common::schreibe_ergebnis(ergebnis);
    } else {
        rt::schreibe(texte::abbruch);
    }
    return 0;
}

}  // namespace direktrech
