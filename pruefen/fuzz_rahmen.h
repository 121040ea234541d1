#pragma once
// The frame of the fuzz targets: each input runs in process with the steps
// of --schritte on, once in each form, standard error caught, and whatever
// breaks a rule is a finding.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "pruefen/durchlauf.h"
#include "schritte/schritte.h"

namespace pruefen {

// Once, before the first run: the sanitizers' reports keep going to the real
// standard error while fd 2 is caught during a run.
void fuzz_vorbereiten();

// Runs rumpf with the bytes as console input, the steps on in the form given,
// fd 2 caught and the run's blocks recorded. A fault jumps back here and the
// stack elements still allocated are freed; after a normal end a block still
// allocated is a leak and a finding, and so are steps beyond the buffer and a
// JSON line not written in one piece.
mitschnitt fuzz_durchlauf(const std::function<void()>& rumpf, const std::uint8_t* data,
                          std::size_t size, schritte::form form);

// The same input run with each form of the steps: both must have ended
// alike, with the same output, and show the same steps, each well formed
// (every JSON line a whole object, every table row in its columns), and the
// rows keep the rules of the steps of the program called name; any
// difference is a finding.
void formen_vergleichen(std::string_view name, const mitschnitt& tabelle, const mitschnitt& json);

// Writes why the run is a finding, with its output, to standard error and
// traps, so that libFuzzer keeps the input.
[[noreturn]] void befund(const char* grund, const mitschnitt& m);

// One fuzz input through a whole interactive dialogue, once with each form
// of the steps: programm is the driver (it must return 0), regel checks
// standard output (with whether a fault ended the run), namen are the faults
// that may end it; name is the program's, for its rules.
int fuzz_dialog(std::string_view name, int (*programm)(),
                bool (*regel)(std::string_view out, bool abgebrochen),
                std::initializer_list<std::string_view> namen, const std::uint8_t* data,
                std::size_t size);

}  // namespace pruefen
