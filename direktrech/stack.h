#pragma once
// The stack of direktrech: an empty stack reports the tag after its largest,
// ")".
#include "common/stack.h"
#include "common/tags.h"

namespace direktrech {

namespace tag = common::tag;

inline constexpr int leer_tag = tag::zu + 1;
using stack = common::stack<leer_tag>;

}  // namespace direktrech
