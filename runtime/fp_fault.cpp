#include "runtime/fp_fault.h"

#include <string_view>

#include "runtime/aufruf.h"
#include "runtime/output.h"
#include "runtime/plattform.h"

namespace rt {
namespace {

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

}  // namespace

void fp_fault(fp_fehler f) {
    zeige_ausgabe();
    // The steps up to the fault come before the report, which stays the last word.
    vor_dem_ende();
    put_fehler("Floating point error: ");
    put_fehler(name(f));
    put_fehler(".\nAbnormal program termination\n");
    if (ende) ende();
    // Ending at once drops what a pipe or file has not been handed yet: a
    // reader never gets a result label without its value, only the dialogue
    // up to the input line, the report and status 3.
    plattform::beende_sofort(3);
}

void set_fault_ende(fault_ende f) {
    ende = f;
}

}  // namespace rt
