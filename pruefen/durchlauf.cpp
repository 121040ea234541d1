#include "pruefen/durchlauf.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pruefen/allokator.h"
#include "pruefen/stroeme.h"
#include "runtime/ausgabe.h"
#include "runtime/eingabe.h"
#include "runtime/gleitkomma.h"

namespace pruefen {
namespace {

std::jmp_buf zurueck;

// The end of a run after a fault, in place of the end with status 3. The
// report has been written already.
void abbruch_haken() {
    std::longjmp(zurueck, 1);
}

// The steps of a run. A fixed buffer: a block allocated during the run would
// be freed under it after a fault. No line of console input comes near it.
struct {
    char text[1 << 22];
    std::size_t n = 0;
    bool uebergelaufen = false;
    bool zerteilt = false;
    schritte::form form = schritte::form::tabelle;
} schritte_puffer;

void schritte_fangen(std::string_view text) {
    if (schritte_puffer.form == schritte::form::json && text.find('\n') != text.size() - 1) {
        schritte_puffer.zerteilt = true;
    }
    if (text.size() > sizeof schritte_puffer.text - schritte_puffer.n) {
        schritte_puffer.uebergelaufen = true;
        return;
    }
    std::memcpy(schritte_puffer.text + schritte_puffer.n, text.data(), text.size());
    schritte_puffer.n += text.size();
}

void schritte_einschalten(schritte::form form) {
    schritte_puffer.n = 0;
    schritte_puffer.uebergelaufen = false;
    schritte_puffer.zerteilt = false;
    schritte_puffer.form = form;
    schritte::einschalten(form);
    schritte::setze_senke(schritte_fangen);
}

void schritte_ausschalten(mitschnitt& m) {
    schritte::setze_senke(nullptr);
    schritte::ausschalten();
    m.schritte.assign(schritte_puffer.text, schritte_puffer.n);
    m.schritte_uebergelaufen = schritte_puffer.uebergelaufen;
    m.schritte_zerteilt = schritte_puffer.zerteilt;
}

// Calls rumpf; true when a floating-point fault ended it.
bool endet_mit_abbruch(const std::function<void()>& rumpf, bool schritte_an) {
    if (setjmp(zurueck) != 0) return true;
    rumpf();
    if (schritte_an) schritte::ende();
    return false;
}

}  // namespace

mitschnitt durchlaufen(const std::function<void()>& rumpf, const vorgaben& v) {
    // The streams come before the recording and go after it: the blocks it
    // frees are the run's own.
    stroeme s(v.eingabe);
    std::FILE* ein_vorher = rt::setze_eingabe(s.ein());
    std::FILE* aus_vorher = rt::setze_ausgabe(s.aus());
    rt::setze_abbruch_haken(abbruch_haken);
    if (v.schritte) schritte_einschalten(*v.schritte);
    if (v.verfolgen) verfolgung_beginnen();
    scheitere_bei(v.scheitern);

    bool abgebrochen = endet_mit_abbruch(rumpf, v.schritte.has_value());

    mitschnitt m;
    m.abgebrochen = abgebrochen;
    m.allokationen = allokationen();
    scheitere_bei(0);
    if (v.verfolgen) m.offen = verfolgung_beenden();
    rt::setze_abbruch_haken(nullptr);
    if (v.schritte) schritte_ausschalten(m);
    rt::setze_eingabe(ein_vorher);
    rt::setze_ausgabe(aus_vorher);
    m.out = s.ausgabe();
    return m;
}

}  // namespace pruefen
