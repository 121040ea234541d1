#include "direktrech/normalisieren.h"

#include <cstring>

#include "common/pruefung.h"
#include "common/texte.h"
#include "direktrech/regeln.h"
#include "runtime/ausgabe.h"
#include "schritte/bausteine.h"
#include "schritte/schritte.h"

namespace direktrech {
namespace {

using schritte::schritt;

// The text as the stage leaves it, for --schritte: read to its end.
void melde_text(std::string_view stufe, const char* s, const schritte::regel& r) {
    schritte::setze_text(s);
    schritt(stufe).regel(r).alles_gelesen() << "Text: " << std::string_view(s);
}

}  // namespace

int check_ausdruck(const char* a) {
    common::klammern k = common::zaehle_klammern(a);
    if (schritte::an) {
        schritte::setze_text(a);
        schritt z("check_ausdruck");
        z.regel(regeln::check_ausdruck::klammern).alles_gelesen()
            << k << (k.gleich() ? "" : ": ungleich, abgelehnt");
        z.grund(k.auf, " '(' und ", k.zu, " ')'",
                k.gleich() ? ": gleich viele" : ": ungleich viele");
    }
    if (!k.gleich()) {
        rt::schreibe(common::texte::klammern);
        return 0;
    }
    common::anzahlen n = common::zaehle_zahlen(a, true);
    if (schritte::an) {
        {
            schritt z("check_ausdruck");
            z.regel(regeln::check_ausdruck::anzahlen).alles_gelesen()
                << n << (n.stimmt() ? "" : ": passt nicht, nur eine Warnung");
            z.grund("Zahlen ", n.zahlen, n.stimmt() ? " = " : " statt ", "Operatoren ",
                    n.operatoren, " + 1");
            if (!n.stimmt()) z.grund(" = ", n.operatoren + 1);
        }
        melde_text("check_ausdruck", a, regeln::check_ausdruck::weiter);
    }
    if (!n.stimmt()) rt::schreibe(common::texte::anzahl);
    return 1;
}

void format_string(char* s) {
    char* w = s;
    for (const char* r = s; *r != '\0'; ++r) {
        if (*r != ' ') *w++ = *r;
    }
    *w = '\0';
    if (schritte::an) melde_text("format_string", s, regeln::format_string::leerzeichen);
}

// The driver drops the first and the last character on a 1, so only a pair
// that really stands there may answer 1: any other position of the first "("
// (after ")", an operator or "!"), or a first "(" that is never closed, is 0.
int check_brackets(const char* a) {
    int ergebnis = 0;
    const char* zu = nullptr;  // where the walk for the first "("'s ")" stopped
    if (a[0] == '(') {
        int kl_cnt = 1;
        const char* c = a + 1;
        for (; *c != '\0'; ++c) {
            if (*c == ')' && kl_cnt == 1) break;
            if (*c == '(') ++kl_cnt;
            if (*c == ')') --kl_cnt;
        }
        ergebnis = *c == ')' && c[1] == '\0' ? 1 : 0;
        zu = c;
    }
    if (schritte::an) {
        schritte::setze_text(a);
        schritt z("check_brackets");
        z.regel(ergebnis ? regeln::check_brackets::paar : regeln::check_brackets::kein_paar);
        z.alles_gelesen() << (ergebnis ? "ein Klammerpaar umschlie\xDF"
                                         "t alles"
                                       : "kein Klammerpaar umschlie\xDF"
                                         "t alles");
        if (zu == nullptr) {
            z.grund("vorn steht kein '('");
        } else if (*zu != ')') {
            z.grund("das '(' vorn wird nicht geschlossen");
        } else if (ergebnis) {
            z.grund("'(' vorn und sein ')' am Ende");
        } else {
            z.grund("das ')' zum '(' vorn ist Zeichen ", static_cast<int>(zu - a) + 1, " von ",
                    static_cast<int>(std::strlen(a)));
        }
    }
    return ergebnis;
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
    if (schritte::an) melde_text("entferne_klammer", s, regeln::entferne_klammer::aussen_weg);
}

}  // namespace direktrech
