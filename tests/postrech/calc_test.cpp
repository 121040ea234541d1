/*
 * Feeds postfix texts straight to calc_ausdruck and compares the stored result and the captured
 * messages with a table. The return value must be 1 in each row, even after a division by zero, so
 * only the messages tell such a run apart.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "postrech/postrech.h"
#include "tests/support/fangen.h"

using namespace postrech;

namespace {

const std::string div_null = "Division durch Null !\nErgebnis fehlerhaft !\n";
const std::string nie = "Fehler, der NIE auftreten sollte ...\n";

TEST(PostrechCalc, Table) {
    struct fall {
        std::string_view text;
        std::string geschrieben;
        float wert;
    };
    // Each digit is an operand of its own: 598+46**7+* goes 9+8=17, 4*6=24, 17*24=408, 408+7=415,
    // 5*415=2075. After a zero divisor the run goes on with 0, so 80/5+ gives 5.
    const fall faelle[] = {
        {"598+46**7+*", "", 2075.0f},
        {"53-", "", 2.0f},
        {"35-", "", -2.0f},
        {"82/", "", 4.0f},
        {"72/", "", 3.5f},
        {"80/", div_null, 0.0f},
        {"80/5+", div_null, 5.0f},
        {"", "", 0.0f},
        {"12", "", 2.0f},
        {"5-", "", -5.0f},  // the missing left operand is 0.0
        {"5/", "", 0.0f},
        {"/", div_null, 0.0f},
        {"9 1+", nie, 10.0f},
        {"2.5", nie, 5.0f},
        {"9,\xE4"
         "1+",
         nie + nie, 10.0f},
    };
    for (const fall& f : faelle) {
        ausgabe_fangen aus;
        std::string text(f.text);
        // A start value that no row expects, so a call that leaves e unwritten fails, also for the
        // empty text.
        float e = -99.0f;
        EXPECT_EQ(calc_ausdruck(text.c_str(), &e), 1) << f.text;
        EXPECT_EQ(e, f.wert) << f.text;
        EXPECT_EQ(aus.text(), f.geschrieben) << f.text;
    }
}

}  // namespace
