// infrech as a whole, its console line from the fuzz input.
#include "durchlauf.h"
#include "funkrech/infix.h"
#include "pruefen/ausgabe_regeln.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    durchlauf::vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto regel = [](std::string_view out, bool ab) {
        return pruefen::infix_dialog(out, false, ab);
    };
    // Without functions no NaN and no division by zero can arise: only overflow.
    return durchlauf::dialog(rechner_main<ohne_funktionen>, regel, {"Overflow"}, data, size);
}
