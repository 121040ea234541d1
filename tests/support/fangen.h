#pragma once
// Catches what the code under test writes through rt::schreibe while it lives.
#include <cstdio>
#include <string>

#include "runtime/ausgabe.h"
#include "zwischendatei.h"

class ausgabe_fangen {
  public:
    ausgabe_fangen() : f_(datei_.get()), vorher_(rt::setze_ausgabe(f_)) {}
    ~ausgabe_fangen() { rt::setze_ausgabe(vorher_); }
    ausgabe_fangen(const ausgabe_fangen&) = delete;
    ausgabe_fangen& operator=(const ausgabe_fangen&) = delete;

    // Everything written so far.
    std::string text() {
        std::fflush(f_);
        long ende = std::ftell(f_);
        std::string s(static_cast<std::size_t>(ende), '\0');
        std::rewind(f_);
        std::size_t n = std::fread(s.data(), 1, s.size(), f_);
        s.resize(n);
        std::fseek(f_, 0, SEEK_END);
        return s;
    }

  private:
    zwischendatei datei_;
    FILE* f_;
    FILE* vorher_;
};
