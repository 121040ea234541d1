// postrech's evaluation on a postfix text from the fuzz input (the program
// itself reads nothing).
#include <string>

#include "arithmetik/float_format.h"
#include "durchlauf.h"
#include "postrech/postrech.h"
#include "pruefen/ausgabe_regeln.h"

namespace {

struct auswertung {
    std::string text;
    float wert = 0.0f;
    int rueck = 0;
};

void rechne(void* p) {
    auto* a = static_cast<auswertung*>(p);
    a->rueck = calc_ausdruck(a->text.c_str(), &a->wert);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    durchlauf::vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auswertung a;
    a.text.assign(reinterpret_cast<const char*>(data), size);
    auto mit_form = [&](rt::schritte::form form) {
        durchlauf::ergebnis e = durchlauf::starte(rechne, &a, data, size, form);
        if (!pruefen::postfix_meldungen(e.out, a.text, e.fault)) durchlauf::befund("stdout", e);
        // Only sums and products of digits: nothing but overflow can arise.
        if (!pruefen::fehlerausgabe(e.err, e.fault, {"Overflow"})) durchlauf::befund("stderr", e);
        if (e.fault) return e;
        if (a.rueck != 1) durchlauf::befund("calc_ausdruck did not return 1", e);
        // The value as postrech would write it: never a NaN or an infinity.
        char text[arith::float_text_size];
        std::size_t n = arith::format_float(a.wert, text);
        if (n == 0 || !pruefen::float_text({text, n})) durchlauf::befund("value", e);
        return e;
    };
    durchlauf::ergebnis tabelle = mit_form(rt::schritte::form::tabelle);
    durchlauf::ergebnis json = mit_form(rt::schritte::form::json);
    durchlauf::schritte_pruefen(tabelle, json);
    return 0;
}
