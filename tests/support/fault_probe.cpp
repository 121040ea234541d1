// A test program that reports one floating-point fault, named on its input
// line, after writing one flushed and one unflushed line.
#include <cmath>
#include <limits>
#include <string_view>

#include "runtime/aufruf.h"
#include "runtime/console_input.h"
#include "runtime/fp_fault.h"
#include "runtime/output.h"

namespace {

int probe() {
    rt::put("sichtbar\n");
    char zeile[rt::zeile_groesse];
    rt::lies_zeile(zeile);  // flushes what stands before it
    rt::put("verloren\n");
    std::string_view art = zeile;
    if (art == "overflow") rt::im_bereich(std::numeric_limits<float>::infinity());
    if (art == "divide") rt::fp_fault(rt::fp_fehler::divide_by_zero);
    if (art == "nan") rt::put_float(std::nanf(""));
    if (art == "vergleich") rt::nan_pruefen(std::nanf(""));
    rt::put_float(1.0f);
    rt::put("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return rt::starte({"fault_probe", {}, probe}, argc, argv);
}
