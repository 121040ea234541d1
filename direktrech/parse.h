#pragma once
// The prepared infix text as tagged tokens on a stack.
#include "direktrech/stack.h"
#include "schritte/schritte.h"

namespace direktrech {

// Pushes the tokens of i onto s, the first token on top: numbers, pi and e
// (tag 0, their value), + - * / (1 to 4), sin cos tan cot (5 to 8), ! (9),
// ( (10), ) (11), each other token with 0.0. What it does not recognise is
// passed over silently. With the steps on, orte (when given) gets the place
// of each token in i, in the order in which they lie on s. Always 1.
int parse(const char* i, stack* s, schritte::orte* orte = nullptr);

}  // namespace direktrech
