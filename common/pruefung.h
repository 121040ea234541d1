#pragma once
// The coarse tests that the checks of funkrech, infrech and direktrech share.

// The counts of "(" and ")" in the whole text are equal; their order is not
// looked at.
[[nodiscard]] bool klammern_gleich(const char* a);

// One more number than operators "+", "-", "*", "/". With konstanten, every
// "pi" and "e" met where a lowercase letter is examined counts as a number.
[[nodiscard]] bool anzahl_stimmt(const char* a, bool konstanten);
