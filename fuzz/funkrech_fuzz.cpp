// funkrech as a whole, its console line from the fuzz input.
#include "durchlauf.h"
#include "funkrech/infix.h"
#include "pruefen/ausgabe_regeln.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    durchlauf::vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto regel = [](std::string_view out, bool ab) { return pruefen::infix_dialog(out, true, ab); };
    // cot 0 divides by zero, a sine beyond 2^53 is a NaN.
    return durchlauf::dialog(rechner_main<mit_funktionen>, regel,
                             {"Overflow", "Divide by 0", "Domain"}, data, size);
}
