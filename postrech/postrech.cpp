#include "postrech/postrech.h"

#include "postrech/stack.h"
#include "runtime/fp_fault.h"
#include "runtime/output.h"

namespace {

// Pops the right operand, then the left one (0.0 where one is missing).
void operation(stack& st, char c) {
    float y = st.pop();
    float x = st.pop();
    switch (c) {
        case '+':
            st.push(rt::im_bereich(x + y));
            break;
        case '-':
            st.push(rt::im_bereich(x - y));
            break;
        case '*':
            st.push(rt::im_bereich(x * y));
            break;
        default:
            // The divisor test is a comparison: a NaN there is the "Domain" fault.
            if (rt::nan_pruefen(y) == 0.0f) {
                rt::put("Division durch Null !\n");
                rt::put("Ergebnis fehlerhaft !\n");
                st.push(0.0f);
            } else {
                st.push(rt::im_bereich(x / y));
            }
    }
}

}  // namespace

int calc_ausdruck(const char* a, float* e) {
    stack st;
    for (const char* p = a; *p != '\0'; ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            st.push(static_cast<float>(c) - 48.0f);
        } else if (c == '+' || c == '-' || c == '*' || c == '/') {
            operation(st, c);
        } else {
            rt::put("Fehler, der NIE auftreten sollte ...\n");
        }
    }
    *e = st.pop();
    return 1;
}

int postrech_main() {
    float ergebnis = 0.0f;
    rt::put("\nAuswertung eines algorithmischen Ausdruckes in Postfix-Notation.\n");
    if (calc_ausdruck("598+46**7+*", &ergebnis)) {
        rt::put("Ergebnis der Berechnung von 598+46**7+* :");
        rt::put_float(ergebnis);
        rt::put("\n");
    }
    return 0;
}
