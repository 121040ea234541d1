#include "direktrech/normalisieren.h"

#include <cstring>

#include "common/pruefung.h"
#include "common/texte.h"
#include "direktrech/normalisieren_schritte.h"
#include "runtime/ausgabe.h"

namespace direktrech {

int check_ausdruck(const char* a) {
    common::klammern k = common::zaehle_klammern(a);
    spur::klammern(a, k);
    if (!k.gleich()) {
        rt::schreibe(common::texte::klammern);
        return 0;
    }
    common::anzahlen n = common::zaehle_zahlen(a, true);
    spur::anzahlen(n);
    if (!n.stimmt()) rt::schreibe(common::texte::anzahl);
    spur::weiter(a);
    return 1;
}

void format_string(char* s) {
    char* w = s;
    for (const char* r = s; *r != '\0'; ++r) {
        if (*r != ' ') *w++ = *r;
    }
    *w = '\0';
    spur::leerzeichen(s);
}

// The driver drops the first and the last character on a 1, so only a pair
// that really stands there may answer 1: any other position of the first "("
// (after ")", an operator or "!"), or a first "(" that is never closed, is 0.
int check_brackets(const char* a) {
    if (a[0] != '(') {
        spur::kein_paar(a, nullptr);
        return 0;
    }
    int kl_cnt = 1;
    const char* c = a + 1;
    for (; *c != '\0'; ++c) {
        if (*c == ')' && kl_cnt == 1) break;
        if (*c == '(') ++kl_cnt;
        if (*c == ')') --kl_cnt;
    }
    // c stands where the walk for the first "("'s ")" stopped.
    if (*c == ')' && c[1] == '\0') {
        spur::paar(a);
        return 1;
    }
    spur::kein_paar(a, c);
    return 0;
}

void entferne_klammer(char* s) {
    std::size_t n = std::strlen(s);
    // Shorter texts have no pair to drop; they must not move the NUL before s.
    if (n < 2) {
        s[0] = '\0';
    } else {
        std::memmove(s, s + 1, n - 2);
        s[n - 2] = '\0';
    }
    spur::aussen_weg(s);
}

}  // namespace direktrech
