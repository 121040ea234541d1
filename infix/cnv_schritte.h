#pragma once
// The rows of the conversion of infrech and funkrech, built in
// cnv_schritte.cpp, so that the conversion reads as its algorithm: one call
// where a row is due. Each call tests whether the steps are on, so that a
// run without them pays that test per character.
#include <string_view>

#include "infix/infix.h"
#include "schritte/schritte.h"

namespace infix::spur {

// The rows of one cnv_ausdruck over the text i it reads, with its stacks op
// and ausdr, and s, which the sequence goes to, as they stand when a row is
// made.
class umformung {
  public:
    umformung(const char* i, const stack& op, const stack& ausdr, const stack& s);

    // The function name w at wo is on op.
    void funktion(std::string_view w, const char* wo) const {
        if (schritte::an) funktion_zeile(w, wo);
    }
    // The constant w at wo is written.
    void konstante(std::string_view w, const char* wo) const {
        if (schritte::an) konstante_zeile(w, wo);
    }
    // Before the number at c is read: the row kept back for the fault of a
    // number beyond the float range.
    void vor_zahl(const char* c) const {
        if (schritte::an) vor_zahl_zeile(c);
    }
    // The digits [von, bis) are written as a number.
    void zahl(const char* von, const char* bis) const {
        if (schritte::an) zahl_zeile(von, bis);
    }
    // The operator t at c is on op.
    void operator_wartet(int t, const char* c) const {
        if (schritte::an) wartet_zeile(t, c);
    }
    // The ')' at c found op empty.
    void klammer_zu_leer(const char* c) const {
        if (schritte::an) klammer_zu_leer_zeile(c);
    }
    // The ')' at c released the operator t from op.
    void klammer_zu(int t, const char* c) const {
        if (schritte::an) klammer_zu_zeile(t, c);
    }
    // The '(' at c is passed over.
    void klammer_auf(const char* c) const {
        if (schritte::an) klammer_auf_zeile(c);
    }
    // infrech passes over the lowercase letter at c: where a word that
    // funkrech reads begins there, the row says so.
    void wort_uebergangen(const char* c) {
        if (schritte::an) wort_zeile(c);
    }
    // The character at c is none of the others: passed over, unless it is
    // a blank, which parts tokens, or the end.
    void sonst(const char* c) const {
        if (schritte::an && *c != ' ' && *c != '\0') sonst_zeile(c);
    }
    // ausdr is reversed onto s; what still waits on op is dropped.
    void umdrehen(const stack& s) const {
        if (schritte::an) umgedreht_zeile(s);
    }

  private:
    void funktion_zeile(std::string_view w, const char* wo) const;
    void konstante_zeile(std::string_view w, const char* wo) const;
    void vor_zahl_zeile(const char* c) const;
    void zahl_zeile(const char* von, const char* bis) const;
    void wartet_zeile(int t, const char* c) const;
    void klammer_zu_leer_zeile(const char* c) const;
    void klammer_zu_zeile(int t, const char* c) const;
    void klammer_auf_zeile(const char* c) const;
    void wort_zeile(const char* c);
    void sonst_zeile(const char* c) const;
    void umgedreht_zeile(const stack& s) const;
    // A row about the token [von, bis) of the text, its rule set; the
    // caller adds what happened and why, then zeige_stapel.
    std::size_t ort(const char* q) const { return static_cast<std::size_t>(q - i_); }
    void zeige_stapel(schritte::schritt& z, int op_weg = 0) const;

    const char* i_;
    const stack& op_;
    const stack& ausdr_;
    int s_vorher_ = 0;                // the entries s held before
    const char* wort_bis_ = nullptr;  // where the last word passed over ends
};

}  // namespace infix::spur
