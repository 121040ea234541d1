#pragma once
// One line of console input.
#include <cstdio>

namespace rt {

inline constexpr int puffer_groesse = 100;  // the text buffers of every program

// Writes out all output, then reads one line into buf: at most 99 characters
// and a NUL. Carriage returns are dropped and not counted, the byte 0x1A ends
// the input like end of file, the line end is consumed and not stored, the
// rest of a longer line stays unread. End of input before any character gives
// "". A failed read ends the program (status 1, the reason on standard error).
void lies_zeile(char (&buf)[puffer_groesse]);

std::FILE* eingabe_strom();
// nullptr means standard input. Returns the stream set before (nullptr if none).
std::FILE* setze_eingabe(std::FILE* f);

}  // namespace rt
