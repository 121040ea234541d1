#include "funkrech/infix.h"
#include "runtime/aufruf.h"

namespace {
constexpr std::string_view hilfe =
    "Liest einen vollst\xE4ndig geklammerten Ausdruck in Infix-Notation von der\n"
    "Standardeingabe (eine Zeile, h\xF6"
    "chstens 99 Zeichen), zeigt ihn in\n"
    "Postfix-Notation und schreibt seinen Wert in einfacher Genauigkeit.\n"
    "\n"
    "Bekannt sind Zahlen wie 12 oder 1.25, die Operatoren + - * /, die\n"
    "Fakult\xE4t !, die Funktionen sin, cos, tan und cot (Bogenma\xDF) und die\n"
    "Konstanten pi und e. Jede Operation braucht ihr eigenes Klammerpaar: jede\n"
    "schlie\xDF"
    "ende Klammer wendet den zuletzt gelesenen Operator an.\n"
    "\n"
    "Beispiel:\n"
    "  echo '((2+3)*(sin(pi/2)))' | funkrech    schreibt [2][3]+[pi][2]/sin* und 5\n";
}  // namespace

int main(int argc, char** argv) {
    return rt::starte({"funkrech", hilfe, rechner_main<mit_funktionen>}, argc, argv);
}
