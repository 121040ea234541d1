#include "fp_fault.h"

#include <fenv.h>
#include <signal.h>
#include <unistd.h>

#include <string_view>

namespace rt {
namespace {

constexpr std::string_view kopf = "Floating point error: ";
constexpr std::string_view schluss = ".\nAbnormal program termination\n";

constexpr std::string_view name(fp_fehler f) {
    switch (f) {
        case fp_fehler::domain:
            return "Domain";
        case fp_fehler::denormal:
            return "Denormal";
        case fp_fehler::divide_by_zero:
            return "Divide by 0";
        case fp_fehler::overflow:
            return "Overflow";
        case fp_fehler::stack_fault:
            return "Stack fault";
    }
    return "Domain";
}

fault_ende ende = nullptr;

void schreibe(std::string_view s) {
    while (!s.empty()) {
        ssize_t n = ::write(STDERR_FILENO, s.data(), s.size());
        if (n <= 0) return;
        s.remove_prefix(static_cast<std::size_t>(n));
    }
}

fp_fehler aus_code(int code) {
    switch (code) {
        case FPE_FLTDIV:
        case FPE_INTDIV:
            return fp_fehler::divide_by_zero;
        case FPE_FLTOVF:
        case FPE_INTOVF:
            return fp_fehler::overflow;
        default:
            return fp_fehler::domain;
    }
}

void bei_sigfpe(int, siginfo_t* info, void*) {
    fp_fault(aus_code(info->si_code));
}

}  // namespace

void fp_fault(fp_fehler f) {
    schreibe(kopf);
    schreibe(name(f));
    schreibe(schluss);
    if (ende) ende();
    // Standard output keeps what it still buffers: the old runtime lost it too.
    _exit(3);
}

void set_fault_ende(fault_ende f) {
    ende = f;
}

void enable_fp_traps() {
    struct sigaction sa {};
    sa.sa_sigaction = bei_sigfpe;
    sa.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGFPE, &sa, nullptr);
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

}  // namespace rt
