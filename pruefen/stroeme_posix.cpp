// Streams in memory: a fuzz target runs its program thousands of times a
// second, a file for each run would cost more than the run.
#include <cstdlib>

#include "pruefen/stroeme.h"

namespace pruefen {

struct stroeme::plattform_teil {
    char* puffer = nullptr;
    std::size_t laenge = 0;
};

stroeme::stroeme(std::string_view eingabe) : teil_(new plattform_teil) {
    // fmemopen only reads in mode "r"; the cast is for its signature. A null
    // buffer would make it allocate one of its own.
    static char nichts = 0;
    char* text = eingabe.empty() ? &nichts : const_cast<char*>(eingabe.data());
    ein_ = fmemopen(text, eingabe.size(), "r");
    aus_ = open_memstream(&teil_->puffer, &teil_->laenge);
    if (ein_ == nullptr || aus_ == nullptr) std::abort();
}

stroeme::~stroeme() {
    std::fclose(ein_);
    std::fclose(aus_);
    std::free(teil_->puffer);
}

std::string stroeme::ausgabe() const {
    std::fflush(aus_);
    return std::string(teil_->puffer, teil_->laenge);
}

}  // namespace pruefen
