#pragma once
// The stacks by the names that their rows give them, the design's names for
// them: each trace names its columns with these, and the checks of the rows
// and the page read them here (the page's build takes them from this file).
#include <string_view>

namespace schritte::stapel {

// The values that an operator takes its operands from and puts its result
// on: the evaluation's st (postrech, infrech, funkrech) and direktrech's od.
inline constexpr std::string_view st = "st";
inline constexpr std::string_view od = "od";
// The operators that wait: on ot in direktrech's evaluation, on op in the
// conversion of infrech and funkrech.
inline constexpr std::string_view ot = "ot";
inline constexpr std::string_view op = "op";
// The postfix sequence: built up on ausdr in the conversion, handed on
// reversed on s.
inline constexpr std::string_view ausdr = "ausdr";
inline constexpr std::string_view s = "s";
// direktrech's tokens as parse leaves them for the evaluation.
inline constexpr std::string_view arg = "arg";

}  // namespace schritte::stapel
