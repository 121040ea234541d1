#pragma once
// Evaluation of the argument stack in infix order, with precedence: operand
// stack od, operator stack ot, one count of waiting operators per level.
#include "direktrech/stack.h"
#include "schritte/schritte.h"

namespace direktrech {

// Bracket levels 0 to 19; the levels beyond are refused.
inline constexpr int max_ebenen = 20;

// Why calc_ausdruck applies an operator now, for the reason its row in the
// steps gives: the operator read that may not wait yet (t, its tag), a ')'
// closing level t, or the end of the text. ebene and wartend are the
// counters as they stand after the step, which its rows show: the bracket
// level and the operators still waiting on it (ebene -1: a call from
// outside calc_ausdruck, whose rows show none).
struct anlass {
    enum art : unsigned char { keiner, vorrang, klammer_zu, ende };
    art was = keiner;
    int t = 0;
    int ebene = -1;
    int wartend = 0;
};

// Pops the operator on top of ot and applies it to od (a missing operand
// counts as 0.0). 0 after a division by zero, else 1; an unknown tag or an
// empty ot is reported and applies nothing.
[[nodiscard]] int one_step(stack* od, stack* ot, anlass warum = {});

// Consumes the tokens on a (first token on top) and stores the value in *e;
// *e stays as it was when no value results. 0 after a division by zero or a
// bracket level outside 0 to 19, else 1. orte, the places that parse kept
// for the tokens, lets the steps show where each row reads; without it they
// show no place.
[[nodiscard]] int calc_ausdruck(stack* a, float* e, const schritte::orte* orte = nullptr);

}  // namespace direktrech
