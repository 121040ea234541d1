#include "postrech/postrech.h"
#include "runtime/fp_fault.h"

int main() {
    rt::enable_fp_traps();
    return postrech_main();
}
