#pragma once
// The start of every program: its command line, the run of its dialogue and
// the hand-over of its output to the system.
#include <span>
#include <string_view>

namespace rt {

// An option beyond --help and --version, offered by a room above this one:
// here only its words and its answer are known.
struct option {
    std::string_view aufruf;  // its part of the usage line, e.g. "[--x[=a|=b]]"
    std::string_view hilfe;   // its lines under "Optionen:", ISO 8859-1
    // Takes the argument when it is one of this option's forms, and does what
    // it says; false for any other argument.
    bool (*nimm)(std::string_view arg);
};

struct programm {
    std::string_view name;                    // as the user calls it, e.g. "funkrech"
    std::span<const std::string_view> hilfe;  // the text of --help in parts, ISO 8859-1
    int (*dialog)();                          // the whole run without arguments; its exit status
    const option* zusatz = nullptr;           // nullptr: none beyond --help and --version
};

// Without arguments the dialogue runs, also after arguments that the
// program's option takes; --help and --version write their text and end
// with 0; any other argument is named on standard error with a pointer to
// --help, and the program ends with 2 before it reads anything.
// Returns the exit status, after all output has been handed to the system
// (a failure there ends the program with 1).
[[nodiscard]] int starte(const programm& p, int argc, char** argv);

// The name for messages on standard error; "rechner" before starte.
std::string_view programm_name();

// Called at every end of a run before the program's last words (the normal
// end, a floating-point fault, a failed read or write): the step trace writes
// its kept table there. nullptr, the default, does nothing.
using ende_haken = void (*)();
void setze_ende_haken(ende_haken h);

// The ends of a run call it: runs the hook that is set.
void vor_dem_ende();

}  // namespace rt
