#pragma once
// The stages of funkrech and infrech: one set of functions for both. The
// template argument funktionen switches the words (sin, cos, tan, cot, pi, e)
// and the tags 5 to 8 on (funkrech) or off (infrech) when the program is built.
#include "common/stack.h"
#include "common/tags.h"
#include "runtime/eingabe.h"
#include "schritte/schritte.h"

namespace infix {

namespace tag = common::tag;

// An empty stack reports the tag after the largest that the two programs
// assign, "!".
inline constexpr int leer_tag = tag::fak + 1;
using stack = common::stack<leer_tag>;

inline constexpr bool mit_funktionen = true;    // funkrech
inline constexpr bool ohne_funktionen = false;  // infrech

// No input character yields more than three characters of postfix text (a
// one-digit number and "e" three, "pi" four for two, a function name and its
// ")" three for four), so the text of a 99-character line always fits and is
// never cut.
inline constexpr int postfix_groesse = 3 * (rt::puffer_groesse - 1) + 1;
// The rows show the text that the evaluation reads whole, and keep room
// for no more.
static_assert(static_cast<std::size_t>(postfix_groesse) - 1 == schritte::max_text,
              "the steps' longest text is not the postfix text of a full line");

// 1 when the text starts with "(", has as many "(" as ")" and one more number
// than operators; otherwise writes the first failing test's message, 0.
template <bool funktionen>
[[nodiscard]] int check_ausdruck(const char* a);

// Writes the postfix text of i into p and leaves the postfix sequence on s,
// its first element on top. Each ")" releases the most recent pending
// operator; one with none pending is reported. With the steps on, orte (when
// given) gets the place of each element in p, in the order of the sequence.
// Always 1.
template <bool funktionen>
[[nodiscard]] int cnv_ausdruck(const char* i, char (&p)[postfix_groesse], stack* s,
                               schritte::orte* orte = nullptr);

// Evaluates the sequence a into *e: 1, or 0 after a division by zero (the
// rest of the sequence then stays on a). orte, the places that the
// conversion kept for the elements, lets the steps show where each row
// stands in the postfix text; without it they show no place.
template <bool funktionen>
[[nodiscard]] int calc_ausdruck(stack* a, float* e, const schritte::orte* orte = nullptr);

// The whole dialogue: heading, prompt, one line, the three stages, the
// postfix line and the result or a closing message. Always 0.
template <bool funktionen>
int dialog();

}  // namespace infix
