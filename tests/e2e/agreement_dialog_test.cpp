// Cross-program agreement on random fully bracketed expressions (fixed seed):
// funkrech and direktrech must reach the same value, the same division by zero
// or the same fault; without letters funkrech and infrech must write the same
// bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "lauf.h"

namespace {

class erzeuger {
  public:
    erzeuger(std::uint32_t seed, bool woerter) : rnd_(seed), woerter_(woerter) {}

    // A whole expression: always an operation in brackets, at most 99 characters.
    std::string ausdruck() {
        for (;;) {
            std::string a = operation(1 + wahl(8));
            if (a.size() <= 99) return a;
        }
    }

  private:
    int wahl(int n) { return static_cast<int>(rnd_() % static_cast<std::uint32_t>(n)); }

    std::string zahl() {
        if (woerter_ && wahl(8) == 0) return wahl(2) ? "pi" : "e";
        std::string z = std::to_string(wahl(4) == 0 ? wahl(1000) : wahl(10));
        if (wahl(3) == 0) z.append(".").append(std::to_string(wahl(100)));
        return z;
    }

    std::string operand(int tiefe) {
        return tiefe == 0 || wahl(3) == 0 ? zahl() : operation(tiefe);
    }

    // (A+B), (A-B), (A*B), (A/B), (A!) and, with words, (sin A) and the like.
    std::string operation(int tiefe) {
        static constexpr const char* funktionen[] = {"sin ", "cos ", "tan ", "cot "};
        int art = wahl(woerter_ ? 7 : 5);
        std::string a = "(";
        if (art < 4) {
            a.append(operand(tiefe - 1)).push_back("+-*/"[art]);
            a.append(operand(tiefe - 1));
        } else if (art == 4) {
            a.append(operand(tiefe - 1)).append("!");
        } else {
            a.append(funktionen[wahl(4)]).append(operand(tiefe - 1));
        }
        return a.append(")");
    }

    std::mt19937 rnd_;
    bool woerter_;
};

// What a run came to, whatever the program's own wording.
std::string ausgang(const testlauf::ergebnis& r) {
    if (r.status != 0) return "status " + std::to_string(r.status) + ": " + r.err;
    static const std::string durch_null =
        testlauf::zeilen("Division durch Null !\nErgebnis fehlerhaft !\n");
    if (r.out.find(durch_null) != std::string::npos) return "division by zero";
    auto pos = r.out.find(testlauf::ergebnis_label);
    if (pos == std::string::npos) return "no result: " + r.out;
    return r.out.substr(pos + testlauf::ergebnis_label.size());
}

// Expressions per test, two runs each; the build may lower it where every
// run starts an emulator.
constexpr int anzahl = AGREEMENT_EXPRESSIONS;

TEST(Agreement, FunkrechAndDirektrechReachTheSameEnd) {
    erzeuger gen(20261213, true);
    std::string funk = testlauf::pfad("funkrech"), direkt = testlauf::pfad("direktrech");
    ASSERT_FALSE(funk.empty() || direkt.empty());
    int ergebnisse = 0;
    for (int i = 0; i < anzahl; ++i) {
        std::string a = gen.ausdruck() + "\n";
        std::string f = ausgang(testlauf::starte(funk, a));
        std::string d = ausgang(testlauf::starte(direkt, a));
        ASSERT_EQ(f, d) << a;
        if (f.find("status") != 0 && f != "division by zero") ++ergebnisse;
    }
    // The generator must not drift into faults only.
    EXPECT_GT(ergebnisse, anzahl / 2);
}

TEST(Agreement, FunkrechAndInfrechWriteTheSameBytes) {
    erzeuger gen(4711, false);
    std::string funk = testlauf::pfad("funkrech"), inf = testlauf::pfad("infrech");
    ASSERT_FALSE(funk.empty() || inf.empty());
    for (int i = 0; i < anzahl; ++i) {
        std::string a = gen.ausdruck() + "\n";
        testlauf::ergebnis f = testlauf::starte(funk, a);
        testlauf::ergebnis n = testlauf::starte(inf, a);
        ASSERT_EQ(f.out, n.out) << a;
        ASSERT_EQ(f.err, n.err) << a;
        ASSERT_EQ(f.status, n.status) << a;
    }
}

}  // namespace
