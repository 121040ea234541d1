#pragma once
// Sine, cosine, tangent and cotangent of a float, with the same result on every
// platform: the float nearest to the exact value of the function at the
// argument (radians), rounded once, to nearest-even. An argument of magnitude
// 2^53 or more, or a NaN, yields a quiet NaN. Nothing here reports anything
// or raises a floating-point exception flag.

namespace rt {

float sinus(float x);
float cosinus(float x);
float tangens(float x);
// 1/tan(x): ±infinity for ±0 (the caller reports the division by zero) and
// wherever the exact value lies beyond the float range (the caller reports the
// overflow).
float kotangens(float x);

}  // namespace rt
