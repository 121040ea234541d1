#include "trig.h"

#include <cmath>
#include <limits>

namespace rt {
namespace {

// Beyond 2^53 every double is an even integer and the period is lost in the
// argument; the old runtime answered with a NaN, silently.
constexpr double grenze = 9007199254740992.0;  // 2^53

// std::isnan first: an ordered comparison with a NaN may signal.
bool ausser_bereich(double x) {
    return std::isnan(x) || std::fabs(x) >= grenze;
}

constexpr double leer = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double sinus(double x) {
    return ausser_bereich(x) ? leer : std::sin(x);
}
double cosinus(double x) {
    return ausser_bereich(x) ? leer : std::cos(x);
}
double tangens(double x) {
    return ausser_bereich(x) ? leer : std::tan(x);
}

}  // namespace rt
