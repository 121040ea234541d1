#pragma once
// The rows of direktrech's parse, built in parse_schritte.cpp, so that parse
// reads as its algorithm: one call where a row is due. Each call tests
// whether the steps are on, so that a run without them pays that test per
// token.
#include <cstddef>

#include "direktrech/stack.h"
#include "schritte/schritte.h"

namespace direktrech::spur {

// The rows of one parse of the text i.
class zerlegung {
  public:
    explicit zerlegung(const char* i) : i_(i) {
        if (schritte::an) schritte::setze_text(i);
    }

    // Before the number at c is read: the row kept back for the fault of a
    // number beyond the float range.
    void zahl(const char* c) const {
        if (schritte::an) vor_zahl_zeile(c);
    }
    // A token covers [von, bis): what no token covers before it is passed
    // over unread, which the run's last row says.
    void token(const char* von, const char* bis) {
        if (schritte::an) token_zeile(von, bis);
    }
    // The anzahl tokens are on s, the first on top.
    void zerlegen(int anzahl, const stack& s) {
        if (schritte::an) zerlegt_zeile(anzahl, s);
    }

  private:
    void vor_zahl_zeile(const char* c) const;
    void token_zeile(const char* von, const char* bis);
    void zerlegt_zeile(int anzahl, const stack& s);
    void uebergehe_bis(std::size_t bis);

    const char* i_;
    std::size_t gedeckt_ = 0;  // the characters before it are read or passed over
};

}  // namespace direktrech::spur
