#pragma once
// The counters of direktrech's evaluation by the names its rows give them:
// kl_cnt is the bracket level, anz_ops[kl_cnt] the operators waiting on it.
// The page reads these names too, to draw and explain the counters.
#include <string_view>

namespace direktrech::zaehler {

inline constexpr std::string_view ebene = "Ebene";
inline constexpr std::string_view wartend = "wartend";

}  // namespace direktrech::zaehler
