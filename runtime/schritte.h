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

#include "runtime/schritte_satz.h"

namespace rt::schritte {

inline bool an = false;

enum class form { tabelle, json };

// Turns the steps on, in the given form.
void einschalten(form f);

// Where the finished text goes, whole lines with their "\n"; nullptr (the
// default) is standard error. The fuzz targets catch the steps here.
using senke = void (*)(std::string_view text);
void set_senke(senke s);

// The run ends: the kept table is written, and the next run numbers its rows
// from 1 again. Every end of a program calls it before its last words: the
// normal end, a floating-point fault, a failed read or write.
void ende();

// One row: the stage, what happened, and the stacks after it (each bottom to
// top) and the counters. The row is handed on when it goes out of scope. No
// memory is allocated: the buffers hold the longest row that a line of 99
// characters brings; of a longer one the columns that do not fit are left out.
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

    // Starts the next stack; its entries follow with eintrag().
    zeile& stapel(std::string_view name);
    zeile& eintrag(std::string_view text);
    zeile& eintrag(float wert);
    zeile& eintrag(int wert);

    // A number that belongs to the row but is no stack (a bracket level).
    zeile& zaehler(std::string_view name, int wert);

  private:
    // Only whole items: once one does not fit, the row takes no more.
    void item(char art, std::string_view text);

    std::string_view stufe_;
    fester_text<max_vorgang> vorgang_;
    fester_text<max_spalten> spalten_;
    bool in_stapel_ = false;  // entries go to the current column
    bool voll_ = false;
};

}  // namespace rt::schritte
