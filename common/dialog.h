#pragma once
// The frame of the dialogue that the three interactive programs share.
#include "runtime/eingabe.h"

namespace common {

// Writes the heading and the prompt, then reads the expression into buf.
void lies_ausdruck(char (&buf)[rt::puffer_groesse]);

// Writes the result line: the label, the value in the default format, "\n".
void schreibe_ergebnis(float ergebnis);

}  // namespace common
