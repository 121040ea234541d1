// A test program that reports one floating-point fault, named on its input
// line, after writing one flushed and one unflushed line.
#include <cmath>
#include <limits>
#include <string_view>

#include "runtime/aufruf.h"
#include "runtime/ausgabe.h"
#include "runtime/eingabe.h"
#include "runtime/gleitkomma.h"

namespace {

int probe() {
    rt::schreibe("sichtbar\n");
    char zeile[rt::puffer_groesse];
    rt::lies_zeile(zeile);  // flushes what stands before it
    rt::schreibe("verloren\n");
    std::string_view art = zeile;
    if (art == "overflow") rt::im_bereich(std::numeric_limits<float>::infinity());
    if (art == "divide") rt::gk_abbruch(rt::gk_fehler::divide_by_zero);
    if (art == "nan") rt::schreibe_zahl(std::nanf(""));
    if (art == "vergleich") rt::nan_pruefen(std::nanf(""));
    rt::schreibe_zahl(1.0f);
    rt::schreibe("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return rt::starte({"fehlerprobe", {}, probe}, argc, argv);
}
