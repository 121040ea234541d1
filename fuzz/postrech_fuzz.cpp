// postrech's evaluation on a postfix text from the fuzz input (the program
// itself reads nothing).
#include <string>

#include "arithmetik/zahlformat.h"
#include "postrech/postrech.h"
#include "pruefen/ausgabe_regeln.h"
#include "pruefen/fuzz_rahmen.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pruefen::fuzz_vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    float wert = 0.0f;
    int rueck = 0;
    auto rechne = [&] { rueck = postrech::calc_ausdruck(text.c_str(), &wert); };
    auto mit_form = [&](schritte::form form) {
        pruefen::mitschnitt m = pruefen::fuzz_durchlauf(rechne, data, size, form);
        if (!pruefen::postfix_meldungen(m.out, text, m.abgebrochen)) pruefen::befund("stdout", m);
        // Only sums and products of digits: nothing but overflow can arise.
        if (!pruefen::fehlerausgabe(m.err, m.abgebrochen, {"Overflow"}))
            pruefen::befund("stderr", m);
        if (m.abgebrochen) return m;
        if (rueck != 1) pruefen::befund("calc_ausdruck did not return 1", m);
        // The value as postrech would write it: never a NaN or an infinity.
        char geschrieben[arith::zahl_text_groesse];
        std::size_t n = arith::zahl_text(wert, geschrieben);
        if (n == 0 || !pruefen::ist_zahl_text({geschrieben, n})) pruefen::befund("value", m);
        return m;
    };
    pruefen::mitschnitt tabelle = mit_form(schritte::form::tabelle);
    pruefen::mitschnitt json = mit_form(schritte::form::json);
    pruefen::formen_vergleichen("postrech", tabelle, json);
    return 0;
}
