// --schritte as a table: the rows of a run are kept and written when it ends,
// each column as wide as its widest entry, so that no long entry pushes the
// columns after it out of line.
#include <algorithm>
#include <iterator>

#include "schritte/formen.h"

namespace schritte::tabelle {
namespace {

// The rows of a run, one after the other: [length, 2 bytes][length of the
// stage][stage][length of what happened][what happened][the same for the
// rule's id and for the reason][where it reads:
// position, token start and end, text length, 2 bytes each, and the
// text][columns]. Sized for the longest run that a line of 99 characters
// brings: direktrech makes at most about 310 rows of it (a row per token, two
// more per operator that has to wait, a few for the checks), each under 1900
// bytes (99 entries of at most 15 bytes, a text of at most 297); the longest
// runs tried write tables of about 60 KB. A longer run (only a caller with a
// longer text makes one) is written in parts, each a table of its own.
// Without the option the store is never touched.
constexpr std::size_t lager_groesse = 512 * 1024;
char lager[lager_groesse];
std::size_t belegt = 0;
int erste_nr = 0;  // the number of the first row kept

// The narrowest columns: the look of a table whose entries are all short.
constexpr std::size_t min_nr = 3;
constexpr std::size_t min_stufe = 16;
constexpr std::size_t min_vorgang = 32;
constexpr std::size_t min_spalte = 16;
constexpr std::size_t min_lesestelle = 8;
constexpr std::size_t min_regel = 8;

// Two bytes, low first; -1 as 0xFFFF.
void zwei_bytes(char*& p, int n) {
    auto u = static_cast<unsigned>(n) & 0xFFFFu;
    *p++ = static_cast<char>(u & 0xFF);
    *p++ = static_cast<char>(u >> 8);
}

int aus_zwei_bytes(std::string_view& r) {
    unsigned u = static_cast<unsigned char>(r[0]) | static_cast<unsigned char>(r[1]) << 8;
    r.remove_prefix(2);
    return u == 0xFFFFu ? -1 : static_cast<int>(u);
}

class satz_leser {
  public:
    bool naechster(satz& s) {
        if (pos_ >= belegt) return false;
        auto laenge = static_cast<std::size_t>(static_cast<unsigned char>(lager[pos_])) |
                      static_cast<std::size_t>(static_cast<unsigned char>(lager[pos_ + 1])) << 8;
        std::string_view r(lager + pos_ + 2, laenge);
        pos_ += 2 + laenge;
        s.nr = nr_++;
        s.stufe = teil(r);
        s.vorgang = teil(r);
        s.regel = teil(r);
        s.grund = teil(r);
        s.lesestelle.stelle = aus_zwei_bytes(r);
        s.lesestelle.von = aus_zwei_bytes(r);
        s.lesestelle.bis = aus_zwei_bytes(r);
        std::size_t n = static_cast<std::size_t>(aus_zwei_bytes(r));
        s.lesestelle.text = vorn(r, n);
        r.remove_prefix(n);
        s.spalten = r;
        return true;
    }

  private:
    static std::string_view teil(std::string_view& r) {
        std::size_t n = static_cast<unsigned char>(r[0]);
        std::string_view t = vorn({r.data() + 1, r.size() - 1}, n);
        r.remove_prefix(1 + n);
        return t;
    }
    std::size_t pos_ = 0;
    int nr_ = erste_nr;
};

// The table shows the stacks first, then the counters, as the JSON object
// lists them; f(spalte, letzte) for each.
template <class F>
void in_folge(std::string_view spalten, F f) {
    std::size_t anzahl = 0;
    spalte sp;
    for (spalten_leser l(spalten); l.naechste(sp);)
        ++anzahl;
    std::size_t i = 0;
    for (bool zaehler : {false, true}) {
        for (spalten_leser l(spalten); l.naechste(sp);) {
            if (sp.zaehler == zaehler) f(sp, ++i == anzahl);
        }
    }
}

// The lines of the table, each handed on whole; only a line longer than the
// buffer (no run of the programs makes one) goes out in pieces. One that
// only counts writes nothing: it measures a piece by the same code that
// writes it.
class schreiber {
  public:
    ~schreiber() { raus(); }
    explicit schreiber(bool zaehlt_nur = false) : zaehlt_nur_(zaehlt_nur) {}
    schreiber(const schreiber&) = delete;
    schreiber& operator=(const schreiber&) = delete;

    void dazu(std::string_view s) {
        if (zaehlt_nur_) {
            spalte_ += s.size();
            return;
        }
        for (char c : s) {
            if (n_ == sizeof buf_) raus();
            buf_[n_++] = c;
            ++spalte_;
        }
    }
    // Blanks up to the width counted from anfang, at least one.
    void fuellen(std::size_t anfang, std::size_t breite) {
        do {
            dazu(" ");
        } while (spalte_ - anfang < breite);
    }
    void rechts(std::string_view s, std::size_t breite) {
        for (std::size_t i = s.size(); i < breite; ++i)
            dazu(" ");
        dazu(s);
    }
    std::size_t spalte() const { return spalte_; }
    void zeilenende() {
        dazu("\n");
        raus();
        spalte_ = 0;
    }

  private:
    void raus() {
        if (n_ != 0) ausgeben({buf_, n_});
        n_ = 0;
    }
    char buf_[8192];
    std::size_t n_ = 0;
    std::size_t spalte_ = 0;
    bool zaehlt_nur_;
};

// "name: 1 2 3", "name: leer" for an empty stack (a mark that no entry can
// be: "-" is the minus), and " (2 weg)" after the entries of a stack that
// lost some from its top.
void spalten_text(schreiber& w, const spalte& sp) {
    w.dazu(sp.name);
    w.dazu(":");
    if (sp.eintraege.empty()) w.dazu(" leer");
    eintrag_leser l(sp.eintraege);
    for (std::string_view e; l.naechster(e);) {
        w.dazu(" ");
        w.dazu(e);
    }
    if (sp.weg > 0) {
        char buf[dezimal_groesse];
        w.dazu(" (");
        w.dazu(dezimal(sp.weg, buf));
        w.dazu(" weg)");
    }
}

std::size_t text_laenge(const spalte& sp) {
    schreiber w(true);
    spalten_text(w, sp);
    return w.spalte();
}

// The text of the stage as the column "Eingabe" shows it: the token between
// \xBB and \xAB, and \xA6 where the reading stands, unless that is the
// token's end.
void markiert(schreiber& w, const lesestelle& e) {
    bool token = e.von >= 0;
    auto i = [](int n) { return static_cast<std::size_t>(n); };
    for (std::size_t k = 0; k <= e.text.size(); ++k) {
        if (token && k == i(e.bis)) w.dazu("\xAB");
        if (k == i(e.stelle) && !(token && e.stelle == e.bis)) w.dazu("\xA6");
        if (token && k == i(e.von)) w.dazu("\xBB");
        if (k < e.text.size()) w.dazu({e.text.data() + k, 1});
    }
}

std::size_t markiert_laenge(const lesestelle& e) {
    schreiber w(true);
    markiert(w, e);
    return w.spalte();
}

// The width of each column; a stack column is as wide for every row that
// shows that stack, wherever it stands.
struct breiten {
    std::size_t nr = min_nr;
    std::size_t stufe = min_stufe;
    std::size_t regel = min_regel;
    std::size_t vorgang = min_vorgang;
    std::size_t lesestelle = 0;  // the column "Eingabe"; 0: no row reads, no such column
    struct name_breite {
        std::string_view name;
        std::size_t breite;
    };
    name_breite spalten[16];
    std::size_t anzahl = 0;

    // 0 for a name beyond the table: its column is then only one blank wide.
    std::size_t von(std::string_view name) const {
        for (std::size_t i = 0; i < anzahl; ++i) {
            if (spalten[i].name == name) return spalten[i].breite;
        }
        return 0;
    }
    void mindestens(std::string_view name, std::size_t b) {
        for (std::size_t i = 0; i < anzahl; ++i) {
            if (spalten[i].name == name) {
                if (spalten[i].breite < b) spalten[i].breite = b;
                return;
            }
        }
        if (anzahl < std::size(spalten))
            spalten[anzahl++] = {name, b < min_spalte ? min_spalte : b};
    }
};

breiten messen() {
    breiten b;
    satz s;
    for (satz_leser l; l.naechster(s);) {
        // Each column ends in at least one blank, and so does the stage.
        char buf[dezimal_groesse];
        b.nr = std::max(b.nr, dezimal(s.nr, buf).size());
        b.stufe = std::max(b.stufe, s.stufe.size() + 1);
        b.regel = std::max(b.regel, s.regel.size() + 1);
        if (s.lesestelle.stelle >= 0)
            b.lesestelle =
                std::max({b.lesestelle, min_lesestelle, markiert_laenge(s.lesestelle) + 1});
        if (s.spalten.empty() && s.lesestelle.stelle < 0) continue;
        b.vorgang = std::max(b.vorgang, s.vorgang.size() + 1);
        in_folge(s.spalten, [&](const spalte& sp, bool letzte) {
            if (!letzte) b.mindestens(sp.name, text_laenge(sp) + 1);
        });
    }
    return b;
}

void kopf(schreiber& w, const breiten& b) {
    w.rechts("Nr", b.nr);
    w.dazu("  ");
    std::size_t anfang = w.spalte();
    w.dazu("Stufe");
    w.fuellen(anfang, b.stufe);
    anfang = w.spalte();
    w.dazu("Regel");
    w.fuellen(anfang, b.regel);
    anfang = w.spalte();
    w.dazu("Vorgang");
    w.fuellen(anfang, b.vorgang);
    if (b.lesestelle > 0) {
        anfang = w.spalte();
        w.dazu("Eingabe");
        w.fuellen(anfang, b.lesestelle);
    }
    w.dazu("Stapel (unten ... oben)");
    w.zeilenende();
}

void schreibe_satz(schreiber& w, const breiten& b, const satz& s) {
    char buf[dezimal_groesse];
    w.rechts(dezimal(s.nr, buf), b.nr);
    w.dazu("  ");
    std::size_t anfang = w.spalte();
    w.dazu(s.stufe);
    w.fuellen(anfang, b.stufe);
    anfang = w.spalte();
    w.dazu(s.regel);
    w.fuellen(anfang, b.regel);
    std::size_t vorgang_anfang = w.spalte();
    anfang = vorgang_anfang;
    w.dazu(s.vorgang);
    bool liest = s.lesestelle.stelle >= 0;
    if (!s.spalten.empty() || liest) w.fuellen(anfang, b.vorgang);
    if (b.lesestelle > 0 && (!s.spalten.empty() || liest)) {
        anfang = w.spalte();
        if (liest) markiert(w, s.lesestelle);
        if (!s.spalten.empty()) w.fuellen(anfang, b.lesestelle);
    }
    in_folge(s.spalten, [&](const spalte& sp, bool letzte) {
        std::size_t anfang = w.spalte();
        spalten_text(w, sp);
        if (!letzte) w.fuellen(anfang, b.von(sp.name));
    });
    w.zeilenende();
    // The reason on a line of its own, under what happened: it may be long,
    // and the columns stay in line.
    if (!s.grund.empty()) {
        w.fuellen(0, vorgang_anfang);
        w.dazu("Grund: ");
        w.dazu(s.grund);
        w.zeilenende();
    }
}

}  // namespace

void behalten(const satz& s) {
    std::size_t laenge = 4 + s.stufe.size() + s.vorgang.size() + s.regel.size() + s.grund.size() +
                         8 + s.lesestelle.text.size() + s.spalten.size();
    if (2 + laenge > lager_groesse - belegt) schreiben();
    if (belegt == 0) erste_nr = s.nr;
    char* p = lager + belegt;
    *p++ = static_cast<char>(laenge & 0xFF);
    *p++ = static_cast<char>(laenge >> 8);
    for (std::string_view t : {s.stufe, s.vorgang, s.regel, s.grund}) {
        *p++ = static_cast<char>(t.size());
        for (char c : t)
            *p++ = c;
    }
    zwei_bytes(p, s.lesestelle.stelle);
    zwei_bytes(p, s.lesestelle.von);
    zwei_bytes(p, s.lesestelle.bis);
    zwei_bytes(p, static_cast<int>(s.lesestelle.text.size()));
    for (char c : s.lesestelle.text)
        *p++ = c;
    for (char c : s.spalten)
        *p++ = c;
    belegt = static_cast<std::size_t>(p - lager);
}

void schreiben() {
    if (belegt == 0) return;
    breiten b = messen();
    {
        schreiber w;
        kopf(w, b);
        satz s;
        for (satz_leser l; l.naechster(s);)
            schreibe_satz(w, b, s);
    }
    belegt = 0;
}

}  // namespace schritte::tabelle
