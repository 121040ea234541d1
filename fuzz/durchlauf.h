#pragma once
// One in-process run of a program's code on fuzz input: the bytes are its
// console input, its output and standard error are caught, and a
// floating-point fault ends the run instead of the process. The steps of
// --schritte are on, in the form asked for, and caught apart from standard
// error, so that their buffers are fuzzed with the rest.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "schritte/schritte.h"

namespace durchlauf {

struct ergebnis {
    std::string out;       // everything written through rt::schreibe
    std::string err;       // what reached file descriptor 2
    std::string schritte;  // what the steps wrote
    bool fault = false;    // a floating-point fault ended the run
};

// Once, before the first run: the sanitizers' reports keep going to the real
// standard error while fd 2 is caught during a run.
void vorbereiten();

// Runs rumpf(arg) with the bytes as console input, the steps on in the form
// given and the floating-point traps enabled. A fault jumps back here and the
// stack elements still allocated are freed; after a normal end a block still
// allocated is a leak and a finding. A normal end writes the kept table, as
// the end of a program does.
ergebnis starte(void (*rumpf)(void*), void* arg, const std::uint8_t* data, std::size_t size,
                schritte::form form);

// The same input run with each form of the steps: both must have ended
// alike, with the same output, and show the same steps, each well formed
// (every JSON line a whole object written in one piece, every table row in
// its columns); any difference is a finding.
void schritte_pruefen(const ergebnis& tabelle, const ergebnis& json);

// Writes why the run is a finding, with its output, to standard error and
// traps, so that libFuzzer keeps the input.
[[noreturn]] void befund(const char* grund, const ergebnis& e);

// One fuzz input through a whole interactive dialogue, once with each form
// of the steps: programm is the driver (it must return 0), regel checks
// standard output (with whether a fault ended the run), namen are the faults
// that may end it.
int dialog(int (*programm)(), bool (*regel)(std::string_view out, bool abgebrochen),
           std::initializer_list<std::string_view> namen, const std::uint8_t* data,
           std::size_t size);

}  // namespace durchlauf
