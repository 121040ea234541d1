/*
 * Hands rt::starte the program's name, help and dialogue, and returns its result as the exit code.
 * The ohne_funktionen variant is chosen, so words such as sin or pi are not converted.
 */
#include "infix/infix.h"
#include "infix/texte.h"
#include "runtime/aufruf.h"
#include "schritte/schritte.h"

namespace {
constexpr std::string_view hilfe[] = {
    infix::texte::hilfe_anfang,
    "Bekannt sind Zahlen wie 12 oder 1.25, die Operatoren + - * / und die\n"
    "Fakult\xE4t !.\n",
    infix::texte::hilfe_klammern,
    "  echo '((2+3)*4)' | infrech          schreibt [2][3]+[4]* und 20\n",
};
}  // namespace

int main(int argc, char** argv) {
    return rt::starte({"infrech", hilfe, infix::dialog<infix::ohne_funktionen>, &schritte::option},
                      argc, argv);
}
