/*
 * Runs one dialogue: reads a line, checks it, reshapes the text in place, parses it onto a stack
 * and evaluates that stack.
 */
#include "direktrech/treiber.h"

#include "common/texte.h"
#include "direktrech/auswerten.h"
#include "direktrech/normalisieren.h"
#include "direktrech/parse.h"
#include "direktrech/texte.h"
#include "runtime/console_input.h"
#include "runtime/output.h"

namespace direkt {

// Returns 0 on every path, so a rejected or aborted expression shows only in the output.
int rechne_dialog() {
    char ausdruck[rt::zeile_groesse];
    stack arg;
    // Shown when the line yields no value at all (empty, only blanks, "()").
    float ergebnis = 0.0f;

    rt::put(texte::kopf);
    rt::put(texte::eingabe);
    rt::lies_zeile(ausdruck);
    if (!check_ausdruck(ausdruck)) {
        rt::put(meldung::kein_ausdruck);
        return 0;
    }
    // From here on the typed text is overwritten, so the check has to come first.
    format_string(ausdruck);
    if (check_brackets(ausdruck)) entferne_klammer(ausdruck);
    parse(ausdruck, &arg);
    if (calc_ausdruck(&arg, &ergebnis)) {
        rt::put(texte::ergebnis);
        rt::put_float(ergebnis);
        rt::put("\n");
    } else {
        rt::put(meldung::abbruch);
    }
    return 0;
}

}  // namespace direkt
