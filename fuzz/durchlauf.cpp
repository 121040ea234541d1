#include "durchlauf.h"

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include "ausgabe_regeln.h"
#include "runtime/console_input.h"
#include "runtime/fp_fault.h"
#include "runtime/output.h"
#include "verfolgung.h"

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

ergebnis starte(void (*rumpf)(void*), void* arg, const std::uint8_t* data, std::size_t size) {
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
    err_fangen();

    volatile bool fault = false;
    verfolgung::beginnen();
    if (setjmp(zurueck) == 0) {
        rumpf(arg);
    } else {
        fault = true;
    }
    std::size_t offen = verfolgung::beenden();

    ergebnis e;
    e.err = err_zurueck();
    rt::set_fault_ende(nullptr);
    rt::set_input(nullptr);
    rt::set_output(nullptr);
    std::fclose(ein);
    std::fclose(aus);
    e.out.assign(puffer, laenge);
    std::free(puffer);
    e.fault = fault;
    if (!fault && offen != 0) befund("blocks still allocated after a normal end", e);
    return e;
}

void befund(const char* grund, const ergebnis& e) {
    std::fprintf(stderr, "FINDING: %s%s\n", grund, e.fault ? " (after a fault)" : "");
    zeige("stdout", e.out);
    zeige("stderr", e.err);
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
    ergebnis e = starte(rumpf, &l, data, size);
    if (l.status != 0) befund("status not 0", e);
    if (!regel(e.out, e.fault)) befund("stdout", e);
    if (!regeln::fehlerausgabe(e.err, e.fault, namen)) befund("stderr", e);
    return 0;
}

}  // namespace durchlauf
