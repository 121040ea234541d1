#include "pruefen/schritte_regeln.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "direktrech/regeln.h"
#include "infix/regeln.h"
#include "postrech/regeln.h"
#include "pruefen/leser.h"
#include "schritte/schritte.h"
#include "schritte/stapel.h"

namespace pruefen {
namespace {

int hexwert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -100;
}

// The JSON lines are read strictly, in the one form they may have. Here: an
// integer without leading zeros.
bool zahl(leser& l, long long& w) {
    bool negativ = l.nimm("-");
    std::string_view r = l.rest();
    std::size_t n = 0;
    w = 0;
    while (n < r.size() && r[n] >= '0' && r[n] <= '9' && n < 12)
        w = w * 10 + (r[n++] - '0');
    if (n == 0 || (n > 1 && r[0] == '0')) return false;
    l.weg(n);
    if (negativ) w = -w;
    return true;
}

// A string: printable ASCII, \" and \\, and \u00XX (lowercase) for exactly
// the bytes below 0x20 and from 0x7F on.
bool text(leser& l, std::string& t) {
    t.clear();
    if (!l.nimm("\"")) return false;
    while (!l.leer()) {
        char c = l.rest()[0];
        auto u = static_cast<unsigned char>(c);
        l.weg(1);
        if (c == '"') return true;
        if (u < 0x20 || u >= 0x7F) return false;
        if (c != '\\') {
            t += c;
        } else if (l.nimm("\"")) {
            t += '"';
        } else if (l.nimm("\\")) {
            t += '\\';
        } else if (l.nimm("u00") && l.rest().size() >= 2) {
            int h = hexwert(l.rest()[0]), n = hexwert(l.rest()[1]);
            int b = h * 16 + n;
            if (h < 0 || n < 0 || (b >= 0x20 && b < 0x7F)) return false;
            t += static_cast<char>(b);
            l.weg(2);
        } else {
            return false;
        }
    }
    return false;
}

// [ e, e, ... ] with one element read by f.
template <class F>
bool liste(leser& l, F f) {
    if (!l.nimm("[")) return false;
    if (l.nimm("]")) return true;
    do {
        if (!f()) return false;
    } while (l.nimm(","));
    return l.nimm("]");
}

// {"text":...,"stelle":n} or with "von" and "bis" too; every position
// within the text, a token not empty.
bool lesestelle_lesen(leser& l, lesestelle& e) {
    e.da = true;
    if (!l.nimm("{\"text\":") || !text(l, e.text) || !l.nimm(",\"stelle\":") ||
        !zahl(l, e.stelle)) {
        return false;
    }
    if (l.nimm(",\"von\":") && !(zahl(l, e.von) && l.nimm(",\"bis\":") && zahl(l, e.bis))) {
        return false;
    }
    auto laenge = static_cast<long long>(e.text.size());
    bool token_ok = e.von == -1 ? e.bis == -1 : 0 <= e.von && e.von < e.bis && e.bis <= laenge;
    return l.nimm("}") && 0 <= e.stelle && e.stelle <= laenge && token_ok;
}

// {"stapel":[{"name":...,"eintraege":[...]}],"uebergangen":[{"zeichen":...,
// "von":n}]}, not both empty.
bool rest_lesen(leser& l, unbenutztes& u) {
    u.da = true;
    auto stapel_lesen = [&] {
        ein_stapel& st = u.stapel.emplace_back();
        return l.nimm("{\"name\":") && text(l, st.name) && l.nimm(",\"eintraege\":") &&
               liste(l, [&] { return text(l, st.eintraege.emplace_back()); }) && l.nimm("}");
    };
    auto zeichen_lesen = [&] {
        uebergangene_zeichen& g = u.uebergangen.emplace_back();
        return l.nimm("{\"zeichen\":") && text(l, g.zeichen) && !g.zeichen.empty() &&
               l.nimm(",\"von\":") && zahl(l, g.von) && l.nimm("}");
    };
    return l.nimm("{\"stapel\":") && liste(l, stapel_lesen) && l.nimm(",\"uebergangen\":") &&
           liste(l, zeichen_lesen) && l.nimm("}") && !(u.stapel.empty() && u.uebergangen.empty());
}

// The row's data after its counters, each optional, in their order.
bool daten_lesen(leser& l, ein_schritt& s) {
    auto ein_text = [&](std::string_view glied, std::string& t) {
        return !l.nimm(glied) || (text(l, t) && !t.empty());
    };
    auto operanden = [&] {
        return !l.nimm(",\"operanden\":") ||
               (liste(l, [&] { return text(l, s.operanden.emplace_back()); }) &&
                !s.operanden.empty() && l.nimm(",\"ergaenzt\":") && zahl(l, s.ergaenzt));
    };
    return ein_text(",\"token\":", s.token) && operanden() &&
           ein_text(",\"warnung\":", s.warnung) && ein_text(",\"fehler\":", s.fehler) &&
           (!l.nimm(",\"nicht_verwendet\":") || rest_lesen(l, s.nicht_verwendet));
}

bool json_zeile(std::string_view z, ein_schritt& s) {
    leser l(z);
    auto stapel_lesen = [&] {
        ein_stapel st;
        bool ok = l.nimm("{\"name\":") && text(l, st.name) && l.nimm(",\"eintraege\":") &&
                  liste(l, [&] { return text(l, st.eintraege.emplace_back()); }) &&
                  l.nimm(",\"weg\":") && zahl(l, st.weg) && st.weg >= 0 && l.nimm("}");
        s.stapel.push_back(std::move(st));
        return ok;
    };
    auto zaehler_lesen = [&] {
        ein_zaehler zr;
        bool ok = l.nimm("{\"name\":") && text(l, zr.name) && l.nimm(",\"wert\":") &&
                  zahl(l, zr.wert) && l.nimm("}");
        s.zaehler.push_back(std::move(zr));
        return ok;
    };
    return l.nimm("{\"nr\":") && zahl(l, s.nr) && l.nimm(",\"stufe\":") && text(l, s.stufe) &&
           l.nimm(",\"vorgang\":") && text(l, s.vorgang) && l.nimm(",\"regel\":") &&
           text(l, s.regel) && (!l.nimm(",\"grund\":") || (text(l, s.grund) && !s.grund.empty())) &&
           (!l.nimm(",\"eingabe\":") || lesestelle_lesen(l, s.lesestelle)) &&
           l.nimm(",\"stapel\":") && liste(l, stapel_lesen) && l.nimm(",\"zaehler\":") &&
           liste(l, zaehler_lesen) && daten_lesen(l, s) && l.nimm("}") && l.leer();
}

// Walks the table from the front; every position counts from the start of
// the current line.
class tabellen_leser {
  public:
    explicit tabellen_leser(std::string_view t) : text_(t) {}

    [[nodiscard]] bool leer() const { return text_.leer(); }
    std::size_t spalte() const { return spalte_; }
    bool nimm(std::string_view t) {
        if (!text_.nimm(t)) return false;
        spalte_ += t.size();
        return true;
    }
    std::size_t leerzeichen() {
        std::size_t n = 0;
        while (nimm(" "))
            ++n;
        return n;
    }
    // Blanks up to the column ziel, at least one.
    bool bis(std::size_t ziel) {
        if (spalte_ >= ziel) return false;
        while (spalte_ < ziel) {
            if (!nimm(" ")) return false;
        }
        return true;
    }
    bool zeilenende() {
        if (!text_.nimm("\n")) return false;
        spalte_ = 0;
        return true;
    }
    // A heading ahead, at the start of a line.
    [[nodiscard]] bool kopf_vorn() const {
        std::string_view r = text_.rest();
        while (r.starts_with(" "))
            r.remove_prefix(1);
        return r.starts_with("Nr  Stufe");
    }

  private:
    leser text_;
    std::size_t spalte_ = 0;
};

struct kopf {
    std::size_t stufe = 0;
    std::size_t regel = 0;
    std::size_t vorgang = 0;
    std::size_t lesestelle = 0;  // the column "Eingabe"; 0: no row reads
    std::size_t stapel = 0;
};

bool kopf_lesen(tabellen_leser& l, kopf& k) {
    l.leerzeichen();
    if (!l.nimm("Nr  ")) return false;
    k.stufe = l.spalte();
    if (!l.nimm("Stufe") || l.leerzeichen() == 0) return false;
    k.regel = l.spalte();
    if (!l.nimm("Regel") || l.leerzeichen() == 0) return false;
    k.vorgang = l.spalte();
    if (!l.nimm("Vorgang") || l.leerzeichen() == 0) return false;
    k.lesestelle = 0;
    if (l.nimm("Eingabe")) {
        k.lesestelle = l.spalte() - 7;
        if (l.leerzeichen() == 0) return false;
    }
    k.stapel = l.spalte();
    return l.nimm("Stapel (unten ... oben)") && l.zeilenende();
}

// "name: e1 e2", "name: leer" for an empty stack, "name: e1 (2 weg)" for
// one that lost entries, "name: wert" for a counter.
std::string spalten_text(std::string_view name, const std::vector<std::string>& eintraege,
                         long long weg = 0) {
    std::string t(name);
    t += ":";
    if (eintraege.empty()) t += " leer";
    for (const std::string& e : eintraege)
        t += " " + e;
    if (weg > 0) t += " (" + std::to_string(weg) + " weg)";
    return t;
}

// The column "Eingabe" of a row that reads.
std::string markiert(const lesestelle& e) {
    std::string t;
    auto bei = [](long long n, std::size_t k) {
        return n >= 0 && static_cast<std::size_t>(n) == k;
    };
    for (std::size_t k = 0; k <= e.text.size(); ++k) {
        if (bei(e.bis, k)) t += '\xAB';
        if (bei(e.stelle, k) && !(e.von >= 0 && e.stelle == e.bis)) t += '\xA6';
        if (bei(e.von, k)) t += '\xBB';
        if (k < e.text.size()) t += e.text[k];
    }
    return t;
}

// The table checked row by row against the steps; fehler tells the first
// place where it differs.
class tabellen_pruefung {
  public:
    tabellen_pruefung(std::string_view tabelle, std::string& fehler)
        : l_(tabelle), fehler_(fehler) {}

    // The row of s, under a heading (a new one may come before it).
    bool reihe_passt(const ein_schritt& s) {
        wo_ = "row " + std::to_string(s.nr) + ": ";
        return kopf_passt() && anfang_passt(s) && lesestelle_passt(s) && spalten_passen(s) &&
               (l_.zeilenende() || falsch(wo_ + "more than the row holds")) && grund_passt(s);
    }

    // Nothing after the last row.
    bool ende_passt() { return l_.leer() || falsch("more rows in the table than steps"); }

  private:
    bool falsch(std::string grund) {
        fehler_ = std::move(grund);
        return false;
    }

    // A heading starts the table and each further part of it; the columns of
    // a part line up only among themselves.
    bool kopf_passt() {
        if (l_.kopf_vorn()) {
            if (!kopf_lesen(l_, k_)) return falsch(wo_ + "heading out of form");
            anfaenge_.clear();
        }
        return k_.stapel != 0 || falsch("no heading first");
    }

    // The number right-aligned before the stage, the stage, what happened.
    bool anfang_passt(const ein_schritt& s) {
        std::string nr = std::to_string(s.nr);
        if (k_.stufe < nr.size() + 2 || !l_.nimm(std::string(k_.stufe - 2 - nr.size(), ' ')) ||
            !l_.nimm(nr) || !l_.nimm("  ")) {
            return falsch(wo_ + "number out of its column");
        }
        if (!l_.nimm(s.stufe) || !l_.bis(k_.regel)) {
            return falsch(wo_ + "stage differs or out of its column");
        }
        if (!l_.nimm(s.regel) || !l_.bis(k_.vorgang)) {
            return falsch(wo_ + "rule differs or out of its column");
        }
        return l_.nimm(s.vorgang) || falsch(wo_ + "what happened differs");
    }

    // The reason, on the line after the row, under what happened.
    bool grund_passt(const ein_schritt& s) {
        if (s.grund.empty()) return true;
        if (!l_.bis(k_.vorgang) || !l_.nimm("Grund: " + s.grund) || !l_.zeilenende()) {
            return falsch(wo_ + "the reason differs or is not under what happened");
        }
        return true;
    }

    // Where the row reads, in its column.
    bool lesestelle_passt(const ein_schritt& s) {
        if (!s.lesestelle.da) return true;
        if (k_.lesestelle == 0 || !l_.bis(k_.lesestelle))
            return falsch(wo_ + "no column for the text");
        return l_.nimm(markiert(s.lesestelle)) || falsch(wo_ + "the text read differs");
    }

    // The stacks, then the counters, from the stack column on, a blank or
    // more between two.
    bool spalten_passen(const ein_schritt& s) {
        std::vector<std::pair<std::string, std::string>> spalten;
        for (const ein_stapel& st : s.stapel)
            spalten.emplace_back(st.name, spalten_text(st.name, st.eintraege, st.weg));
        for (const ein_zaehler& z : s.zaehler)
            spalten.emplace_back(z.name, spalten_text(z.name, {std::to_string(z.wert)}));
        if (!spalten.empty() && !l_.bis(k_.stapel)) {
            return falsch(wo_ + "stacks not in their column");
        }
        std::string namen;
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            if (i > 0 && l_.leerzeichen() == 0) return falsch(wo_ + "no blank between columns");
            namen += spalten[i].first + ":";
            if (!spalte_passt(namen, spalten[i].first, spalten[i].second)) return false;
        }
        return true;
    }

    // One column: it starts where it started in each row before that showed
    // the same columns up to it (namen), and shows text.
    bool spalte_passt(const std::string& namen, const std::string& name, const std::string& text) {
        auto [wo_anfang, neu] = anfaenge_.try_emplace(namen, l_.spalte());
        if (!neu && wo_anfang->second != l_.spalte()) {
            return falsch(wo_ + "column " + name + " out of line");
        }
        return l_.nimm(text) || falsch(wo_ + "column " + name + " differs");
    }

    tabellen_leser l_;
    kopf k_;
    // Where each column starts, by the names of the columns up to it.
    std::map<std::string, std::size_t> anfaenge_;
    std::string wo_;  // the row, for the reason
    std::string& fehler_;
};

// The value of a number token, in brackets or not; the constants by name.
double token_wert(std::string t) {
    if (t.starts_with("[") && t.ends_with("]")) t = t.substr(1, t.size() - 2);
    if (t == "pi") return 3.1415927;
    if (t == "e") return 2.7182817;
    return std::strtod(t.c_str(), nullptr);
}

// Whether t is a number's text as a whole (a value the evaluation took),
// and its value.
bool als_zahl(const std::string& t, double& w) {
    char* ende = nullptr;
    w = std::strtod(t.c_str(), &ende);
    return !t.empty() && (t[0] == '-' || (t[0] >= '0' && t[0] <= '9')) && *ende == '\0';
}

// The token the row names is the text at its place: the same text, or for a
// value the evaluation took, the number or constant of that value.
bool token_passt(const ein_schritt& s, std::string& fehler) {
    const lesestelle& e = s.lesestelle;
    std::string token =
        e.text.substr(static_cast<std::size_t>(e.von), static_cast<std::size_t>(e.bis - e.von));
    double wert = 0.0;
    bool gleich = !s.token.empty() && token == s.token;
    if (!gleich && als_zahl(s.token, wert)) {
        double w = token_wert(token);
        gleich = std::fabs(w - wert) <= 1e-5 * std::fmax(1.0, std::fabs(w));
    }
    if (!gleich) {
        fehler = "row " + std::to_string(s.nr) + ": token '" + token + "' at its place, '" +
                 s.token + "' named, for: " + s.vorgang;
    }
    return gleich;
}

}  // namespace

bool stellen_passen(const std::vector<ein_schritt>& schritte, std::string& fehler) {
    // The last row that read, by stage.
    std::map<std::string, const ein_schritt*> zuletzt;
    for (const ein_schritt& s : schritte) {
        if (!s.lesestelle.da) continue;
        const ein_schritt*& vorher = zuletzt[s.stufe == "one_step" ? "calc_ausdruck" : s.stufe];
        if (vorher && vorher->lesestelle.text == s.lesestelle.text &&
            s.lesestelle.stelle < vorher->lesestelle.stelle) {
            fehler = "row " + std::to_string(s.nr) + ": the position falls from " +
                     std::to_string(vorher->lesestelle.stelle) + " to " +
                     std::to_string(s.lesestelle.stelle);
            return false;
        }
        vorher = &s;
        if (s.lesestelle.von >= 0 && !token_passt(s, fehler)) return false;
    }
    return true;
}

regelwerk regeln_von(std::string_view programm) {
    if (programm == "postrech") return {programm, postrech::regeln::alle};
    if (programm == "infrech" || programm == "funkrech") return {programm, infix::regeln::alle};
    if (programm == "direktrech") return {programm, direktrech::regeln::alle};
    return {};
}

namespace {

// The rule of its stage that row s names, or null.
const schritte::regel* regel_von(const regelwerk& stufen, const ein_schritt& s) {
    for (const schritte::stufe_regeln& st : stufen) {
        if (st.stufe != s.stufe) continue;
        for (const schritte::regel& r : st.regeln) {
            if (r.id == s.regel) return &r;
        }
    }
    return nullptr;
}

// The stacks that the last row must say were left with entries: the
// operators still on op after the conversion, the entries under the
// result; each name with its entries, bottom to top.
std::vector<std::pair<std::string, std::vector<std::string>>> erwarteter_rest(
    const std::vector<ein_schritt>& schritte) {
    std::vector<std::pair<std::string, std::vector<std::string>>> rest;
    for (const ein_schritt& s : schritte) {
        bool umgedreht = s.stufe == "cnv_ausdruck" && s.regel == "umdrehen";
        bool ergebnis = s.stufe == "calc_ausdruck" && s.regel == "ergebnis";
        for (const ein_stapel& st : s.stapel) {
            if (st.eintraege.empty()) continue;
            if ((umgedreht && st.name == schritte::stapel::op) || ergebnis)
                rest.emplace_back(st.name, st.eintraege);
        }
    }
    return rest;
}

// The name of a stack that holds the values an operator takes.
bool wert_stapel(const std::string& name) {
    return name == schritte::stapel::st || name == schritte::stapel::od;
}

// An operation's operands: as many as its operator takes, the first
// ergaenzt of them supplied as 0, the others what its value stack lost.
std::string operanden_fehler(const ein_schritt& s) {
    bool zweistellig = s.token == "+" || s.token == "-" || s.token == "*" || s.token == "/";
    auto n = static_cast<long long>(s.operanden.size());
    if (n != (zweistellig ? 2 : 1)) return "operands that its operator does not take";
    if (s.ergaenzt < 0 || s.ergaenzt > n) return "more operands supplied than it has";
    for (long long i = 0; i < s.ergaenzt; ++i) {
        if (s.operanden[static_cast<std::size_t>(i)] != "0") return "a supplied operand is not 0";
    }
    for (const ein_stapel& st : s.stapel) {
        if (wert_stapel(st.name) && st.weg != n - s.ergaenzt)
            return st.name + " lost other operands than those not supplied";
    }
    return "";
}

}  // namespace

bool regeln_passen(const regelwerk& stufen, const std::vector<ein_schritt>& schritte,
                   bool abgebrochen, std::string& fehler) {
    auto falsch = [&](const ein_schritt& s, const std::string& grund) {
        fehler = "row " + std::to_string(s.nr) + " (" + s.stufe + " " + s.regel + "): " + grund;
        return false;
    };
    // The entries of each stack as the last row that showed it left them.
    std::map<std::string, std::vector<std::string>> zuletzt;
    for (const ein_schritt& s : schritte) {
        const schritte::regel* r = regel_von(stufen, s);
        if (!r) return falsch(s, "no rule of its stage");
        if (!r->gilt_fuer(stufen.programm)) return falsch(s, "a rule of another program");
        if (r->sagt_warum && s.grund.empty()) return falsch(s, "no reason");
        if (!s.fehler.empty() && (!abgebrochen || &s != &schritte.back())) {
            return falsch(s, "a fault's row that does not end a faulted run");
        }
        if (s.regel == "nicht_verwendet" && &s != &schritte.back()) {
            return falsch(s, "what was left unused is said before the last row");
        }
        if (s.nicht_verwendet.da != (s.regel == "nicht_verwendet")) {
            return falsch(s, "what was left unused, on another row or not on its own");
        }
        if (!s.operanden.empty()) {
            if (std::string f = operanden_fehler(s); !f.empty()) return falsch(s, f);
        }
        for (const ein_stapel& st : s.stapel) {
            const std::vector<std::string>& vorher = zuletzt[st.name];
            auto bleibt = static_cast<long long>(vorher.size()) - st.weg;
            if (bleibt < 0 || static_cast<std::size_t>(bleibt) > st.eintraege.size() ||
                !std::equal(vorher.begin(), vorher.begin() + bleibt, st.eintraege.begin())) {
                return falsch(s, st.name + " lost " + std::to_string(st.weg) +
                                     " entries, which does not lead from the row before to it");
            }
            zuletzt[st.name] = st.eintraege;
        }
    }
    if (schritte.empty()) return true;
    const ein_schritt& letzte = schritte.back();
    if (abgebrochen) {
        if (letzte.fehler.empty()) {
            return falsch(letzte, "a faulted run does not end with the operation that faulted");
        }
        return true;
    }
    bool ergebnis = false;
    for (const ein_schritt& s : schritte)
        ergebnis = ergebnis || (s.stufe == "calc_ausdruck" && s.regel == "ergebnis");
    auto rest = erwarteter_rest(schritte);
    if (!ergebnis || rest.empty()) return true;
    std::vector<std::pair<std::string, std::vector<std::string>>> gesagt;
    for (const ein_stapel& st : letzte.nicht_verwendet.stapel)
        gesagt.emplace_back(st.name, st.eintraege);
    if (gesagt != rest) {
        std::string erwartet;
        for (const auto& [name, eintraege] : rest)
            erwartet += " " + name + ":" + std::to_string(eintraege.size());
        return falsch(letzte, "the last row does not say what was left unused:" + erwartet);
    }
    return true;
}

bool json_lesen(std::string_view text, std::vector<ein_schritt>& schritte, std::string& fehler) {
    schritte.clear();
    for (leser zeilen(text); !zeilen.leer();) {
        std::string_view z;
        if (!zeilen.naechste_zeile(z)) {
            fehler = "the last line has no line end";
            return false;
        }
        ein_schritt& s = schritte.emplace_back();
        if (!json_zeile(z, s)) {
            fehler = "not a step object: " + std::string(z);
            return false;
        }
        if (s.nr != static_cast<long long>(schritte.size())) {
            fehler = "numbered " + std::to_string(s.nr) + ", expected " +
                     std::to_string(schritte.size());
            return false;
        }
    }
    return true;
}

bool tabelle_passt(std::string_view tabelle, const std::vector<ein_schritt>& schritte,
                   std::string& fehler) {
    tabellen_pruefung pruefung(tabelle, fehler);
    for (const ein_schritt& s : schritte) {
        if (!pruefung.reihe_passt(s)) return false;
    }
    return pruefung.ende_passt();
}

}  // namespace pruefen
