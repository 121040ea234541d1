#pragma once
// The default text of a float: what every program writes for a result.
#include <cstddef>
#include <string_view>

namespace arith {

// The decimals a text has at most: a reader of it (the page grading a
// typed number) knows the value to so many places and no further.
inline constexpr int nachkommastellen = 6;

// Longest text: "-1.234567e+38" and the like, plus the NUL.
inline constexpr std::size_t zahl_text_groesse = 16;

// Writes the default text of v into buf (NUL-terminated) and returns its
// length. The text comes from the exact binary value with integer arithmetic:
// 0 for either zero; fixed notation from 0.0001 up to 2^24, else scientific;
// six decimals rounded half up, trailing zeros and a bare "." removed.
// A NaN or an infinity has no text: the result is 0 and buf holds "".
std::size_t zahl_text(float v, char* buf);

// The words for the values that have no text, where the steps must still
// show one: a NaN on a stack before it is written (writing it is the
// "Domain" fault), an infinity that the trace met.
inline constexpr std::string_view wort_nan = "NaN";
inline constexpr std::string_view wort_unendlich = "unendlich";

}  // namespace arith
