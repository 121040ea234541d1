#pragma once
// std::bit_cast where the C++ library has it. Emscripten's libc++ lacks it;
// there a copy of the bytes does the same for trivially copyable types of
// one size, and compilers turn it into the same register move.
#include <cstring>
#include <type_traits>
#include <version>

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

namespace arith {

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class Ziel, class Quelle>
Ziel bit_cast(const Quelle& q) noexcept {
    static_assert(sizeof(Ziel) == sizeof(Quelle));
    static_assert(std::is_trivially_copyable_v<Ziel> && std::is_trivially_copyable_v<Quelle>);
    Ziel z;
    std::memcpy(&z, &q, sizeof z);
    return z;
}
#endif

}  // namespace arith
