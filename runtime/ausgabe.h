#pragma once
// Program output. The programs' texts are ISO 8859-1 with "\n" as the line
// end. On the way to standard output and standard error each "\n" becomes the
// platform's line end, and a terminal gets the characters in its own
// character set. Tests and the fuzz targets point the output at a stream of
// their own, which gets the texts unchanged.
#include <cstdio>
#include <string_view>

namespace rt {

// Writes text to the program's output. When standard output cannot take it,
// the program ends: one line on standard error that says why, status 1.
void schreibe(std::string_view text);

// Writes v in the default float format. A NaN reaching the output is the
// "Domain" fault (it never returns then).
void schreibe_zahl(float v);

// Writes text to standard error; a failure there has nowhere to be reported.
void schreibe_fehler(std::string_view text);

// Hands everything still buffered to the system; a failure ends the program
// as in put.
void gib_ausgabe_ab();

// Before a report on standard error: a terminal shows all output written so
// far. Output into a pipe or a file keeps its buffer, which is lost when the
// program ends at once.
void zeige_ausgabe();

// Ends the program with status 1 after "<program>: <was>: <reason>" on
// standard error; errnum is the errno value that tells the reason.
[[noreturn]] void ende_mit_fehler(std::string_view was, int errnum);

std::FILE* ausgabe_strom();
// nullptr means standard output. Returns the stream set before (nullptr if none).
std::FILE* setze_ausgabe(std::FILE* f);

}  // namespace rt
