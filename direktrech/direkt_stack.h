#pragma once
// The stack of direktrech: its largest tag is ")" (11), so an empty stack
// reports 12.
#include "common/stack.h"

namespace direkt {
using stack = basic_stack<12>;
}
