#include "common/zahl.h"

#include <cmath>

namespace {
float ziffer(char c) {
    return static_cast<float>(c - '0');
}
}  // namespace

// std::fma rounds d + 10 * f and d * pos + nks once; plain float arithmetic
// would round the product first and drift from the single-precision reading.
const char* lies_zahl(const char* c, float* f) {
    float x = 0.0f;
    for (; ist_ziffer(*c); ++c)
        x = std::fma(10.0f, x, ziffer(*c));
    if (*c == '.') {
        ++c;
        float pos = 1.0f;
        float nks = 0.0f;
        for (; ist_ziffer(*c); ++c) {
            pos = pos / 10.0f;
            nks = std::fma(ziffer(*c), pos, nks);
        }
        x = x + nks;
    }
    *f = x;
    return c;
}

const char* ueberspringe_zahl(const char* c) {
    while (ist_ziffer(*c))
        ++c;
    if (*c == '.') {
        ++c;
        while (ist_ziffer(*c))
            ++c;
    }
    return c;
}
