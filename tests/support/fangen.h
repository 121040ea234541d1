#pragma once
// Catches what the code under test writes through rt::put while it lives.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/output.h"

class ausgabe_fangen {
  public:
    ausgabe_fangen() : f_(open_memstream(&buf_, &len_)), vorher_(rt::set_output(f_)) {}
    ~ausgabe_fangen() {
        rt::set_output(vorher_);
        std::fclose(f_);
        std::free(buf_);
    }
    ausgabe_fangen(const ausgabe_fangen&) = delete;
    ausgabe_fangen& operator=(const ausgabe_fangen&) = delete;

    // Everything written so far.
    std::string text() {
        std::fflush(f_);
        return std::string(buf_, len_);
    }

  private:
    char* buf_ = nullptr;
    std::size_t len_ = 0;
    FILE* f_;
    FILE* vorher_;
};
