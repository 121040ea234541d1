#pragma once
// The two forms of --schritte read back: the JSON lines as rows, and the
// table checked against those rows. The fuzz targets and the end-to-end test
// use them to see that both forms show the same steps, and that each is well
// formed.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "schritte/regel.h"

namespace pruefen {

struct ein_stapel {
    std::string name;
    std::vector<std::string> eintraege;  // bottom to top
    long long weg = 0;                   // lost from its top in the step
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

// Characters that a stage passed over, neighbours together, and where the
// first stands in the stage's text.
struct uebergangene_zeichen {
    std::string zeichen;
    long long von = 0;
};

// What a run left unused: the stacks with their entries (no weg), and the
// characters passed over.
struct unbenutztes {
    bool da = false;  // the row says it
    std::vector<ein_stapel> stapel;
    std::vector<uebergangene_zeichen> uebergangen;
};

struct ein_schritt {
    long long nr = 0;
    std::string stufe;
    std::string vorgang;  // ISO 8859-1, the escapes resolved
    std::string regel;
    std::string grund;  // empty: none given
    struct lesestelle lesestelle;
    std::vector<ein_stapel> stapel;
    std::vector<ein_zaehler> zaehler;
    // The row's data, each empty where it has none: the token it is about,
    // the operands of the operation it applies (left first) and how many of
    // them were supplied as 0, the message of a warning, the fault's name,
    // and what the run left unused.
    std::string token;
    std::vector<std::string> operanden;
    long long ergaenzt = 0;
    std::string warnung;
    std::string fehler;
    unbenutztes nicht_verwendet;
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
// (its member token: the same text, or a number of the same value). False
// with the reason otherwise.
[[nodiscard]] bool stellen_passen(const std::vector<ein_schritt>& schritte, std::string& fehler);

// The rules of each stage of a program ("postrech", "infrech", "funkrech",
// "direktrech"), in the table that it may share with another program, of
// which only those that it has count (schritte::regel::gilt_fuer); empty
// for another name.
struct regelwerk {
    std::string_view programm;
    std::span<const schritte::stufe_regeln> stufen;
    auto begin() const { return stufen.begin(); }
    auto end() const { return stufen.end(); }
};
[[nodiscard]] regelwerk regeln_von(std::string_view programm);

// Whether the rows keep the rules of the steps: each names a rule of its
// stage's table that its program has, a deciding rule gives its reason, each stack's weg agrees
// with the row before that showed it (what stays plus what is new is the
// state after), an operation's operands are as many as its operator takes
// and those it supplied as 0 are the first ones, the others what its value
// stack lost, a run ended by a fault (abgebrochen) ends with the row of the
// operation that faulted (the one row that names a fault) and only then,
// and a run that reached its result with entries still on a stack ends
// with the row that names them, each as it was left. False with the reason
// otherwise.
[[nodiscard]] bool regeln_passen(const regelwerk& stufen, const std::vector<ein_schritt>& schritte,
                                 bool abgebrochen, std::string& fehler);

// Whether the table of --schritte shows exactly these rows: under its heading
// (repeated for each part of a table written in parts) each row's number,
// stage, rule, what happened (its reason on a line of its own below, under
// what happened), where it reads (the column "Eingabe": the token
// between \xBB and \xAB, \xA6 at the position unless that is the token's
// end) and columns (the stacks, "leer" for an empty one and "(n weg)" for
// what one lost, then the counters) stand in
// their columns, and each column starts at the same place in every row that
// shows the same columns before it. False with the reason otherwise.
[[nodiscard]] bool tabelle_passt(std::string_view tabelle, const std::vector<ein_schritt>& schritte,
                                 std::string& fehler);

}  // namespace pruefen
