#include "common/numerik.h"

#include "arithmetik/trig.h"
#include "runtime/gleitkomma.h"

namespace common {

namespace {
// The product overflows at this factor, so a larger bound changes nothing
// but would need an int conversion that huge arguments do not survive.
constexpr int letzter_faktor = 35;
}  // namespace

float fak(float f) {
    rt::nan_pruefen(f);  // the integral part of a NaN is the "Domain" fault
    int n = 0;
    if (f >= static_cast<float>(letzter_faktor)) {
        n = letzter_faktor;
    } else if (f >= 1.0f) {
        n = static_cast<int>(f);
    }
    float x = 1.0f;
    for (int i = 1; i <= n; ++i)
        x = rt::im_bereich(x * static_cast<float>(i));
    return x;
}

float cot(float f) {
    // ±0 is the only float whose tangent is 0.
    if (f == 0.0f) rt::gk_abbruch(rt::gk_fehler::divide_by_zero);
    // Near 0 the cotangent of a tiny float lies beyond the float range.
    return rt::im_bereich(arith::kotangens(f));
}

}  // namespace common
