#pragma once
#include <cmath>
// Floating-point faults: invalid operation, division by zero and overflow trap
// and end the program with a report on standard error and the exit status 3.

namespace rt {

enum class fp_fehler { domain, denormal, divide_by_zero, overflow, stack_fault };

// Unmasks invalid, division by zero and overflow (underflow, inexact and
// denormal stay masked) and installs the handler that reports a trap.
void enable_fp_traps();

// Writes "Floating point error: <name>.\n" and "Abnormal program
// termination\n" to standard error and ends the program with status 3, without
// flushing standard output. Async-signal-safe.
[[noreturn]] void fp_fault(fp_fehler f);

// A quiet NaN does not trap by itself; where a value is compared or converted
// the programs call this first, and a NaN becomes the "Domain" fault.
inline float nan_pruefen(float v) {
    if (std::isnan(v)) fp_fault(fp_fehler::domain);
    return v;
}

// The fuzz targets and in-process tests replace the end of the program:
// the hook is called after the report is written and must not return
// (for example it leaves with siglongjmp). nullptr restores _exit(3).
using fault_ende = void (*)();
void set_fault_ende(fault_ende f);

}  // namespace rt
