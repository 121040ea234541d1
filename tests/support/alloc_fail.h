#pragma once
// Replaces the global operator new of a test binary so that a chosen
// allocation yields nothing: the programs' stacks must survive that.

namespace testalloc {

// The n-th nothrow allocation from now on (1 = the next one) fails; 0 fails none.
void scheitere_bei(long n);

// Nothrow allocations made since the last call of scheitere_bei.
long gezaehlt();

}  // namespace testalloc
