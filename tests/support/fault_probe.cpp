// A test program that raises one floating-point fault, named on its input
// line, after writing one flushed and one unflushed line.
#include <cmath>
#include <string_view>

#include "runtime/console_input.h"
#include "runtime/fp_fault.h"
#include "runtime/output.h"

namespace {
volatile float gross = 3e38f;
volatile float null = 0.0f;
}  // namespace

int main() {
    rt::enable_fp_traps();
    rt::put("sichtbar\n");
    char zeile[rt::zeile_groesse];
    rt::lies_zeile(zeile);  // flushes what stands before it
    rt::put("verloren\n");
    std::string_view art = zeile;
    float x = 1.0f;
    if (art == "overflow") x = gross * 10.0f;
    if (art == "divide") x = 1.0f / null;
    if (art == "invalid") x = null / null;
    if (art == "nan") rt::put_float(std::nanf(""));
    if (art == "vergleich") rt::nan_pruefen(std::nanf(""));
    rt::put_float(x);
    rt::put("\n");
    return 0;
}
