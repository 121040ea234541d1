// direktrech as a whole, its console line from the fuzz input.
#include "ausgabe_regeln.h"
#include "direktrech/treiber.h"
#include "durchlauf.h"

namespace {
void dialog(void* status) {
    *static_cast<int*>(status) = direkt::rechne_dialog();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    durchlauf::vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int status = 0;
    durchlauf::ergebnis e = durchlauf::starte(dialog, &status, data, size);
    if (status != 0) durchlauf::befund("status not 0", e);
    if (!regeln::direkt_dialog(e.out, e.fault)) durchlauf::befund("stdout", e);
    // cot 0 divides by zero, a sine beyond 2^53 is a NaN.
    if (!regeln::fehlerausgabe(e.err, e.fault, {"Overflow", "Divide by 0", "Domain"})) {
        durchlauf::befund("stderr", e);
    }
    return 0;
}
