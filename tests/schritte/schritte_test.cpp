// The row builder beyond what a line of 99 characters brings: a run that
// outgrows the kept table and a row that outgrows its buffer stay well formed
// in both forms, and the table still shows every row the JSON lines show.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <cerrno>

#include "pruefen/schritte_regeln.h"
#include "runtime/ausgabe.h"
#include "schritte/schritte.h"

namespace {

std::string gefangen;

void fangen(std::string_view text) {
    gefangen += text;
}

// The run in one form; eintraege entries of the widest float text per row.
std::string lauf(schritte::form form, int zeilen, int eintraege) {
    gefangen.clear();
    schritte::einschalten(form);
    schritte::setze_senke(fangen);
    for (int i = 0; i < zeilen; ++i) {
        schritte::schritt z("probe");
        z << "Zeile " << i;
        z.stapel("a");
        for (int j = 0; j < eintraege; ++j)
            z.eintrag(-1.234567e38f);
        z.stapel("b").eintrag(i).zaehler("n", i);
    }
    schritte::ende();
    schritte::setze_senke(nullptr);
    schritte::ausschalten();
    return gefangen;
}

std::size_t koepfe(std::string_view tabelle) {
    std::size_t n = 0;
    for (std::size_t p = 0; (p = tabelle.find(" Nr  Stufe", p)) != std::string_view::npos; ++p)
        ++n;
    return n;
}

TEST(StepRows, BeyondTheBuffersStillWellFormed) {
    struct fall {
        int zeilen;
        int eintraege;
        std::size_t koepfe;  // a run beyond the kept table comes in parts
    };
    // 100 entries of 15 bytes fill 1.5 KB: 400 rows are more than the store.
    // 200 entries are more than a row holds: its columns stop where it is full.
    for (fall f : {fall{400, 100, 2}, fall{3, 200, 1}}) {
        SCOPED_TRACE(f.eintraege);
        std::string json = lauf(schritte::form::json, f.zeilen, f.eintraege);
        std::string tabelle = lauf(schritte::form::tabelle, f.zeilen, f.eintraege);
        std::vector<pruefen::ein_schritt> schritte;
        std::string fehler;
        ASSERT_TRUE(pruefen::json_lesen(json, schritte, fehler)) << fehler;
        ASSERT_EQ(schritte.size(), static_cast<std::size_t>(f.zeilen));
        EXPECT_TRUE(pruefen::tabelle_passt(tabelle, schritte, fehler)) << fehler;
        EXPECT_EQ(koepfe(tabelle), f.koepfe);
        const pruefen::ein_schritt& letzte = schritte.back();
        EXPECT_EQ(letzte.nr, f.zeilen);
        if (f.eintraege <= 100) {
            ASSERT_EQ(letzte.stapel.size(), 2u);
            EXPECT_EQ(letzte.stapel[0].eintraege.size(), 100u);
            ASSERT_EQ(letzte.zaehler.size(), 1u);
            EXPECT_EQ(letzte.zaehler[0].wert, f.zeilen - 1);
        } else {
            // Whole entries only, and no counter without its value.
            ASSERT_EQ(letzte.stapel.size(), 1u);
            EXPECT_LT(letzte.stapel[0].eintraege.size(), 200u);
            EXPECT_EQ(letzte.stapel[0].eintraege.back(), "-1.234567e+38");
            EXPECT_TRUE(letzte.zaehler.empty());
        }
    }
}

// A row's rule, its reason, what each stack lost and the empty stack, its
// token, operands and warning, in both forms; a row kept back for a fault is
// written only at one; what a run left unused is its last row, said and
// carried as data, neighbours passed over together.
TEST(StepRows, RuleReasonWegAndWhatWasLeft) {
    static constexpr schritte::regel probe{"probe", "Ein Satz."};
    auto rumpf = [] {
        {
            schritte::schritt z("stufe");
            z.regel(probe) << schritte::operand{0.0f} << " " << schritte::token("*") << " "
                           << schritte::operand{1.0f} << " = " << 0.0f;
            z.ergaenzt(1).warnung("eins\n").warnung("zwei\n");
            z.grund("Rang ", 2, " > ", 1);
            // What stays on od is left unused; an empty ot leaves nothing.
            z.stapel("od", 2).eintrag(5.0f).eintrag("+").uebrig().stapel("ot", 1).uebrig();
        }
        schritte::schritt("stufe", schritte::nur_bei_fehler).regel(probe) << "nie";
        for (std::size_t stelle : {3, 4, 7})
            schritte::uebergangen(stelle, "   pi  ^"[stelle]);
        schritte::melde_nicht_verwendet("stufe", probe);
    };
    std::string json;
    std::string tabelle;
    for (schritte::form form : {schritte::form::json, schritte::form::tabelle}) {
        gefangen.clear();
        schritte::einschalten(form);
        schritte::setze_senke(fangen);
        rumpf();
        schritte::ende();
        schritte::setze_senke(nullptr);
        schritte::ausschalten();
        (form == schritte::form::json ? json : tabelle) = gefangen;
    }
    EXPECT_EQ(
        json,
        R"({"nr":1,"stufe":"stufe","vorgang":"0 * 1 = 0","regel":"probe","grund":"Rang 2 > 1","stapel":[{"name":"od","eintraege":["5","+"],"weg":2},{"name":"ot","eintraege":[],"weg":1}],"zaehler":[],"token":"*","operanden":["0","1"],"ergaenzt":1,"warnung":"eins\u000azwei"}
{"nr":2,"stufe":"stufe","vorgang":"nicht verwendet: od: 5 +; 'pi' '^' \u00fcbergangen","regel":"probe","stapel":[],"zaehler":[],"nicht_verwendet":{"stapel":[{"name":"od","eintraege":["5","+"]}],"uebergangen":[{"zeichen":"pi","von":3},{"zeichen":"^","von":7}]}}
)");
    EXPECT_NE(tabelle.find("0 * 1 = 0 "), std::string::npos) << tabelle;
    EXPECT_NE(tabelle.find("od: 5 + (2 weg) ot: leer (1 weg)\n"), std::string::npos) << tabelle;
    EXPECT_NE(tabelle.find("\n" + std::string(29, ' ') + "Grund: Rang 2 > 1\n"), std::string::npos)
        << tabelle;
    std::vector<pruefen::ein_schritt> schritte;
    std::string fehler;
    ASSERT_TRUE(pruefen::json_lesen(json, schritte, fehler)) << fehler;
    EXPECT_TRUE(pruefen::tabelle_passt(tabelle, schritte, fehler)) << fehler << "\n" << tabelle;
}

// A failed read or write ends the program at once, in the middle of a run:
// the rows kept so far come first, and the line that names the cause stays
// the last one.
TEST(StepRowsDeathTest, TableBeforeTheMessageOfAFailedWrite) {
    auto lauf = [] {
        schritte::einschalten(schritte::form::tabelle);
        schritte::schritt("probe") << "eins";
        rt::ende_mit_fehler("Fehler beim Schreiben der Ausgabe", ENOSPC);
    };
    EXPECT_EXIT(lauf(), testing::ExitedWithCode(1),
                "probe +eins\\s+rechner: Fehler beim Schreiben der Ausgabe: ");
}

}  // namespace
