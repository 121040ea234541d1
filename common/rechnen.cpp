#include "common/rechnen.h"

#include "runtime/trig.h"

float funktion(int t, float x) {
    switch (t) {
        case tag::sin:
            return static_cast<float>(rt::sinus(x));
        case tag::cos:
            return static_cast<float>(rt::cosinus(x));
        case tag::tan:
            return static_cast<float>(rt::tangens(x));
        default:
            return cot(x);
    }
}
