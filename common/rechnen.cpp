/*
 * Selects the function by tag; any tag but sin, cos and tan reaches cot, so wende_an filters
 * first.
 */
#include "common/rechnen.h"

#include "arithmetik/trig.h"

namespace common {

float funktion(int t, float x) {
    switch (t) {
        case tag::sin:
            return arith::sinus(x);
        case tag::cos:
            return arith::cosinus(x);
        case tag::tan:
            return arith::tangens(x);
        default:
            return cot(x);
    }
}

}  // namespace common
