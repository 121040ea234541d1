#pragma once
// --schritte: the stages show their stack work step by step on standard
// error, while standard output stays as it is. Each stage's rows are built
// beside it, in its trace (<stage>_schritte.h, namespace spur), whose calls
// ask `an` before they build a row, so a run without the option pays one
// test per step. einschalten and ausschalten set it.
//
// The rows take one of two forms. The table (--schritte) is kept until the
// run ends and then written whole, so that each column is as wide as its
// widest entry. The JSON form (--schritte=json) writes each row at once as one
// object on a line of its own, for programs that read the steps.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "arithmetik/zahlformat.h"
#include "runtime/aufruf.h"
#include "runtime/eingabe.h"
#include "schritte/fester_text.h"
#include "schritte/regel.h"

namespace schritte {

inline bool an = false;

enum class form { tabelle, json };

// Turns the steps on, in the given form, and has every end of the run write
// what is kept.
void einschalten(form f);
// Turns them off again, for a caller that runs the stages once more without
// them (the checks' own runs).
void ausschalten();

// The option --schritte[=tabelle|=json] of every program, with its part of
// --help: an argument of one of these forms turns the steps on in that form
// (--schritte alone is the table).
extern const rt::option option;

// Where the finished text goes, whole lines with their "\n"; nullptr (the
// default) is standard error. The fuzz targets catch the steps here.
using senke = void (*)(std::string_view text);
void setze_senke(senke s);

// The run ends: the kept table is written, and the next run numbers its rows
// from 1 again. Every end of a program calls it before its last words: the
// normal end, a floating-point fault, a failed read or write.
void ende();

// The text that the stage reads from now on, up to its NUL: each row that
// reads carries it with the position that it reports (schritt::stelle). A
// stage hands its text to its trace, which sets it here. The text must stay
// where it is until the rows that show it are written; a stage that changes
// it in place hands it on again. Setting a text starts at
// position 0; the result is its length as the rows show it. Without a text
// (nullptr) a row reads nothing.
std::size_t setze_text(const char* text);

// n characters of the text are read, also where no row says so (the
// evaluation has taken a token off its stack and applies operators before it
// writes the token's row): a row's stelle() without arguments carries it.
// alles_gelesen: the whole text is read.
void lies_bis(std::size_t n);
void alles_gelesen();

// The limits of a row. What happened quotes at most the whole line of 99
// characters with a few words around it; the columns hold at most one entry
// per character of the line, each at most 15 bytes with its field head, and
// the names of the columns.
inline constexpr std::size_t max_stufe = 32;
inline constexpr std::size_t max_vorgang = 160;
// A reason names at most two operators, two ranks and a level, or a fault.
inline constexpr std::size_t max_grund = 160;
inline constexpr std::size_t max_spalten = 2048;
// What a run left unused: the entries of its stacks, and the characters
// passed over with their places, each kept in as much room as the columns.
inline constexpr std::size_t max_rest = max_spalten;
// The longest text a stage reads: the postfix text of a full line, at most
// three characters for each of the line's (infix.h checks its buffer
// against this, so that the two cannot drift apart).
inline constexpr std::size_t max_text = 3 * (rt::puffer_groesse - 1);

// Where one token stands in the text that its stage read: text[von, bis).
struct ort {
    std::uint16_t von;
    std::uint16_t bis;
};

// The places of the tokens that a stage hands on with its sequence, in the
// order in which the next stage takes them, and the text they stand in: the
// next stage's rows show where it reads from its own parameter, not from
// that text read again. Only the steps need them, so a stage fills the list
// only while they are on: without them it costs a test per token, and its
// places are never set (nor cleared) at all.
class orte {
  public:
    // A new list for the tokens of text, which must stay where it is while
    // the rows that show it are made.
    void beginne(const char* text) {
        text_ = text;
        anzahl_ = 0;
    }
    // The next token is text[von, bis). The rows show no text beyond
    // max_text characters, so no token beyond it has a place kept (and no
    // text holds more tokens than characters).
    void dazu(std::size_t von, std::size_t bis) {
        if (bis <= max_text && anzahl_ < max_text)
            orte_[anzahl_++] = {static_cast<std::uint16_t>(von), static_cast<std::uint16_t>(bis)};
    }

    const char* text() const { return text_; }
    std::size_t anzahl() const { return anzahl_; }
    // The place of token i (from 0), i < anzahl().
    ort operator[](std::size_t i) const { return orte_[i]; }

  private:
    const char* text_ = nullptr;
    std::size_t anzahl_ = 0;
    ort orte_[max_text];
};

// The list o while the steps are on, else none: a stage keeps places only
// for the rows.
inline orte* falls_an(orte* o) {
    return an ? o : nullptr;
}

// What the run left unused, said by its last row: characters that a stage
// passed over unread (stelle: where each stands in its text, so that
// neighbours are quoted together) and entries still on a stack when the run
// reached its result ("op: sin *"; a row marks such a column with
// schritt::uebrig). The row carries both as data, and what happened says
// them. The stage that reaches the result writes the row with its rule; a
// run that ends otherwise forgets them.
void uebergangen(std::size_t stelle, char zeichen);
void melde_nicht_verwendet(std::string_view stufe, const regel& r);

// A row that is kept back, built before an operation that can end the run
// with a floating-point fault: it is written only if the fault comes, as the
// last row, what happened followed by the fault's name, and as its reason
// the fault's name and what it means. The next row written forgets it.
struct nur_bei_fehler_t {};
inline constexpr nur_bei_fehler_t nur_bei_fehler{};

// The token that a row is about, as the stage understood it: an operator, a
// bracket, a word, a number as typed, or a number's value (written in the
// float format). Given to what happened, it is written there and kept as
// the row's token.
struct token {
    explicit token(std::string_view t) : text(t) {}
    explicit token(float w) : wert(w), ist_wert(true) {}
    std::string_view text;
    float wert = 0.0f;
    bool ist_wert = false;
};

// An operand of the operation that the row applies, given to what happened
// left first: written there and kept as the row's operand.
struct operand {
    float wert;
};

// The row's texts beside what happened each fit in as much room as it: a
// token is at most the whole line, a warning two of the programs' messages.
static_assert(max_vorgang >= rt::puffer_groesse - 1, "a token does not fit");

// One step: the stage, the rule it applies, what happened (and why, where
// the step decides), and the stacks after it (each bottom to top, with how
// many entries it lost from its top in this step) and the counters. The row
// is handed on when it goes out of scope. No memory is allocated: the
// buffers hold the longest row that a line of 99 characters brings; of a
// longer one the columns that do not fit are left out.
class schritt {
  public:
    explicit schritt(std::string_view stufe);
    schritt(std::string_view stufe, nur_bei_fehler_t);
    ~schritt();
    schritt(const schritt&) = delete;
    schritt& operator=(const schritt&) = delete;

    // The rule of the stage's table that the step applies.
    schritt& regel(const schritte::regel& r);

    // Appended to what happened.
    schritt& operator<<(std::string_view text);
    schritt& operator<<(float wert);
    schritt& operator<<(int wert);
    schritt& operator<<(const token& t);
    schritt& operator<<(operand o);

    // Of the operands given, the first n were not on the stack: each was
    // supplied as 0.
    schritt& ergaenzt(int n);

    // The program writes this message on standard output at the step and
    // goes on: the row is a warning. A second message is added to it.
    schritt& warnung(std::string_view meldung);

    // Appended to the reason, for a step that decides: what was compared.
    template <class... Teile>
    schritt& grund(const Teile&... teile) {
        (dazu(r_.grund, teile), ...);
        return *this;
    }

    // Starts the next stack; its entries follow with eintrag(). weg: how
    // many entries it lost from its top in this step, before those on top
    // now came (2 for "5 * 1 = 5" on od).
    schritt& stapel(std::string_view name, int weg = 0);
    schritt& eintrag(std::string_view text);
    schritt& eintrag(float wert);
    schritt& eintrag(int wert);
    // The entries of the stack just given stay on it unused when the run
    // reaches its result: the run's last row names them.
    schritt& uebrig();

    // A number that belongs to the row but is no stack (a bracket level).
    schritt& zaehler(std::string_view name, int wert);

    // Where the row stands in the text set: n characters of it are read.
    // With von and bis the row is about the token text[von, bis). Without
    // arguments, as far as the stage has read (the last row's position, or
    // lies_bis). A row that calls none of them reads nothing.
    schritt& stelle(std::size_t n);
    schritt& stelle(std::size_t n, std::size_t von, std::size_t bis);
    schritt& stelle();
    // The row has read the whole text set.
    schritt& alles_gelesen();

    // The row's data beside its texts, which the JSON lines give as
    // members.
    struct daten {
        fester_text<max_vorgang> token;     // empty: the row is about no token
        float operanden[2] = {0.0f, 0.0f};  // of an operation, left first
        int anzahl_operanden = 0;           // 0: the row applies none
        int ergaenzt = 0;
        fester_text<max_vorgang> warnung;  // empty: no warning
        std::string_view fehler;           // the fault's name, at a fault
        bool nicht_verwendet = false;      // the row says what was left unused
    };

    // The row as built so far, plain data: a kept-back row is a copy of it.
    struct roh {
        std::string_view stufe;
        const schritte::regel* regel = nullptr;
        fester_text<max_vorgang> vorgang;
        fester_text<max_grund> grund;
        fester_text<max_spalten> spalten;
        struct daten daten;
        int stelle = -1;  // -1: the row reads nothing
        int von = -1;     // -1: the row is about no single token
        int bis = -1;
        bool in_stapel = false;         // entries go to the current column
        std::size_t stapel_anfang = 0;  // where the current column starts
        bool voll = false;
    };

  private:
    // The row of what was left unused says so by its data.
    friend void melde_nicht_verwendet(std::string_view stufe, const schritte::regel& r);
    // Only whole fields: once one does not fit, the row takes no more.
    void feld(char art, std::string_view text);
    template <std::size_t N>
    static void dazu(fester_text<N>& t, std::string_view s) {
        t.dazu(s);
    }
    template <std::size_t N>
    static void dazu(fester_text<N>& t, const char* s) {
        t.dazu(s);
    }
    static void dazu(fester_text<max_grund>& t, int wert);
    static void dazu(fester_text<max_grund>& t, float wert);

    roh r_;
    bool zurueck_ = false;  // kept back: written only at a fault
};

}  // namespace schritte
