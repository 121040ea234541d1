#include "runtime/gleitkomma.h"

#include <string_view>

#include "runtime/aufruf.h"
#include "runtime/ausgabe.h"
#include "runtime/plattform.h"
#include "runtime/status.h"

namespace rt {
namespace {

constexpr std::string_view name(gk_fehler f) {
    switch (f) {
        case gk_fehler::domain:
            return "Domain";
        case gk_fehler::denormal:
            return "Denormal";
        case gk_fehler::divide_by_zero:
            return "Divide by 0";
        case gk_fehler::overflow:
            return "Overflow";
        case gk_fehler::stack_fault:
            return "Stack fault";
    }
    return "Domain";
}

abbruch_haken ende = nullptr;
fehler_melder melder = nullptr;

}  // namespace

void gk_abbruch(gk_fehler f) {
    zeige_ausgabe();
    if (melder) melder(f, name(f));
    // The steps up to the fault come before the report, which stays the last word.
    vor_dem_ende();
    schreibe_fehler("Floating point error: ");
    schreibe_fehler(name(f));
    schreibe_fehler(".\nAbnormal program termination\n");
    if (ende) ende();
    // Ending at once drops what a pipe or file has not been handed yet: a
    // reader never gets a result label without its value, only the dialogue
    // up to the input line, the report and status 3.
    plattform::beende_sofort(status::gleitkomma);
}

void setze_abbruch_haken(abbruch_haken f) {
    ende = f;
}

void setze_fehler_melder(fehler_melder f) {
    melder = f;
}

}  // namespace rt
