#pragma once
// The ranks of direktrech's operators: an operator may wait on ot only on
// one of smaller rank, so the higher rank is applied first. The evaluation,
// the reasons of its rows and the page all read this one table; the page's
// build parses it, so it keeps one entry to a line, {tag::name, rank},.
#include <array>

#include "common/tags.h"

namespace direktrech {

namespace tag = common::tag;

struct rang_eintrag {
    int t;
    int rang;
};

// One entry to a line, as the page reads it.
// clang-format off
inline constexpr rang_eintrag raenge[] = {
    {tag::plus, 1},
    {tag::minus, 1},
    {tag::mal, 2},
    {tag::geteilt, 2},
    {tag::sin, 3},
    {tag::cos, 3},
    {tag::tan, 3},
    {tag::cot, 3},
    {tag::fak, 3},
};
// clang-format on

namespace detail {
inline constexpr int hoechster_rang = [] {
    int h = 0;
    for (rang_eintrag e : raenge)
        h = e.rang > h ? e.rang : h;
    return h;
}();

// The table by tag, so that a rank costs one load in the evaluation's loop.
inline constexpr auto rang_nach_tag = [] {
    std::array<int, tag::zu + 1> a{};
    a.fill(hoechster_rang);
    for (rang_eintrag e : raenge)
        a[static_cast<std::size_t>(e.t)] = e.rang;
    return a;
}();
}  // namespace detail

// The rank of the tag t. A tag without an entry (no operator, the empty
// stack's tag) ranks highest: nothing may wait on it.
constexpr int rang(int t) {
    return t >= 0 && t < static_cast<int>(detail::rang_nach_tag.size())
               ? detail::rang_nach_tag[static_cast<std::size_t>(t)]
               : detail::hoechster_rang;
}

}  // namespace direktrech
