// The rules that no line typed into a program reaches, only a caller with a
// text or a stack of its own: their rows still name their stage's rule and
// keep the rules of the steps, as the end-to-end lines check for the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "direktrech/auswerten.h"
#include "direktrech/parse.h"
#include "infix/infix.h"
#include "postrech/postrech.h"
#include "pruefen/schritte_regeln.h"
#include "schritte/schritte.h"

namespace {

// Holds the JSON of the latest run only: zeilen clears it first, and a failed search for the
// expected row prints it.
std::string gefangen;

void fangen(std::string_view text) {
    gefangen += text;
}

// The rows of rumpf, which runs stages of programm: read back, and each
// keeping the rules of the steps.
std::vector<pruefen::ein_schritt> zeilen(std::string_view programm,
                                         const std::function<void()>& rumpf) {
    gefangen.clear();
    schritte::einschalten(schritte::form::json);
    schritte::setze_senke(fangen);
    rumpf();
    schritte::ende();
    schritte::setze_senke(nullptr);
    schritte::ausschalten();
    std::vector<pruefen::ein_schritt> schritte;
    std::string fehler;
    EXPECT_TRUE(pruefen::json_lesen(gefangen, schritte, fehler)) << fehler;
    EXPECT_TRUE(pruefen::regeln_passen(pruefen::regeln_von(programm), schritte, false, fehler))
        << fehler;
    return schritte;
}

TEST(StageRules, ReachedOnlyByACallersOwnInput) {
    float e = 0.0f;
    struct fall {
        std::string_view programm;
        std::function<void()> rumpf;
        std::string_view stufe;
        std::string_view regel;
    };
    const fall faelle[] = {
        {"postrech", [&] { (void)postrech::calc_ausdruck("80/5+", &e); }, "calc_ausdruck",
         "durch_null"},
        {"postrech", [&] { (void)postrech::calc_ausdruck("9 1+", &e); }, "calc_ausdruck",
         "uebergehen"},
        {"postrech", [&] { (void)postrech::calc_ausdruck("12", &e); }, "calc_ausdruck",
         "nicht_verwendet"},
        {"funkrech",
         [&] {
             infix::stack a;
             a.push(0.0f, 42);
             (void)infix::calc_ausdruck<infix::mit_funktionen>(&a, &e);
         },
         "calc_ausdruck", "unbekannt"},
        {"direktrech",
         [&] {
             direktrech::stack a;
             a.push(0.0f, 42);
             (void)direktrech::calc_ausdruck(&a, &e);
         },
         "calc_ausdruck", "unbekannt"},
        {"direktrech",
         [&] {
             direktrech::stack od;
             direktrech::stack ot;
             (void)direktrech::one_step(&od, &ot);
         },
         "one_step", "unbekannt"},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::string(f.programm) + " " + std::string(f.regel));
        std::vector<pruefen::ein_schritt> schritte = zeilen(f.programm, f.rumpf);
        bool da = false;
        for (const pruefen::ein_schritt& s : schritte)
            da = da || (s.stufe == f.stufe && s.regel == f.regel);
        EXPECT_TRUE(da) << gefangen;
    }
}

// A caller's own stacks, which no line brings, show in the rows as they
// are: an empty ot has no operator to apply (nor its empty tag a text), a
// level left open at the end has none waiting, and a sequence put onto a
// stack that holds more took from ausdr only what was on ausdr.
TEST(StageRules, ACallersOwnStacksAsTheyAre) {
    float e = 0.0f;
    struct fall {
        std::string_view programm;
        std::function<void()> rumpf;
        std::string_view regel;  // the row looked at: the last of this rule
        std::string_view vorgang;
        std::string_view stapel;  // with its weg; empty: none looked at
        long long weg;
        long long wartend;  // -1: no counter looked at
    };
    const fall faelle[] = {
        {"direktrech",
         [] {
             direktrech::stack od;
             direktrech::stack ot;
             (void)direktrech::one_step(&od, &ot);
         },
         "unbekannt", "Operator ? unbekannt", "", 0, -1},
        {"direktrech",
         [&] {
             direktrech::stack a;
             (void)direktrech::parse("1+(2", &a);
             (void)direktrech::calc_ausdruck(&a, &e);
         },
         "rechnen", "1 + 2 = 3", "od", 2, 0},
        {"infrech",
         [] {
             infix::stack s;
             s.push(9.0f, infix::tag::zahl);
             char p[infix::postfix_groesse];
             (void)infix::cnv_ausdruck<infix::ohne_funktionen>("(1+2)", p, &s);
         },
         "umdrehen",
         "Folge umgedreht \xFC"
         "bergeben",
         "ausdr", 3, -1},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::string(f.programm) + " " + std::string(f.regel));
        std::vector<pruefen::ein_schritt> schritte = zeilen(f.programm, f.rumpf);
        auto s = std::find_if(schritte.rbegin(), schritte.rend(),
                              [&](const pruefen::ein_schritt& x) { return x.regel == f.regel; });
        ASSERT_NE(s, schritte.rend()) << gefangen;
        EXPECT_EQ(s->vorgang, f.vorgang);
        for (const pruefen::ein_stapel& st : s->stapel) {
            if (st.name == f.stapel) {
                EXPECT_EQ(st.weg, f.weg);
            }
        }
        for (const pruefen::ein_zaehler& z : s->zaehler) {
            if (z.name == "wartend" && f.wartend >= 0) {
                EXPECT_EQ(z.wert, f.wartend);
            }
        }
    }
}

}  // namespace
