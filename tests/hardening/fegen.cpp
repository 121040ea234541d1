#include "fegen.h"

#include <gtest/gtest.h>

#include <string>

#include "pruefen/durchlauf.h"

namespace fegen {
namespace {

constexpr std::string_view speicher = "Speicher reicht nicht.\n";

std::size_t anzahl(std::string_view s, std::string_view teil) {
    std::size_t n = 0;
    for (std::size_t p = s.find(teil); p != std::string_view::npos; p = s.find(teil, p + 1))
        ++n;
    return n;
}

}  // namespace

long fege(const std::function<void()>& rumpf, std::string_view eingabe, const regel& r) {
    SCOPED_TRACE(testing::Message() << "input \"" << eingabe << "\"");
    pruefen::vorgaben v;
    v.eingabe = eingabe;
    // A floating-point fault ends the run, not the test binary (status 3 and
    // no word on which run it was), and fails the sweep.
    pruefen::mitschnitt basis = pruefen::durchlaufen(rumpf, v);
    EXPECT_EQ(anzahl(basis.out, speicher), 0u) << basis.out;
    EXPECT_FALSE(basis.abgebrochen) << basis.out;
    EXPECT_TRUE(r(basis.out)) << basis.out;
    for (long k = 1; k <= basis.allokationen; ++k) {
        v.scheitern = k;
        pruefen::mitschnitt m = pruefen::durchlaufen(rumpf, v);
        std::string& out = m.out;
        std::size_t pos = out.find(speicher);
        bool einmal = anzahl(out, speicher) == 1;
        if (einmal) out.erase(pos, speicher.size());
        // A defect usually shows for many k alike: the first report is enough.
        if (m.abgebrochen || !einmal || !r(out)) {
            ADD_FAILURE() << "with allocation " << k << " of " << basis.allokationen << " failing"
                          << (m.abgebrochen ? " a floating-point fault struck;" : "")
                          << " the output" << (einmal ? " (memory message removed)" : "")
                          << " is:\n"
                          << out;
            break;
        }
    }
    return basis.allokationen;
}

}  // namespace fegen
