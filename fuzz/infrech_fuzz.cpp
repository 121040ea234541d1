// infrech as a whole, its console line from the fuzz input.
#include "ausgabe_regeln.h"
#include "durchlauf.h"
#include "funkrech/infix.h"

namespace {
void dialog(void* status) {
    *static_cast<int*>(status) = rechner_main<ohne_funktionen>();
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
    if (!regeln::infix_dialog(e.out, false, e.fault)) durchlauf::befund("stdout", e);
    // Without functions no NaN and no division by zero can arise: only overflow.
    if (!regeln::fehlerausgabe(e.err, e.fault, {"Overflow"})) durchlauf::befund("stderr", e);
    return 0;
}
