/*
 * Passes the help text, the dialogue and the steps option to rt::starte, whose result becomes the
 * exit status.
 */
#include "direktrech/dialog.h"
#include "runtime/aufruf.h"
#include "schritte/schritte.h"

namespace {
// The literal is split after \xF6 because a hex escape would also take the following "c" as a
// digit. The 19 levels repeat max_ebenen - 1, so both must change together.
constexpr std::string_view hilfe[] = {
    "Liest einen Ausdruck in Infix-Notation von der Standardeingabe (eine Zeile,\n"
    "h\xF6"
    "chstens 99 Zeichen) und wertet ihn direkt mit Vorrangregeln aus, in\n"
    "einfacher Genauigkeit: Funktionen und ! vor * und /, diese vor + und -,\n"
    "Gleichrangiges von links nach rechts, Klammern bis zu 19 Ebenen tief.\n"
    "\n"
    "Bekannt sind Zahlen wie 12 oder 1.25, die Operatoren + - * /, die\n"
    "Fakult\xE4t !, die Funktionen sin, cos, tan und cot (Bogenma\xDF) und die\n"
    "Konstanten pi und e.\n"
    "\n"
    "Beispiel:\n"
    "  echo '2*(3+4)-3!' | direktrech        schreibt 8\n",
};
}  // namespace

int main(int argc, char** argv) {
    return rt::starte({"direktrech", hilfe, direktrech::dialog, &schritte::option}, argc, argv);
}
