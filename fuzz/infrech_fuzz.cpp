// infrech as a whole, its console line from the fuzz input.
#include "ausgabe_regeln.h"
#include "durchlauf.h"
#include "infix/infix.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    durchlauf::vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto regel = [](std::string_view out, bool ab) { return regeln::infix_dialog(out, false, ab); };
    // Without functions no NaN and no division by zero can arise: only overflow.
    return durchlauf::dialog(infix::dialog<infix::ohne_funktionen>, regel, {"Overflow"}, data,
                             size);
}
