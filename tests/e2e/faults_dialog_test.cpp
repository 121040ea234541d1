// The fault report: exact text on standard error, exit status 3, and standard
// output without what it still buffered when the fault struck.
#include <gtest/gtest.h>

#include "lauf.h"

TEST(FaultReport, EachFaultEndsWithItsReport) {
    struct zeile {
        std::string_view art;
        std::string_view name;
    };
    constexpr zeile faelle[] = {
        {"overflow", "Overflow"},
        {"divide", "Divide by 0"},
        {"nan", "Domain"},
        {"vergleich", "Domain"},
    };
    for (const zeile& f : faelle) {
        std::string err = testlauf::fault(f.name);
        testlauf::pruefe({"fehlerprobe", f.art, "sichtbar\n", err, 3});
    }
}

TEST(FaultReport, NoFaultMeansNormalEnd) {
    testlauf::pruefe({"fehlerprobe", "keiner\n", "sichtbar\nverloren\n1\n", "", 0});
}
