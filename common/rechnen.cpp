#include "common/rechnen.h"

#include "runtime/trig.h"

float funktion(int t, float x) {
    switch (t) {
        case tag::sin:
            return rt::sinus(x);
        case tag::cos:
            return rt::cosinus(x);
        case tag::tan:
            return rt::tangens(x);
        default:
            return cot(x);
    }
}
