#include "funkrech/infix.h"
#include "runtime/fp_fault.h"

int main() {
    rt::enable_fp_traps();
    return rechner_main<mit_funktionen>();
}
