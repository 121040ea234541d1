#pragma once
// Sine, cosine and tangent as the programs see them: the double-precision
// standard functions, except that an argument of magnitude 2^53 or more (or a
// NaN) yields a quiet NaN without any signal.

namespace rt {

double sinus(double x);
double cosinus(double x);
double tangens(double x);

}  // namespace rt
