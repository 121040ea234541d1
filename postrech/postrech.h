#pragma once

namespace postrech {

// Evaluation of a postfix text of one-character tokens: digits and + - * /.

// Stores the value of the text a in *e; always returns 1.
int calc_ausdruck(const char* a, float* e);

// The whole program: heading, the built-in expression, its value.
int dialog();

}  // namespace postrech
