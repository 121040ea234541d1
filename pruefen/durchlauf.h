#pragma once
// One in-process run of a program's code: a text is its console input, its
// output is caught, and a floating-point fault ends the run instead of the
// process. The allocation sweep of the tests and the fuzz targets run the
// programs through it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "schritte/schritte.h"

namespace pruefen {

// How a run is set up.
struct vorgaben {
    std::string_view eingabe;  // the console input
    // This nothrow allocation of the run fails (1 = the first); 0: none.
    long scheitern = 0;
    // The run's blocks are recorded, and those it leaves behind are freed.
    bool verfolgen = false;
    // The steps of --schritte are on, in this form, and caught.
    std::optional<schritte::form> schritte;
};

// What a run left.
struct mitschnitt {
    std::string out;                      // everything written through rt::schreibe
    std::string err;                      // what reached file descriptor 2, where it was caught
    std::string schritte;                 // what the steps wrote
    bool abgebrochen = false;             // a floating-point fault ended the run
    long allokationen = 0;                // the nothrow allocations made
    std::size_t offen = 0;                // blocks left allocated (recorded runs only; freed now)
    bool schritte_uebergelaufen = false;  // more steps than the buffer holds
    bool schritte_zerteilt = false;       // a JSON line not written in one piece
};

// Runs rumpf as set up. With the steps on, a normal end writes the kept
// table, as the end of a program does.
mitschnitt durchlaufen(const std::function<void()>& rumpf, const vorgaben& v);

}  // namespace pruefen
