#include "sweep.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <string>

#include "pruefen/allokator.h"
#include "runtime/console_input.h"
#include "runtime/fp_fault.h"
#include "tests/support/fangen.h"
#include "tests/support/zwischendatei.h"

namespace sweep {
namespace {

constexpr std::string_view speicher = "Speicher reicht nicht.\n";

struct lauf {
    std::string out;
    long allokationen;
    bool fault;
};

// A floating-point fault would end the test binary with status 3 and no word
// on which run it was: it ends the run instead and fails the sweep.
std::jmp_buf zurueck;
void fault_ende() {
    std::longjmp(zurueck, 1);
}

// One run of the driver; the k-th allocation fails (0: none).
lauf fuehre_aus(const std::function<void()>& rumpf, std::string_view eingabe, long k) {
    zwischendatei ein(eingabe);
    rt::set_input(ein.get());
    ausgabe_fangen aus;
    rt::set_fault_ende(fault_ende);
    volatile bool fault = false;
    pruefen::scheitere_bei(k);
    if (setjmp(zurueck) == 0) {
        rumpf();
    } else {
        fault = true;
    }
    long n = pruefen::allokationen();
    pruefen::scheitere_bei(0);
    rt::set_fault_ende(nullptr);
    rt::set_input(nullptr);
    return {aus.text(), n, fault};
}

std::size_t anzahl(std::string_view s, std::string_view teil) {
    std::size_t n = 0;
    for (std::size_t p = s.find(teil); p != std::string_view::npos; p = s.find(teil, p + 1))
        ++n;
    return n;
}

}  // namespace

long fege(const std::function<void()>& rumpf, std::string_view eingabe, const regel& r) {
    SCOPED_TRACE(testing::Message() << "input \"" << eingabe << "\"");
    lauf basis = fuehre_aus(rumpf, eingabe, 0);
    EXPECT_EQ(anzahl(basis.out, speicher), 0u) << basis.out;
    EXPECT_FALSE(basis.fault) << basis.out;
    EXPECT_TRUE(r(basis.out)) << basis.out;
    for (long k = 1; k <= basis.allokationen; ++k) {
        lauf l = fuehre_aus(rumpf, eingabe, k);
        std::string& out = l.out;
        std::size_t pos = out.find(speicher);
        bool einmal = anzahl(out, speicher) == 1;
        if (einmal) out.erase(pos, speicher.size());
        // A defect usually shows for many k alike: the first report is enough.
        if (l.fault || !einmal || !r(out)) {
            ADD_FAILURE() << "with allocation " << k << " of " << basis.allokationen << " failing"
                          << (l.fault ? " a floating-point fault struck;" : "") << " the output"
                          << (einmal ? " (memory message removed)" : "") << " is:\n"
                          << out;
            break;
        }
    }
    return basis.allokationen;
}

}  // namespace sweep
