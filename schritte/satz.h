#pragma once
// One row of the steps as plain bytes, private to this folder: what the row
// builder fills and what both forms, the table and the JSON lines, read.
// Keeping one record for both is what keeps them from ever disagreeing.
//
// The columns of a row are a run of fields, each [art][length][text]: a stack
// ('s', its name) or a counter ('z', its name), each followed by its entries
// ('e'); a counter has exactly one, its decimal value. A stack's name is
// followed by how many entries it lost ('w', decimal) before its entries.
// The same fields hold what a run left unused: the stacks ('s' and their
// 'e's) and the characters passed over, each group of neighbours where it
// starts ('p', decimal) and the characters ('u').
#include <cstddef>
#include <string_view>

#include "schritte/fester_text.h"
#include "schritte/schritte.h"

namespace schritte {

inline constexpr char art_stapel = 's';
inline constexpr char art_zaehler = 'z';
inline constexpr char art_eintrag = 'e';
inline constexpr char art_weg = 'w';
inline constexpr char art_stelle = 'p';
inline constexpr char art_uebergangen = 'u';

// Appends the field whole, or nothing when it does not fit: false then.
template <std::size_t N>
bool feld_dazu(fester_text<N>& t, char art, std::string_view text) {
    text = vorn(text, 255);
    if (!t.passt(2 + text.size())) return false;
    char kopf[2] = {art, static_cast<char>(text.size())};
    t.dazu({kopf, 2});
    t.dazu(text);
    return true;
}

// Where a row stands in the text of its stage; stelle -1: it reads nothing,
// von -1: it is about no single token.
struct lesestelle {
    std::string_view text;
    int stelle = -1;
    int von = -1;
    int bis = -1;
};

struct satz {
    int nr = 0;
    std::string_view stufe;
    std::string_view vorgang;
    std::string_view regel;  // the rule's id
    std::string_view grund;  // empty: the row gives no reason
    struct lesestelle lesestelle;
    std::string_view spalten;  // the fields
    // The row's data beside its texts (none in a row read back from the
    // table's store, which shows only the texts), and on the row that says
    // what the run left unused, that: the stacks and the characters passed
    // over (fields).
    const schritt::daten* daten = nullptr;
    std::string_view reste;
    std::string_view uebergangene;
};

struct spalte {
    std::string_view name;
    bool zaehler = false;
    int weg = 0;                 // a stack: the entries it lost from its top
    std::string_view eintraege;  // its 'e' fields
};

// Reads the fields one after the other.
class feld_leser {
  public:
    explicit feld_leser(std::string_view roh) : rest_(roh) {}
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
    explicit spalten_leser(std::string_view roh) : felder_(roh) {}
    bool naechste(spalte& s) {
        char art = 0;
        std::string_view text;
        if (!felder_.naechstes(art, text)) return false;
        s.name = text;
        s.zaehler = art == art_zaehler;
        s.weg = 0;
        feld_leser blick(felder_.rest());
        if (blick.naechstes(art, text) && art == art_weg) {
            for (char c : text)
                s.weg = s.weg * 10 + (c - '0');
            felder_ = blick;
        }
        std::string_view anfang = felder_.rest();
        // Entries run up to the next column.
        blick = felder_;
        std::size_t laenge = 0;
        while (blick.naechstes(art, text) && art == art_eintrag) {
            laenge = anfang.size() - blick.rest().size();
            felder_ = blick;
        }
        s.eintraege = vorn(anfang, laenge);
        return true;
    }

  private:
    feld_leser felder_;
};

// The entries of one column.
class eintrag_leser {
  public:
    explicit eintrag_leser(std::string_view roh) : felder_(roh) {}
    bool naechster(std::string_view& text) {
        char art = 0;
        return felder_.naechstes(art, text);
    }

  private:
    feld_leser felder_;
};

}  // namespace schritte
