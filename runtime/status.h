#pragma once
// The exit statuses of every program, one name each. The page reads them
// from here too, to say what a run's status means.

namespace rt::status {

// After every normal end, also when the program wrote its own error messages.
inline constexpr int normal = 0;
// Reading standard input or writing standard output failed.
inline constexpr int ein_ausgabe = 1;
// An argument that no option of the program takes.
inline constexpr int unbekanntes_argument = 2;
// A floating-point fault ended the run.
inline constexpr int gleitkomma = 3;

}  // namespace rt::status
