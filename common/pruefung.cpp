/*
 * Counts brackets and operands in one pass each, without parsing, so that gleich() and stimmt()
 * can compare the totals.
 */
#include "common/pruefung.h"

#include "common/woerter.h"
#include "common/zahl.h"

namespace common {

klammern zaehle_klammern(const char* a) {
    klammern k;
    for (const char* c = a; *c != '\0'; ++c) {
        if (*c == '(') ++k.auf;
        if (*c == ')') ++k.zu;
    }
    return k;
}

anzahlen zaehle_zahlen(const char* a, bool konstanten) {
    anzahlen n;
    const char* cp = a;
    for (;;) {
        if (ist_ziffer(*cp)) {
            cp = ueberspringe_zahl(cp);
            ++n.zahlen;
        }
        if (konstanten && ist_klein(*cp)) {
            if (beginnt_mit(cp, "pi")) {
                ++n.zahlen;
                cp += 2;
            }
            if (*cp == 'e') {
                ++n.zahlen;
                ++cp;
            }
        }
        if (tag::operator_tag(*cp) != tag::keiner && *cp != '!') ++n.operatoren;
        // A number or constant may have moved cp onto the NUL, so the end is tested before ++cp
        // could step past it.
        if (*cp == '\0') break;
        ++cp;
    }
    return n;
}

}  // namespace common
