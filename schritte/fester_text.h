#pragma once
// Text in a buffer of fixed size, for rows that must be built without
// allocating.
#include <cstddef>
#include <string_view>

namespace schritte {

// The first n bytes of s, or all of s. Unlike substr it has no error path,
// which would bring the C++ library's exception machinery into the programs.
constexpr std::string_view vorn(std::string_view s, std::size_t n) {
    return {s.data(), n < s.size() ? n : s.size()};
}

// Text of a fixed size; what does not fit is dropped. Filled with zeros, so
// that a static one needs no code that sets it up at the start.
template <std::size_t N>
struct fester_text {
    char text[N] = {};
    std::size_t n = 0;
    void dazu(std::string_view s) {
        for (char c : s) {
            if (n < N) text[n++] = c;
        }
    }
    [[nodiscard]] bool passt(std::size_t mehr) const { return mehr <= N - n; }
    std::string_view inhalt() const { return {text, n}; }
};

}  // namespace schritte
