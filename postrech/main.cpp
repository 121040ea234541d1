/*
 * Starts the dialogue that evaluates a built-in expression, with the result of rt::starte as exit
 * code.
 */
#include "postrech/postrech.h"
#include "runtime/aufruf.h"
#include "schritte/schritte.h"

namespace {
// The value follows from 9+8=17, 4*6=24, 17*24=408, 408+7=415 and 5*415=2075.
constexpr std::string_view hilfe[] = {
    "Wertet den eingebauten Ausdruck 598+46**7+* in Postfix-Notation auf einem\n"
    "Stapel aus und schreibt seinen Wert, 2075. Liest keine Eingabe.\n",
};
}  // namespace

int main(int argc, char** argv) {
    return rt::starte({"postrech", hilfe, postrech::dialog, &schritte::option}, argc, argv);
}
