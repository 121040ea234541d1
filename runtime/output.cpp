#include "output.h"

#include "float_format.h"
#include "fp_fault.h"

namespace rt {
namespace {
FILE* ziel = nullptr;  // nullptr: standard output
}

FILE* output() {
    return ziel ? ziel : stdout;
}

FILE* set_output(FILE* f) {
    FILE* vorher = output();
    ziel = f;
    return vorher;
}

void put(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), output());
}

void put_float(float v) {
    char text[float_text_size];
    std::size_t n = format_float(v, text);
    // Only a NaN has no text here: an infinity cannot arise, overflow traps.
    if (n == 0) fp_fault(std::isinf(v) ? fp_fehler::overflow : fp_fehler::domain);
    put({text, n});
}

}  // namespace rt
