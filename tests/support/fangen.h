#pragma once
// Catches what the code under test writes through rt::schreibe while it lives.
#include <cstdio>
#include <string>

#include "pruefen/zwischendatei.h"
#include "runtime/ausgabe.h"

class ausgabe_fangen {
  public:
    ausgabe_fangen() : f_(datei_.get()), vorher_(rt::setze_ausgabe(f_)) {}
    ~ausgabe_fangen() { rt::setze_ausgabe(vorher_); }
    ausgabe_fangen(const ausgabe_fangen&) = delete;
    ausgabe_fangen& operator=(const ausgabe_fangen&) = delete;

    // Everything written so far.
    std::string text() const { return datei_.inhalt(); }

  private:
    pruefen::zwischendatei datei_;
    FILE* f_;
    FILE* vorher_;
};
