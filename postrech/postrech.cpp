#include "postrech/postrech.h"

#include "arithmetik/zahlformat.h"
#include "postrech/regeln.h"
#include "postrech/stack.h"
#include "postrech/texte.h"
#include "runtime/ausgabe.h"
#include "runtime/gleitkomma.h"
#include "schritte/schritte.h"

namespace postrech {

namespace {

using schritte::schritt;
namespace regel = regeln::calc_ausdruck;

// The character at p of the text a: the token of the row, read with it.
schritt& zeichen(schritt& z, const char* a, const char* p) {
    auto k = static_cast<std::size_t>(p - a);
    z.stelle(k + 1, k, k + 1);
    return z << "'" << std::string_view(p, 1) << "': ";
}

int anzahl(const stack& st) {
    int n = 0;
    st.von_unten([&](float) { ++n; });
    return n;
}

// A row of --schritte: the character, what it did, the stack after it, with
// the entries it lost from its top (weg); without the top ohne_oben entries
// in a row kept back for a fault, which stands before the operation.
schritt& mit_stapel(schritt& z, const stack& st, int weg = 0, int ohne_oben = 0) {
    z.stapel("st", weg);
    int bis = anzahl(st) - ohne_oben;
    int i = 0;
    st.von_unten([&](float d) {
        if (i++ < bis) z.eintrag(d);
    });
    return z;
}

// The operands that an operator takes: two, or as many as st holds.
int operanden(const stack& st) {
    int n = anzahl(st);
    return n < 2 ? n : 2;
}

// Before the arithmetic of the operator at p: the row that a floating-point
// fault there ends the steps with.
void vor_rechnung(const stack& st, const char* a, const char* p) {
    float oben[2] = {0.0f, 0.0f};  // [0] the top, [1] below it
    st.von_unten([&](float d) {
        oben[1] = oben[0];
        oben[0] = d;
    });
    int weg = operanden(st);
    if (weg < 2) oben[1] = 0.0f;
    if (weg < 1) oben[0] = 0.0f;
    schritt z("calc_ausdruck", schritte::nur_bei_fehler);
    zeichen(z.regel(regel::rechnen), a, p)
        << oben[1] << " " << std::string_view(p, 1) << " " << oben[0];
    mit_stapel(z, st, weg, weg);
}

// Pops the right operand, then the left one (0.0 where one is missing).
void operation(stack& st, const char* a, const char* p) {
    char c = *p;
    int weg = 0;
    if (schritte::an) {
        weg = operanden(st);
        vor_rechnung(st, a, p);
    }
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
        z.regel(durch_null ? regel::durch_null : regel::rechnen);
        zeichen(z, a, p) << x << " " << std::string_view(p, 1) << " " << y;
        if (durch_null) {
            z << ": Division durch Null, 0 abgelegt";
            z.grund("der Teiler ist 0");
        } else {
            z << " = " << r;
        }
        mit_stapel(z, st, weg);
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
                mit_stapel(zeichen(z.regel(regel::zahl), a, p) << "Zahl abgelegt", st);
            }
        } else if (c == '+' || c == '-' || c == '*' || c == '/') {
            operation(st, a, p);
        } else {
            rt::schreibe(texte::nie);
            if (schritte::an) {
                schritt z("calc_ausdruck");
                mit_stapel(zeichen(z.regel(regel::uebergehen), a, p) << "\xFC"
                                                                        "bergangen",
                           st);
            }
        }
    }
    int weg = schritte::an && !st.empty() ? 1 : 0;
    *e = st.pop();
    if (schritte::an) {
        {
            schritt z("calc_ausdruck");
            mit_stapel(z.regel(regel::ergebnis) << "Ergebnis " << *e << " vom Stapel", st, weg);
        }
        if (!st.empty()) {
            schritte::fester_text<schritte::max_vorgang> rest;
            rest.dazu("st:");
            st.von_unten([&](float d) {
                char buf[arith::zahl_text_groesse];
                rest.dazu(" ");
                rest.dazu({buf, arith::zahl_text(d, buf)});
            });
            schritte::nicht_verwendet(rest.inhalt());
        }
        schritte::melde_nicht_verwendet("calc_ausdruck", regel::nicht_verwendet);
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
