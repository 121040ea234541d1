#pragma once
// --schritte: the stages show their stack work step by step on standard
// error, while standard output stays as it is. Each stage asks `an` before it
// builds a row, so a run without the option pays one test per step.
//
// The rows take one of two forms. The table (--schritte) is kept until the
// run ends and then written whole, so that each column is as wide as its
// widest entry. The JSON form (--schritte=json) writes each row at once as one
// object on a line of its own, for programs that read the steps.
#include <cstddef>
#include <string_view>

#include "schritte/fester_text.h"

namespace schritte {

inline bool an = false;

enum class form { tabelle, json };

// Turns the steps on, in the given form, and has every end of the run write
// what is kept.
void einschalten(form f);

// The value of --schritte=... from the command line ("tabelle" or "json"):
// turns the steps on in that form; false for any other value.
[[nodiscard]] bool waehle(std::string_view form_name);

// Where the finished text goes, whole lines with their "\n"; nullptr (the
// default) is standard error. The fuzz targets catch the steps here.
using senke = void (*)(std::string_view text);
void setze_senke(senke s);

// The run ends: the kept table is written, and the next run numbers its rows
// from 1 again. Every end of a program calls it before its last words: the
// normal end, a floating-point fault, a failed read or write.
void ende();

// The limits of a row. What happened quotes at most the whole line of 99
// characters with a few words around it; the columns hold at most one entry
// per character of the line, each at most 15 bytes with its item head, and
// the names of the columns.
inline constexpr std::size_t max_stufe = 32;
inline constexpr std::size_t max_vorgang = 160;
inline constexpr std::size_t max_spalten = 2048;

// One step: the stage, what happened, and the stacks after it (each bottom to
// top) and the counters. The row is handed on when it goes out of scope. No
// memory is allocated: the buffers hold the longest row that a line of 99
// characters brings; of a longer one the columns that do not fit are left out.
class schritt {
  public:
    explicit schritt(std::string_view stufe);
    ~schritt();
    schritt(const schritt&) = delete;
    schritt& operator=(const schritt&) = delete;

    // Appended to what happened.
    schritt& operator<<(std::string_view text);
    schritt& operator<<(float wert);
    schritt& operator<<(int wert);

    // Starts the next stack; its entries follow with eintrag().
    schritt& stapel(std::string_view name);
    schritt& eintrag(std::string_view text);
    schritt& eintrag(float wert);
    schritt& eintrag(int wert);

    // A number that belongs to the row but is no stack (a bracket level).
    schritt& zaehler(std::string_view name, int wert);

  private:
    // Only whole items: once one does not fit, the row takes no more.
    void item(char art, std::string_view text);

    std::string_view stufe_;
    fester_text<max_vorgang> vorgang_;
    fester_text<max_spalten> spalten_;
    bool in_stapel_ = false;  // entries go to the current column
    bool voll_ = false;
};

}  // namespace schritte
