// Every stack allocation of postrech fails once: the run reports it once and
// otherwise ends as usual.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "fegen.h"
#include "postrech/postrech.h"
#include "pruefen/ausgabe_regeln.h"

namespace {

TEST(AllocationSweep, Postrech) {
    long summe =
        fegen::fege([] { EXPECT_EQ(postrech::dialog(), 0); }, "", pruefen::postrech_dialog);
    // Deep stacks, long chains, a division by zero and foreign characters;
    // products stay far below the float range, also with a value dropped.
    const std::string texte[] = {
        "1234567891234567891234567891234567891234567891" + std::string(45, '+'),
        "12+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+",
        "99*9-8/7+6*5-4/3+2*1-99*9-8/7+6*5-4/3+2*1-",
        "80/5+9 1+34-*",
    };
    for (const std::string& t : texte) {
        ASSERT_LE(t.size(), 99u) << t;
        summe += fegen::fege(
            [&t] {
                float e = 0.0f;
                EXPECT_EQ(postrech::calc_ausdruck(t.c_str(), &e), 1);
            },
            "", [&t](std::string_view out) { return pruefen::postfix_meldungen(out, t, false); });
    }
    std::printf("postrech: %ld allocations swept over %zu inputs\n", summe, std::size(texte) + 1);
    RecordProperty("allocations_swept", static_cast<int>(summe));
}

}  // namespace
