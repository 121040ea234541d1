// The rules that no line typed into a program reaches, only a caller with a
// text or a stack of its own: their rows still name their stage's rule and
// keep the rules of the steps, as the end-to-end lines check for the others.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "direktrech/auswerten.h"
#include "infix/infix.h"
#include "postrech/postrech.h"
#include "pruefen/schritte_regeln.h"
#include "schritte/schritte.h"

namespace {

std::string gefangen;

void fangen(std::string_view text) {
    gefangen += text;
}

std::vector<pruefen::ein_schritt> zeilen(const std::function<void()>& rumpf) {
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
        std::vector<pruefen::ein_schritt> schritte = zeilen(f.rumpf);
        std::string fehler;
        EXPECT_TRUE(
            pruefen::regeln_passen(pruefen::regeln_von(f.programm), schritte, false, fehler))
            << fehler;
        bool da = false;
        for (const pruefen::ein_schritt& s : schritte)
            da = da || (s.stufe == f.stufe && s.regel == f.regel);
        EXPECT_TRUE(da) << gefangen;
    }
}

}  // namespace
