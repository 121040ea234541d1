#pragma once

namespace common {

// Factorial and cotangent on floats, as the evaluators apply "!" and "cot".

// 1 * 2 * ... * n for the integral part n of f; 1 below 1. From the factor 35
// on the product leaves the float range: the "Overflow" fault.
float fak(float f);

// 1 / tan(f), f in radians; the tangent 0 (f = 0) is the "Divide by 0"
// fault, a value beyond the float range (f near 0) the "Overflow" fault.
float cot(float f);

}  // namespace common
