#include "common/pruefung.h"

#include "common/woerter.h"
#include "common/zahl.h"

bool klammern_gleich(const char* a) {
    int count = 0;
    for (const char* c = a; *c != '\0'; ++c) {
        if (*c == '(') ++count;
        if (*c == ')') --count;
    }
    return count == 0;
}

bool anzahl_stimmt(const char* a, bool konstanten) {
    int cnt_zahlen = 0;
    int cnt_operat = 0;
    const char* cp = a;
    for (;;) {
        if (ist_ziffer(*cp)) {
            cp = ueberspringe_zahl(cp);
            ++cnt_zahlen;
        }
        if (konstanten && ist_klein(*cp)) {
            if (beginnt_mit(cp, "pi")) {
                ++cnt_zahlen;
                cp += 2;
            }
            if (*cp == 'e') {
                ++cnt_zahlen;
                ++cp;
            }
        }
        if (tag::operator_tag(*cp) != tag::keiner && *cp != '!') ++cnt_operat;
        if (*cp == '\0') break;
        ++cp;
    }
    return cnt_operat + 1 == cnt_zahlen;
}
