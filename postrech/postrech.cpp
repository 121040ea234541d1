/*
 * Evaluates a postfix text in one pass from left to right over a value stack. Digits are pushed,
 * operators replace their operands with a result, and other characters are reported and skipped.
 * The trace object looks at the same stack, so its calls must keep their places around the pushes
 * and pops.
 */
#include "postrech/postrech.h"

#include "postrech/postrech_schritte.h"
#include "postrech/stack.h"
#include "postrech/texte.h"
#include "runtime/ausgabe.h"
#include "runtime/gleitkomma.h"

namespace postrech {

namespace {

// Pops the right operand, then the left one (0.0 where one is missing).
void operation(stack& st, const char* p, const spur::auswertung& spur) {
    char c = *p;
    // Must come before the pops, because it reads the operands while they are still on st.
    int weg = spur.vor_rechnung(p);
    float y = st.pop();
    float x = st.pop();
    // The divisor test is a comparison: a NaN there is the "Domain" fault.
    if (c == '/' && rt::nan_pruefen(y) == 0.0f) {
        rt::schreibe(texte::division);
        rt::schreibe(texte::fehlerhaft);
        st.push(0.0f);
        spur.durch_null(p, x, y, weg);
        return;
    }
    float r = 0.0f;
    switch (c) {
        case '+':
            r = rt::im_bereich(x + y);
            break;
        case '-':
            r = rt::im_bereich(x - y);
            break;
        case '*':
            r = rt::im_bereich(x * y);
            break;
        default:
            r = rt::im_bereich(x / y);
    }
    st.push(r);
    spur.rechnen(p, x, y, r, weg);
}

}  // namespace

int calc_ausdruck(const char* a, float* e) {
    stack st;
    spur::auswertung spur(a, st);
    for (const char* p = a; *p != '\0'; ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            // The character code less 48 is the digit's value: '7' is 55 and gives 7.
            st.push(static_cast<float>(c) - 48.0f);
            spur.zahl(p);
        } else if (c == '+' || c == '-' || c == '*' || c == '/') {
            operation(st, p, spur);
        } else {
            rt::schreibe(texte::nie);
            spur.uebergehen(p);
        }
    }
    // Asked before the pop, since an empty stack also yields 0.0.
    bool da = !st.empty();
    *e = st.pop();
    spur.ergebnis(da, *e);
    // What stays on st goes with it, unread.
    spur.nicht_verwendet();
    return 1;
}

int dialog() {
    float ergebnis = 0.0f;
    rt::schreibe(texte::kopf);
    // The built-in text gives 9+8=17, 4*6=24, 17*24=408, 408+7=415 and 5*415=2075.
    if (calc_ausdruck(texte::ausdruck, &ergebnis)) {
        rt::schreibe(texte::ergebnis);
        rt::schreibe_zahl(ergebnis);
        rt::schreibe("\n");
    }
    return 0;
}

}  // namespace postrech
