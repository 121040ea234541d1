#pragma once
// The rules of the stages' algorithms, as a learner reads them: each stage
// keeps its rules in one table (its folder's regeln.h), in the order of its
// algorithm, and each row of the steps names the rule that it applies. The
// tables are the single source for the rows, their checks and the page,
// whose build reads them: one rule to a line, {"id", "Satz"}, or
// {"id", "Satz", schritte::sagt_warum}, for a rule whose rows decide, each
// perhaps followed by the one program that has it, as in
// {"id", "Satz", nur_funkrech}.
#include <cstddef>
#include <span>
#include <string_view>

namespace schritte {

// Of the programs that share a table, the one program that has a rule
// (its name as the rows and the page know it); a rule without one is every
// such program's. A program's stages name only its own rules, and the page
// shows each program only its own.
struct nur {
    std::string_view programm;
};

// id: short, stable across releases, unique within its stage; wortlaut: what
// the algorithm does at that step, in one German sentence; sagt_warum:
// every row of the rule carries its reason (what a check found, what was
// compared, what made it happen now); fuer: the one program that has it.
struct regel {
    std::string_view id;
    std::string_view wortlaut;
    bool sagt_warum = false;
    nur fuer = {};

    constexpr regel(std::string_view i, std::string_view s, bool warum = false, nur f = {})
        : id(i), wortlaut(s), sagt_warum(warum), fuer(f) {}
    constexpr regel(std::string_view i, std::string_view s, nur f) : regel(i, s, false, f) {}

    // Whether the program of this name has the rule.
    constexpr bool gilt_fuer(std::string_view programm) const {
        return fuer.programm.empty() || fuer.programm == programm;
    }
};

inline constexpr bool sagt_warum = true;

// The rules of one stage, by the stage's name in the rows.
struct stufe_regeln {
    std::string_view stufe;
    std::span<const regel> regeln;
};

// Never defined: a constant evaluation that reaches it does not compile.
void regel_fehlt();

// The rule of the table with this id. A row names its rule through a
// reference made by it, so a rule that its table lacks stops the build.
template <std::size_t N>
consteval const regel& finde(const regel (&liste)[N], std::string_view id) {
    for (const regel& r : liste) {
        if (r.id == id) return r;
    }
    regel_fehlt();
    return liste[0];
}

}  // namespace schritte
