// infrech as a whole, its console line from the fuzz input.
#include "infix/infix.h"
#include "pruefen/ausgabe_regeln.h"
#include "pruefen/fuzz_rahmen.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pruefen::fuzz_vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto regel = [](std::string_view out, bool ab) {
        return pruefen::infix_dialog(out, false, ab);
    };
    // Without functions no NaN and no division by zero can arise: only overflow.
    return pruefen::fuzz_dialog("infrech", infix::dialog<infix::ohne_funktionen>, regel,
                                {"Overflow"}, data, size);
}
