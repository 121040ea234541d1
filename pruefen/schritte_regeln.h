#pragma once
// The two forms of --schritte read back: the JSON lines as rows, and the
// table checked against those rows. The fuzz targets and the end-to-end test
// use them to see that both forms show the same steps, and that each is well
// formed.
#include <string>
#include <string_view>
#include <vector>

namespace pruefen {

struct ein_stapel {
    std::string name;
    std::vector<std::string> eintraege;  // bottom to top
};

struct ein_zaehler {
    std::string name;
    long long wert = 0;
};

// Where a row stands in the text that its stage reads.
struct lesestelle {
    bool da = false;  // the row reads
    std::string text;
    long long stelle = 0;
    long long von = -1;  // -1: the row is about no single token
    long long bis = -1;
};

struct ein_schritt {
    long long nr = 0;
    std::string stufe;
    std::string vorgang;  // ISO 8859-1, the escapes resolved
    struct lesestelle lesestelle;
    std::vector<ein_stapel> stapel;
    std::vector<ein_zaehler> zaehler;
};

// Reads the lines of --schritte=json. Each line must be one object of the
// fixed form with its members in order, printable ASCII with escapes exactly
// where they are needed, and the rows numbered 1, 2, 3, ... False with the
// reason when a line is not.
[[nodiscard]] bool json_lesen(std::string_view text, std::vector<ein_schritt>& schritte,
                              std::string& fehler);

// Whether the rows stand where they read: within each stage (the direct
// evaluation and its one_step counted as one) a position never falls while
// the text stays the same, and the token of a row is the one that it names
// (the number, operator, bracket or word in what happened). False with the
// reason otherwise.
[[nodiscard]] bool stellen_passen(const std::vector<ein_schritt>& schritte, std::string& fehler);

// Whether the table of --schritte shows exactly these rows: under its heading
// (repeated for each part of a table written in parts) each row's number,
// stage, what happened, where it reads (the column "Eingabe": the token
// between \xBB and \xAB, \xA6 at the position unless that is the token's
// end) and columns (the stacks, then the counters) stand in
// their columns, and each column starts at the same place in every row that
// shows the same columns before it. False with the reason otherwise.
[[nodiscard]] bool tabelle_passt(std::string_view tabelle, const std::vector<ein_schritt>& schritte,
                                 std::string& fehler);

}  // namespace pruefen
