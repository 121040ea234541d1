#include "postrech/postrech.h"

#include "postrech/stack.h"
#include "postrech/texte.h"
#include "runtime/ausgabe.h"
#include "runtime/gleitkomma.h"
#include "schritte/schritte.h"

namespace postrech {

namespace {

using schritte::schritt;

// A row of --schritte: the character, what it did, the stack after it.
schritt& mit_stapel(schritt& z, const stack& st) {
    z.stapel("st");
    st.von_unten([&](float d) { z.eintrag(d); });
    return z;
}

// The character at p of the text a: the token of the row, read with it.
schritt& zeichen(schritt& z, const char* a, const char* p) {
    auto k = static_cast<std::size_t>(p - a);
    z.stelle(k + 1, k, k + 1);
    return z << "'" << std::string_view(p, 1) << "': ";
}

// Pops the right operand, then the left one (0.0 where one is missing).
void operation(stack& st, const char* a, const char* p) {
    char c = *p;
    float y = st.pop();
    float x = st.pop();
    float r = 0.0f;
    bool durch_null = false;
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
            // The divisor test is a comparison: a NaN there is the "Domain" fault.
            durch_null = rt::nan_pruefen(y) == 0.0f;
            if (durch_null) {
                rt::schreibe(texte::division);
                rt::schreibe(texte::fehlerhaft);
            } else {
                r = rt::im_bereich(x / y);
            }
    }
    st.push(r);
    if (schritte::an) {
        schritt z("calc_ausdruck");
        zeichen(z, a, p) << x << " " << std::string_view(p, 1) << " " << y;
        if (durch_null) {
            z << ": Division durch Null, 0 abgelegt";
        } else {
            z << " = " << r;
        }
        mit_stapel(z, st);
    }
}

}  // namespace

int calc_ausdruck(const char* a, float* e) {
    stack st;
    if (schritte::an) schritte::setze_text(a);
    for (const char* p = a; *p != '\0'; ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            st.push(static_cast<float>(c) - 48.0f);
            if (schritte::an) {
                schritt z("calc_ausdruck");
                mit_stapel(zeichen(z, a, p) << "Zahl abgelegt", st);
            }
        } else if (c == '+' || c == '-' || c == '*' || c == '/') {
            operation(st, a, p);
        } else {
            rt::schreibe(texte::nie);
            if (schritte::an) {
                schritt z("calc_ausdruck");
                mit_stapel(zeichen(z, a, p) << "\xFC"
                                               "bergangen",
                           st);
            }
        }
    }
    *e = st.pop();
    if (schritte::an) {
        schritt z("calc_ausdruck");
        mit_stapel(z << "Ergebnis " << *e << " vom Stapel", st);
    }
    return 1;
}

int dialog() {
    float ergebnis = 0.0f;
    rt::schreibe(texte::kopf);
    if (calc_ausdruck(texte::ausdruck, &ergebnis)) {
        rt::schreibe(texte::ergebnis);
        rt::schreibe_zahl(ergebnis);
        rt::schreibe("\n");
    }
    return 0;
}

}  // namespace postrech
