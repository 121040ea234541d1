#pragma once
// Floating-point faults. Every place where one can arise checks the result of
// its operation and reports the fault itself: the report on standard error,
// then the end of the program with status 3. No hardware trap is needed, so
// every IEEE 754 machine ends at the same point with the same report.
#include <cmath>
#include <string_view>

namespace rt {

enum class gk_fehler { domain, denormal, divide_by_zero, overflow, stack_fault };

// Writes "Floating point error: <name>.\n" and "Abnormal program
// termination\n" to standard error and ends the program with status 3. What
// standard output still buffers is lost, unless it is a terminal: there a
// person sees everything written before the report.
[[noreturn]] void gk_abbruch(gk_fehler f);

// A value beyond the float range is the "Overflow" fault where it is stored.
inline float im_bereich(float v) {
    if (std::isinf(v)) gk_abbruch(gk_fehler::overflow);
    return v;
}

// A NaN arises silently (the sine of a huge argument); where it is compared
// or converted it becomes the "Domain" fault.
inline float nan_pruefen(float v) {
    if (std::isnan(v)) gk_abbruch(gk_fehler::domain);
    return v;
}

// The fuzz targets and in-process tests replace the end of the program: the
// hook is called after the report is written and must not return (it leaves
// with longjmp). nullptr restores the end with status 3.
using abbruch_haken = void (*)();
void setze_abbruch_haken(abbruch_haken f);

// Told the fault and its name in the report ("Overflow") before the run's
// end is prepared and the report written: the step trace ends its rows with
// the operation that faulted. nullptr, the default, tells no one.
using fehler_melder = void (*)(gk_fehler f, std::string_view name);
void setze_fehler_melder(fehler_melder f);

}  // namespace rt
