#include "funkrech/infix.h"
#include "runtime/aufruf.h"

namespace {
constexpr std::string_view hilfe =
    "Liest einen vollst\xE4ndig geklammerten Ausdruck in Infix-Notation von der\n"
    "Standardeingabe (eine Zeile, h\xF6"
    "chstens 99 Zeichen), zeigt ihn in\n"
    "Postfix-Notation und schreibt seinen Wert in einfacher Genauigkeit.\n"
    "\n"
    "Bekannt sind Zahlen wie 12 oder 1.25, die Operatoren + - * / und die\n"
    "Fakult\xE4t !. Jede Operation braucht ihr eigenes Klammerpaar: jede schlie\xDF"
    "ende\n"
    "Klammer wendet den zuletzt gelesenen Operator an.\n"
    "\n"
    "Beispiel:\n"
    "  echo '((2+3)*4)' | infrech          schreibt [2][3]+[4]* und 20\n";
}  // namespace

int main(int argc, char** argv) {
    return rt::starte({"infrech", hilfe, rechner_main<ohne_funktionen>}, argc, argv);
}
