#include "funkrech/infix.h"
#include "funkrech/infix_texte.h"
#include "runtime/aufruf.h"

namespace {
constexpr std::string_view hilfe[] = {
    infix_texte::hilfe_anfang,
    "Bekannt sind Zahlen wie 12 oder 1.25, die Operatoren + - * / und die\n"
    "Fakult\xE4t !.\n",
    infix_texte::hilfe_klammern,
    "  echo '((2+3)*4)' | infrech          schreibt [2][3]+[4]* und 20\n",
};
}  // namespace

int main(int argc, char** argv) {
    return rt::starte({"infrech", hilfe, rechner_main<ohne_funktionen>}, argc, argv);
}
