#pragma once
// The stack of direktrech: its largest tag is ")" (11), so an empty stack
// reports 12.
#include "common/stack.h"
#include "common/tags.h"

namespace direktrech {

using stack = common::stack<12>;
namespace tag = common::tag;

}  // namespace direktrech
