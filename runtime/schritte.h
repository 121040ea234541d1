#pragma once
// --schritte: the stages show their stack work as the rows of one table on
// standard error, while standard output stays as it is. Each stage asks `an`
// before it builds a row, so a run without the option pays one test per step.
#include <cstddef>
#include <string_view>

namespace rt::schritte {

inline bool an = false;

// One row: the step number, the stage, what happened, and the stacks after it
// (each "name: entries", bottom to top, so the top is at the right). The row
// is written when it goes out of scope; the first row of a run brings the
// table's heading. No memory is allocated: the buffers hold the longest row
// that a line of 99 characters brings (a longer one would be cut).
class zeile {
  public:
    explicit zeile(std::string_view stufe);
    ~zeile();
    zeile(const zeile&) = delete;
    zeile& operator=(const zeile&) = delete;

    // Appended to what happened.
    zeile& operator<<(std::string_view text);
    zeile& operator<<(float wert);
    zeile& operator<<(int wert);

    // Starts the next stack column; entries follow with eintrag().
    zeile& stapel(std::string_view name);
    zeile& eintrag(std::string_view text);
    zeile& eintrag(float wert);
    zeile& eintrag(int wert);

  private:
    template <std::size_t N>
    struct puffer {
        char text[N];
        std::size_t n = 0;
        void dazu(std::string_view s) {
            for (char c : s) {
                if (n < N) text[n++] = c;
            }
        }
        std::string_view inhalt() const { return {text, n}; }
    };
    // What happened quotes at most the whole line. The stacks of a row hold at
    // most one entry per character of the line, each at most 14 bytes with
    // its blank, and each column adds its name and padding.
    static constexpr std::size_t vorgang_groesse = 160;
    static constexpr std::size_t stapel_groesse = 2048;
    std::string_view stufe_;
    puffer<vorgang_groesse> vorgang_;
    puffer<stapel_groesse> stapel_;
    std::size_t spalte_anfang_ = 0;  // where the current stack column begins
    bool spalte_leer_ = true;
};

}  // namespace rt::schritte
