/*
 * Runs a program on fuzz input with its standard error caught in a memory file, and aborts with a
 * printed finding when a check fails. fuzz_dialog runs the same input twice, with the steps as a
 * table and as JSON, checks each run's output, then has formen_vergleichen hold the two against
 * each other. fuzz_vorbereiten must come first, since it opens the descriptors that the runs
 * switch between.
 */
#include "pruefen/fuzz_rahmen.h"

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pruefen/ausgabe_regeln.h"
#include "pruefen/schritte_regeln.h"

namespace pruefen {
namespace {

int echtes_err = -1;  // a duplicate of the real standard error
int err_datei = -1;   // fd 2 during a run: a file in memory

void err_fangen() {
    // Emptying and rewinding the file keeps an earlier run's report from being read as this one's.
    if (ftruncate(err_datei, 0) != 0 || lseek(err_datei, 0, SEEK_SET) != 0) std::abort();
    dup2(err_datei, STDERR_FILENO);
}

std::string err_zurueck() {
    // The real standard error comes back first, so that a finding reported afterwards is visible.
    dup2(echtes_err, STDERR_FILENO);
    char buf[512];
    // Reads from offset 0 whatever the file position; text beyond the buffer is cut off, and a
    // failed read gives an empty string.
    ssize_t n = pread(err_datei, buf, sizeof buf, 0);
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// Bytes outside printable ASCII as \xHH, so that a finding can be read.
void zeige(const char* name, const std::string& s) {
    std::fprintf(stderr, "%s: \"", name);
    // The unsigned type keeps bytes from 0x80 up positive, so that they print as two hex digits.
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

void fuzz_vorbereiten() {
    echtes_err = dup(STDERR_FILENO);
    err_datei = memfd_create("fuzz-stderr", 0);
    if (echtes_err < 0 || err_datei < 0) std::abort();
    // Otherwise a sanitizer report during a run would end up in the memory file.
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(echtes_err)));
}

mitschnitt fuzz_durchlauf(const std::function<void()>& rumpf, const std::uint8_t* data,
                          std::size_t size, schritte::form form) {
    vorgaben v;
    v.eingabe = std::string_view(reinterpret_cast<const char*>(data), size);
    v.verfolgen = true;
    v.schritte = form;
    err_fangen();
    mitschnitt m = durchlaufen(rumpf, v);
    m.err = err_zurueck();
    // After a fault leftover blocks are expected, because the jump out of the run skips the
    // destructors.
    if (!m.abgebrochen && m.offen != 0) befund("blocks still allocated after a normal end", m);
    if (m.schritte_uebergelaufen) befund("steps beyond the buffer of the target", m);
    if (m.schritte_zerteilt) befund("a JSON line not written in one piece", m);
    return m;
}

// The order matters: the JSON rows are parsed and checked on their own before the table is
// measured against them. Since befund does not return, each check can rely on the ones before it.
void formen_vergleichen(std::string_view name, const mitschnitt& tabelle, const mitschnitt& json) {
    if (tabelle.out != json.out || tabelle.err != json.err ||
        tabelle.abgebrochen != json.abgebrochen) {
        befund("the two forms of the steps ended differently (the JSON run)", json);
    }
    std::vector<ein_schritt> json_schritte;
    std::string fehler;
    if (!json_lesen(json.schritte, json_schritte, fehler)) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        befund("steps as JSON", json);
    }
    if (!stellen_passen(json_schritte, fehler)) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        befund("a row does not stand where it reads", json);
    }
    if (!regeln_passen(regeln_von(name), json_schritte, json.abgebrochen, fehler)) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        befund("a row breaks the rules of the steps", json);
    }
    if (!tabelle_passt(tabelle.schritte, json_schritte, fehler)) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        zeige("json", json.schritte);
        befund("the table does not show the JSON rows", tabelle);
    }
}

// Never returns; callers go on as if the condition had been ruled out.
void befund(const char* grund, const mitschnitt& m) {
    std::fprintf(stderr, "FINDING: %s%s\n", grund, m.abgebrochen ? " (after a fault)" : "");
    zeige("stdout", m.out);
    zeige("stderr", m.err);
    zeige("steps", m.schritte);
    std::abort();  // libFuzzer keeps the input of a crash
}

int fuzz_dialog(std::string_view name, int (*programm)(), bool (*regel)(std::string_view, bool),
                std::initializer_list<std::string_view> namen, const std::uint8_t* data,
                std::size_t size) {
    // A fault leaves the run before the assignment, so status keeps its 0 and the check below
    // judges only runs that returned.
    int status = 0;
    auto mit_form = [&](schritte::form form) {
        mitschnitt m = fuzz_durchlauf([&] { status = programm(); }, data, size, form);
        if (status != 0) befund("status not 0", m);
        if (!regel(m.out, m.abgebrochen)) befund("stdout", m);
        if (!fehlerausgabe(m.err, m.abgebrochen, namen)) befund("stderr", m);
        return m;
    };
    mitschnitt tabelle = mit_form(schritte::form::tabelle);
    mitschnitt json = mit_form(schritte::form::json);
    formen_vergleichen(name, tabelle, json);
    return 0;
}

}  // namespace pruefen
