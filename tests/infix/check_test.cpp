// The coarse check of both programs: which texts pass, and which message a
// rejected text gets. infrech counts no constants, so the two differ there.
#include <gtest/gtest.h>

#include <string_view>

#include "infix/infix.h"
#include "tests/support/fangen.h"

using namespace infix;

namespace {

constexpr std::string_view ok = "";
constexpr std::string_view erstes = "Erstes Zeichen muss ein '(' sein !\n";
constexpr std::string_view klammern = "Anzahl von '(' ungleich Anzahl von ')' !\n";
constexpr std::string_view anzahl = "Anzahl gegebener Ziffern und Operatoren stimmt nicht !\n";

struct fall {
    const char* eingabe;
    std::string_view funkrech;  // the message, or ok when accepted
    std::string_view infrech;
};

constexpr fall faelle[] = {
    // The first character, before anything else is looked at.
    {"", erstes, erstes},
    {"2+3", erstes, erstes},
    {" (2+3)", erstes, erstes},
    {")(", erstes, erstes},
    // Only the bracket totals count, not their order.
    {"((2+3)", klammern, klammern},
    {"(2+3))(", ok, ok},
    {"((2+)", klammern, klammern},
    // Numbers against operators; a sign is an operator, "," no separator.
    {"(2+)", anzahl, anzahl},
    {"(-5)", anzahl, anzahl},
    {"(1,5+2)", anzahl, anzahl},
    {"((2+3)*4)", ok, ok},
    {"(2+3)*4", ok, ok},
    {"(2)+3", ok, ok},
    {"(5!)", ok, ok},
    {"(1.)", ok, ok},
    {"(.5)", ok, ok},
    {"(sin 1)", ok, ok},
    {"(cot(1))", ok, ok},
    // pi and e count as numbers in funkrech only, also inside a word.
    {"(sin pi)", ok, anzahl},
    {"(sin(pi))", ok, anzahl},
    {"((1.5+2.25)*pi)", ok, anzahl},
    {"(pi*e)", ok, anzahl},
    {"(2*pi)", ok, anzahl},
    {"(pi)", ok, anzahl},
    {"(2*sec)", ok, anzahl},
    {"((pi/2)sin)", ok, anzahl},
    {"(2pi)", anzahl, ok},
    {"(2e)", anzahl, ok},
    // The character after a constant is passed over: the 5 is not counted.
    {"(e5)", ok, ok},
    {"(pie)", anzahl, anzahl},
};

template <bool funktionen>
void pruefe(const fall& f, std::string_view erwartet) {
    SCOPED_TRACE(f.eingabe);
    ausgabe_fangen aus;
    EXPECT_EQ(check_ausdruck<funktionen>(f.eingabe), erwartet.empty() ? 1 : 0);
    EXPECT_EQ(aus.text(), erwartet);
}

TEST(InfixCheckAusdruck, FunkrechAcceptsOrNamesTheFirstFailingTest) {
    for (const fall& f : faelle)
        pruefe<mit_funktionen>(f, f.funkrech);
}

TEST(InfixCheckAusdruck, InfrechAcceptsOrNamesTheFirstFailingTest) {
    for (const fall& f : faelle)
        pruefe<ohne_funktionen>(f, f.infrech);
}

}  // namespace
