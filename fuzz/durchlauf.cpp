#include "durchlauf.h"

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pruefen/allokator.h"
#include "pruefen/ausgabe_regeln.h"
#include "pruefen/schritte_regeln.h"
#include "runtime/console_input.h"
#include "runtime/fp_fault.h"
#include "runtime/output.h"

namespace durchlauf {
namespace {

std::jmp_buf zurueck;
int echtes_err = -1;  // a duplicate of the real standard error
int err_datei = -1;   // fd 2 during a run: a file in memory

// The end of a run after a fault, in place of the end with status 3. The
// report has been written already.
void fault_ende() {
    std::longjmp(zurueck, 1);
}

// The steps of a run. A fixed buffer: a block allocated during the run would
// be freed under it after a fault. No run of up to 200 bytes comes near it.
struct {
    char text[1 << 22];
    std::size_t n = 0;
    bool uebergelaufen = false;
    bool zerteilt = false;  // a JSON line that did not come in one piece
    rt::schritte::form form = rt::schritte::form::tabelle;
} schritte;

void schritte_fangen(std::string_view text) {
    if (schritte.form == rt::schritte::form::json && text.find('\n') != text.size() - 1) {
        schritte.zerteilt = true;
    }
    if (text.size() > sizeof schritte.text - schritte.n) {
        schritte.uebergelaufen = true;
        return;
    }
    std::memcpy(schritte.text + schritte.n, text.data(), text.size());
    schritte.n += text.size();
}

void err_fangen() {
    if (ftruncate(err_datei, 0) != 0 || lseek(err_datei, 0, SEEK_SET) != 0) std::abort();
    dup2(err_datei, STDERR_FILENO);
}

std::string err_zurueck() {
    dup2(echtes_err, STDERR_FILENO);
    char buf[512];
    ssize_t n = pread(err_datei, buf, sizeof buf, 0);
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// Bytes outside printable ASCII as \xHH, so that a finding can be read.
void zeige(const char* name, const std::string& s) {
    std::fprintf(stderr, "%s: \"", name);
    for (unsigned char c : s) {
        if (c == '\n') {
            std::fputs("\\n", stderr);
        } else if (c >= 0x20 && c < 0x7F && c != '\\') {
            std::fputc(c, stderr);
        } else {
            std::fprintf(stderr, "\\x%02X", c);
        }
    }
    std::fputs("\"\n", stderr);
}

}  // namespace

void vorbereiten() {
    echtes_err = dup(STDERR_FILENO);
    err_datei = memfd_create("fuzz-stderr", 0);
    if (echtes_err < 0 || err_datei < 0) std::abort();
    // Otherwise a sanitizer report during a run would end up in the memory file.
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(echtes_err)));
}

ergebnis starte(void (*rumpf)(void*), void* arg, const std::uint8_t* data, std::size_t size,
                rt::schritte::form form) {
    // fmemopen only reads in mode "r"; the cast is for its signature. A null
    // buffer would make it allocate one of its own.
    static std::uint8_t nichts = 0;
    FILE* ein = fmemopen(const_cast<std::uint8_t*>(data ? data : &nichts), size, "r");
    char* puffer = nullptr;
    std::size_t laenge = 0;
    FILE* aus = open_memstream(&puffer, &laenge);
    if (ein == nullptr || aus == nullptr) std::abort();
    rt::set_input(ein);
    rt::set_output(aus);
    rt::set_fault_ende(fault_ende);
    schritte.n = 0;
    schritte.uebergelaufen = false;
    schritte.zerteilt = false;
    schritte.form = form;
    rt::schritte::einschalten(form);
    rt::schritte::set_senke(schritte_fangen);
    err_fangen();

    volatile bool fault = false;
    pruefen::verfolgung_beginnen();
    if (setjmp(zurueck) == 0) {
        rumpf(arg);
        rt::schritte::ende();
    } else {
        fault = true;
    }
    std::size_t offen = pruefen::verfolgung_beenden();

    ergebnis e;
    e.err = err_zurueck();
    rt::set_fault_ende(nullptr);
    rt::schritte::set_senke(nullptr);
    rt::schritte::an = false;
    rt::set_input(nullptr);
    rt::set_output(nullptr);
    std::fclose(ein);
    std::fclose(aus);
    e.out.assign(puffer, laenge);
    std::free(puffer);
    e.fault = fault;
    e.schritte.assign(schritte.text, schritte.n);
    if (!fault && offen != 0) befund("blocks still allocated after a normal end", e);
    if (schritte.uebergelaufen) befund("steps beyond the buffer of the target", e);
    if (schritte.zerteilt) befund("a JSON line not written in one piece", e);
    return e;
}

void schritte_pruefen(const ergebnis& tabelle, const ergebnis& json) {
    if (tabelle.out != json.out || tabelle.err != json.err || tabelle.fault != json.fault) {
        befund("the two forms of the steps ended differently (the JSON run)", json);
    }
    std::vector<pruefen::schritt> zeilen;
    std::string fehler;
    if (!pruefen::json_lesen(json.schritte, zeilen, fehler)) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        befund("steps as JSON", json);
    }
    if (!pruefen::tabelle_passt(tabelle.schritte, zeilen, fehler)) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        zeige("json", json.schritte);
        befund("the table does not show the JSON rows", tabelle);
    }
}

void befund(const char* grund, const ergebnis& e) {
    std::fprintf(stderr, "FINDING: %s%s\n", grund, e.fault ? " (after a fault)" : "");
    zeige("stdout", e.out);
    zeige("stderr", e.err);
    zeige("steps", e.schritte);
    std::abort();  // libFuzzer keeps the input of a crash
}

int dialog(int (*programm)(), bool (*regel)(std::string_view, bool),
           std::initializer_list<std::string_view> namen, const std::uint8_t* data,
           std::size_t size) {
    struct lauf {
        int (*programm)();
        int status;
    } l{programm, 0};
    auto rumpf = [](void* arg) {
        auto* p = static_cast<lauf*>(arg);
        p->status = p->programm();
    };
    auto mit_form = [&](rt::schritte::form form) {
        ergebnis e = starte(rumpf, &l, data, size, form);
        if (l.status != 0) befund("status not 0", e);
        if (!regel(e.out, e.fault)) befund("stdout", e);
        if (!pruefen::fehlerausgabe(e.err, e.fault, namen)) befund("stderr", e);
        return e;
    };
    ergebnis tabelle = mit_form(rt::schritte::form::tabelle);
    ergebnis json = mit_form(rt::schritte::form::json);
    schritte_pruefen(tabelle, json);
    return 0;
}

}  // namespace durchlauf
