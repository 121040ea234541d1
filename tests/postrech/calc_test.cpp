#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "postrech/postrech.h"
#include "pruefen/durchlauf.h"
#include "pruefen/schritte_regeln.h"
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

// The rows of a caller's own text, as postrech's own never shows them: an
// empty text leaves the result row with an empty stack that lost nothing,
// and an overflow's row names the operator and the stack it left.
TEST(PostrechSteps, RowsOfACallersOwnText) {
    std::string ueberlauf = "19";
    for (int i = 0; i < 40; ++i)
        ueberlauf += "9*";  // 9 to the 41st is beyond the float range
    struct fall {
        std::string text;
        bool abgebrochen;
        std::string_view vorgang;  // of the last row
        std::vector<std::string> st;
        long long weg;
    };
    const fall faelle[] = {
        {"", false, "Ergebnis 0 vom Stapel", {}, 0},
        {ueberlauf, true, "'*': 1.478088e+38 * 9: Overflow", {"1"}, 2},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.text);
        float e = 0.0f;
        pruefen::vorgaben v;
        v.schritte = schritte::form::json;
        v.verfolgen = true;  // the fault leaves the stack's blocks behind: freed
        pruefen::mitschnitt m =
            pruefen::durchlaufen([&] { (void)calc_ausdruck(f.text.c_str(), &e); }, v);
        EXPECT_EQ(m.abgebrochen, f.abgebrochen);
        std::vector<pruefen::ein_schritt> zeilen;
        std::string fehler;
        ASSERT_TRUE(pruefen::json_lesen(m.schritte, zeilen, fehler)) << fehler;
        ASSERT_FALSE(zeilen.empty());
        EXPECT_TRUE(
            pruefen::regeln_passen(pruefen::regeln_von("postrech"), zeilen, f.abgebrochen, fehler))
            << fehler;
        const pruefen::ein_schritt& s = zeilen.back();
        EXPECT_EQ(s.vorgang, f.vorgang);
        ASSERT_EQ(s.stapel.size(), 1u);
        EXPECT_EQ(s.stapel[0].name, "st");
        EXPECT_EQ(s.stapel[0].eintraege, f.st);
        EXPECT_EQ(s.stapel[0].weg, f.weg);
    }
}

}  // namespace
