// Every stack allocation of a dialogue of infrech, funkrech and direktrech
// fails once: the run reports it once and otherwise ends as usual.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "direktrech/dialog.h"
#include "fegen.h"
#include "infix/infix.h"
#include "pruefen/ausgabe_regeln.h"

namespace {

// Lines that keep the stacks busy: long chains, deep brackets, many pending
// operators, a division by zero that leaves elements behind. The values stay
// small, also when a failed push drops one of them, so that no run faults.
const std::string ketten_infix =
    "(((((((((((((((((1+2)-3)+4)*1)-5)+6)/2)+7)-8)+9)*1)-1)+2)-3)+4)/2)+5)-6)";
const std::string tief_infix =
    "(1+(2+(3+(4+(5+(6+(7+(8+(9+(1+(2+(3+(4+(5+(6+(7+(8+(9+(1+2)))))))))))))))))))";
const std::string offen_infix =
    "(1+2-3*4/5+6-7*8/9+1-2*3/4+5-6*7/8+9-1*2/3+4-5*6/7+8-9*1/2+3-4*5/6+7-8*9/1+2)";
// "!" only where nothing else is on the value stack: with its operand dropped
// it would take a larger value there and overflow.
const std::string fak_infix = "((3!)+((((1+2)*(3-1))/((4+5)-(6/2)))*(((7-1)/(1+1))-(2*1))))";
const std::string null_infix = "((1+2)+((3/0)+(4*5)))";

void infrech() {
    EXPECT_EQ(infix::dialog<infix::ohne_funktionen>(), 0);
}
void funkrech() {
    EXPECT_EQ(infix::dialog<infix::mit_funktionen>(), 0);
}
void direktrech() {
    EXPECT_EQ(direktrech::dialog(), 0);
}

bool ohne_woerter(std::string_view out) {
    return pruefen::infix_dialog(out, false, false);
}
bool mit_woertern(std::string_view out) {
    return pruefen::infix_dialog(out, true, false);
}
bool direkt_regel(std::string_view out) {
    return pruefen::direkt_dialog(out, false);
}

void fege_alle(const char* programm, void (*rumpf)(), const fegen::regel& r,
               std::initializer_list<std::string> zeilen) {
    long summe = 0;
    for (const std::string& z : zeilen) {
        ASSERT_LE(z.size(), 99u) << z;
        summe += fegen::fege(rumpf, z + "\n", r);
    }
    std::printf("%s: %ld allocations swept over %zu inputs\n", programm, summe, zeilen.size());
    testing::Test::RecordProperty("allocations_swept", static_cast<int>(summe));
}

TEST(AllocationSweep, Infrech) {
    fege_alle("infrech", infrech, ohne_woerter,
              {ketten_infix, tief_infix, offen_infix, fak_infix, null_infix, "(1(+)2)"});
}

TEST(AllocationSweep, Funkrech) {
    fege_alle("funkrech", funkrech, mit_woertern,
              {ketten_infix, tief_infix, offen_infix, fak_infix, null_infix,
               "((sin(pi/2))+((cos(e-e))*((sin(1))+(cos(2)))))",
               "((((pi*e)-(e*pi))+(sin(cos(sin(cos(1))))))*((pi/e)+(e/pi)))"});
}

TEST(AllocationSweep, Direktrech) {
    fege_alle("direktrech", direktrech, direkt_regel,
              {
                  "1+2*3-4/5+6*7-8/9+1*2-3/4+5*6-7/8+9*1-2/3+4*5-6/7+8*9-1/2+3*4-5/6+7*8-9/1+2",
                  "1+(2*(3+(4*(5+(6*(7+(8*(9+(1*(2+(3*(4+(5*(6+(7*(8+(9*(1+2))))))))))))))))))",
                  "((((((((((1+2))))))))))*((((3-4))))+(((5)))",
                  "3!*2+sin(pi/2)-cos(0)*e/pi+2*(3+4)-2!",
                  "5+1/0*3-2+4*(1+2)",
                  // 20 levels: refused with elements on every stack
                  "1+2*" + std::string(20, '(') + "3" + std::string(20, ')'),
              });
}

}  // namespace
