#pragma once
// One row of --schritte as plain bytes: what the row builder fills and what
// both forms, the table and the JSON lines, read. Keeping one record for both
// is what keeps them from ever disagreeing.
//
// The columns of a row are a run of items, each [art][length][text]: a stack
// ('s', its name) or a counter ('z', its name), each followed by its entries
// ('e'); a counter has exactly one, its decimal value.
#include <cstddef>
#include <string_view>

namespace rt::schritte {

inline constexpr char art_stapel = 's';
inline constexpr char art_zaehler = 'z';
inline constexpr char art_eintrag = 'e';

// The limits of a row. What happened quotes at most the whole line of 99
// characters with a few words around it; the columns hold at most one entry
// per character of the line, each at most 15 bytes with its item head, and
// the names of the columns.
inline constexpr std::size_t max_stufe = 32;
inline constexpr std::size_t max_vorgang = 160;
inline constexpr std::size_t max_spalten = 2048;

// The first n bytes of s, or all of s. Unlike substr it has no error path,
// which would bring the C++ library's exception machinery into the programs.
constexpr std::string_view vorn(std::string_view s, std::size_t n) {
    return {s.data(), n < s.size() ? n : s.size()};
}

// Text of a fixed size; what does not fit is dropped. Filled with zeros, so
// that a static one needs no code that sets it up at the start.
template <std::size_t N>
struct fester_text {
    char text[N] = {};
    std::size_t n = 0;
    void dazu(std::string_view s) {
        for (char c : s) {
            if (n < N) text[n++] = c;
        }
    }
    [[nodiscard]] bool passt(std::size_t mehr) const { return mehr <= N - n; }
    std::string_view inhalt() const { return {text, n}; }
};

struct satz {
    int nr = 0;
    std::string_view stufe;
    std::string_view vorgang;
    std::string_view spalten;  // the items
};

struct spalte {
    std::string_view name;
    bool zaehler = false;
    std::string_view eintraege;  // its 'e' items
};

// Reads the items one after the other.
class item_leser {
  public:
    explicit item_leser(std::string_view roh) : rest_(roh) {}
    bool naechstes(char& art, std::string_view& text) {
        if (rest_.size() < 2) return false;
        auto n = static_cast<unsigned char>(rest_[1]);
        if (rest_.size() - 2 < n) return false;
        art = rest_[0];
        text = {rest_.data() + 2, n};
        rest_.remove_prefix(2 + n);
        return true;
    }
    std::string_view rest() const { return rest_; }

  private:
    std::string_view rest_;
};

// The columns of a row, in the order they were added.
class spalten_leser {
  public:
    explicit spalten_leser(std::string_view roh) : items_(roh) {}
    bool naechste(spalte& s) {
        char art = 0;
        std::string_view text;
        if (!items_.naechstes(art, text)) return false;
        s.name = text;
        s.zaehler = art == art_zaehler;
        std::string_view anfang = items_.rest();
        // Entries run up to the next column.
        item_leser blick(anfang);
        std::size_t laenge = 0;
        while (blick.naechstes(art, text) && art == art_eintrag) {
            laenge = anfang.size() - blick.rest().size();
            items_ = blick;
        }
        s.eintraege = vorn(anfang, laenge);
        return true;
    }

  private:
    item_leser items_;
};

// The entries of one column.
class eintrag_leser {
  public:
    explicit eintrag_leser(std::string_view roh) : items_(roh) {}
    bool naechster(std::string_view& text) {
        char art = 0;
        return items_.naechstes(art, text);
    }

  private:
    item_leser items_;
};

}  // namespace rt::schritte
