#pragma once
// The fuzz targets' replacement of the global operator new and delete: it
// knows every block allocated during one run, so that the stack elements a
// floating-point fault leaves behind (their destructors never run) can be
// freed, and a block lost on a normal end is seen as a leak.
#include <cstddef>

namespace verfolgung {

// From now on this thread's allocations are recorded until beenden().
void beginnen();

// Stops recording, frees every recorded block still outstanding and returns
// how many there were.
std::size_t beenden();

}  // namespace verfolgung
