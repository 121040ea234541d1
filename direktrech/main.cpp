#include "direktrech/treiber.h"
#include "runtime/fp_fault.h"

int main() {
    rt::enable_fp_traps();
    return direkt::rechne_dialog();
}
