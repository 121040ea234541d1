#pragma once
// The allocation-failure sweep: a driver runs once to count its stack
// allocations, then once per allocation with exactly that allocation failing.
#include <functional>
#include <string_view>

namespace fegen {

// Checks what a run wrote, "Speicher reicht nicht.\n" taken out.
using regel = std::function<bool(std::string_view out)>;

// Runs rumpf with eingabe as its console input, N + 1 times in all, and returns N, the number of
// stack allocations of the undisturbed run. Run k fails the k-th allocation: it must write the
// memory message exactly once and otherwise what regel accepts.
long fege(const std::function<void()>& rumpf, std::string_view eingabe, const regel& r);

}  // namespace fegen
