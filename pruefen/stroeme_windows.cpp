// Windows has no memory streams: scratch files serve.
#include "pruefen/stroeme.h"
#include "pruefen/zwischendatei.h"

namespace pruefen {

struct stroeme::plattform_teil {
    explicit plattform_teil(std::string_view eingabe) : ein(eingabe) {}
    zwischendatei ein;
    zwischendatei aus;
};

stroeme::stroeme(std::string_view eingabe) : teil_(new plattform_teil(eingabe)) {
    ein_ = teil_->ein.get();
    aus_ = teil_->aus.get();
}

stroeme::~stroeme() = default;

std::string stroeme::ausgabe() const {
    return teil_->aus.inhalt();
}

}  // namespace pruefen
