#pragma once
// The replacement of the global operator new and delete that the tests and
// the fuzz targets link in. The programs allocate their stack elements
// through the nothrow form only: those allocations are counted, and a chosen
// one yields nothing, so that a test sees the stacks survive it. Besides, the
// blocks of one run can be recorded: the stack elements a floating-point
// fault leaves behind (their destructors never run) are freed then, and a
// block left over after a normal end shows a leak.
#include <cstddef>

namespace pruefen {

// From now on the n-th nothrow allocation (1 = the next one) fails; 0 fails
// none. The count starts again.
void scheitere_bei(long n);

// The nothrow allocations since the last call of scheitere_bei.
long allokationen();

// From now on this thread's allocations are recorded until
// verfolgung_beenden().
void verfolgung_beginnen();

// Stops recording, frees every recorded block still allocated and returns
// how many there were.
std::size_t verfolgung_beenden();

}  // namespace pruefen
