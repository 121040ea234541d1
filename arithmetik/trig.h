#pragma once
// Sine, cosine, tangent and cotangent of a float, with the same result on every
// platform: the standard double functions of the argument (radians) taken as
// correctly rounded, i.e. the exact value rounded to the nearest double, and
// that double rounded to the nearest float (ties to even at each step). An
// argument of magnitude 2^53 or more, or a NaN, yields a quiet NaN. Nothing
// here reports anything or raises the invalid, division or overflow flag.

namespace arith {

float sinus(float x);
float cosinus(float x);
float tangens(float x);
// 1 divided by the double tangent, in double, then rounded to float:
// ±infinity for ±0 (the caller reports the division by zero) and wherever the
// quotient lies beyond the float range (the caller reports the overflow).
float kotangens(float x);

}  // namespace arith
