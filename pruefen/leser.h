#pragma once
// Reads a text from the front, piece by piece: shared by the checks of the
// programs' output and of their steps.
#include <cstddef>
#include <string_view>

namespace pruefen {

class leser {
  public:
    explicit leser(std::string_view s) : rest_(s) {}

    bool nimm(std::string_view t) {
        if (!rest_.starts_with(t)) return false;
        rest_.remove_prefix(t.size());
        return true;
    }
    [[nodiscard]] bool leer() const { return rest_.empty(); }

    // The text up to the next line end, which is consumed too.
    bool naechste_zeile(std::string_view& z) {
        std::size_t ende = rest_.find('\n');
        if (ende == std::string_view::npos) return false;
        z = rest_.substr(0, ende);
        rest_.remove_prefix(ende + 1);
        return true;
    }

    // What is still to be read, and n bytes of it consumed.
    [[nodiscard]] std::string_view rest() const { return rest_; }
    void weg(std::size_t n) { rest_.remove_prefix(n); }

  private:
    std::string_view rest_;
};

}  // namespace pruefen
