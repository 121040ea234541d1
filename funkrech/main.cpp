/*
 * Hands the program name, help text, dialogue with functions and step option to rt::starte, whose
 * return value becomes the exit status.
 */
#include "infix/infix.h"
#include "infix/texte.h"
#include "runtime/aufruf.h"
#include "schritte/schritte.h"

namespace {
// A hex digit directly after an escape such as \xE4 would be absorbed into it.
constexpr std::string_view hilfe[] = {
    infix::texte::hilfe_anfang,
    "Bekannt sind Zahlen wie 12 oder 1.25, die Operatoren + - * /, die\n"
    "Fakult\xE4t !, die Funktionen sin, cos, tan und cot (Bogenma\xDF) und die\n"
    "Konstanten pi und e.\n",
    infix::texte::hilfe_klammern,
    "  echo '((2+3)*(sin(pi/2)))' | funkrech    schreibt [2][3]+[pi][2]/sin* und 5\n",
};
}  // namespace

int main(int argc, char** argv) {
    return rt::starte({"funkrech", hilfe, infix::dialog<infix::mit_funktionen>, &schritte::option},
                      argc, argv);
}
