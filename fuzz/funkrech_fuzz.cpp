// funkrech as a whole, its console line from the fuzz input.
#include "infix/infix.h"
#include "pruefen/ausgabe_regeln.h"
#include "pruefen/fuzz_rahmen.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pruefen::fuzz_vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto regel = [](std::string_view out, bool ab) { return pruefen::infix_dialog(out, true, ab); };
    // cot 0 divides by zero, a sine beyond 2^53 is a NaN.
    return pruefen::fuzz_dialog("funkrech", infix::dialog<infix::mit_funktionen>, regel,
                                {"Overflow", "Divide by 0", "Domain"}, data, size);
}
