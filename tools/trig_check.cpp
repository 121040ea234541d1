// Exhaustive check of arith::sinus, arith::cosinus, arith::tangens and
// arith::kotangens: every float bit pattern, both signs, against the C
// library's double functions, the result rounded to float (1/tan in double
// for the cotangent). That is the definition the programs follow, so every
// difference is printed and makes the exit status 1. glibc's double functions
// are not proven correctly rounded; where a difference shows one of them
// missing the nearest double, it has to be settled with an exact value, by
// hand (the line gives the library's double for that). Arguments of magnitude
// 2^53 or more and NaNs must give a NaN; the library is not asked about them.
//
// Usage: trig_check [first last [stride]]
//   first, last: magnitudes (bit patterns without the sign bit, 0 .. 0x7FFFFFFF,
//   decimal or 0x-hex); each checked magnitude is tried with both signs.
//   Default: all of them, i.e. all 2^32 patterns.
#include "arithmetik/trig.h"

#include "tools/alle_muster.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "arithmetik/bits.h"

namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

constexpr u32 grenze = 0x5A000000;  // 2^53
constexpr u64 zeilen_max = 100000;  // differences printed; all are counted

// The functions under test, each with its reference in double.
struct funktion {
    const char* name;
    float (*arith)(float);
    double (*referenz)(double);
};
const funktion funktionen[] = {
    {"sin", arith::sinus, [](double x) { return std::sin(x); }},
    {"cos", arith::cosinus, [](double x) { return std::cos(x); }},
    {"tan", arith::tangens, [](double x) { return std::tan(x); }},
    {"cot", arith::kotangens, [](double x) { return 1.0 / std::tan(x); }},
};

struct bericht {
    std::mutex mutex;
    std::atomic<u64> fehler{0};

    void zeile(const char* text) {
        if (fehler.fetch_add(1) >= zeilen_max) return;
        std::lock_guard lock(mutex);
        std::printf("%s\n", text);
        std::fflush(stdout);
    }
};

void pruefe(u32 bits, bericht& b) {
    float x = arith::bit_cast<float>(bits);
    bool ausser = (bits & 0x7FFFFFFFu) >= grenze;
    for (const funktion& fn : funktionen) {
        float ist = fn.arith(x);
        char z[320];
        if (ausser) {
            if (std::isnan(ist)) continue;
            std::snprintf(z, sizeof z, "ERROR %s 0x%08X: 0x%08X (%.9g), expected a NaN", fn.name,
                          bits, arith::bit_cast<u32>(ist), static_cast<double>(ist));
            b.zeile(z);
            continue;
        }
        double d = fn.referenz(static_cast<double>(x));
        float soll = static_cast<float>(d);
        if (arith::bit_cast<u32>(ist) == arith::bit_cast<u32>(soll)) continue;
        std::snprintf(
            z, sizeof z,
            "ERROR %s 0x%08X (%.9g): 0x%08X (%.9g), glibc 0x%08X (%.9g) from the double %a",
            fn.name, bits, static_cast<double>(x), arith::bit_cast<u32>(ist),
            static_cast<double>(ist), arith::bit_cast<u32>(soll), static_cast<double>(soll), d);
        b.zeile(z);
    }
}

}  // namespace

int main(int argc, char** argv) {
    alle_muster::bereich r;
    if (!alle_muster::lies_bereich(argc, argv, r)) return 2;
    bericht b;
    double sekunden = alle_muster::durchlaufe(
        r,
        [&b](u32 betrag) {
            pruefe(betrag, b);
            pruefe(betrag | 0x80000000u, b);
        },
        [&b](double prozent) {
            std::lock_guard lock(b.mutex);
            std::printf("progress: %.1f%%, %llu differences so far\n", prozent,
                        static_cast<unsigned long long>(b.fehler.load()));
            std::fflush(stdout);
        });

    u64 fehler = b.fehler.load();
    if (fehler > zeilen_max)
        std::printf("(%llu more differences not printed)\n",
                    static_cast<unsigned long long>(fehler - zeilen_max));
    std::printf("patterns checked: %llu (4 functions each)\n",
                static_cast<unsigned long long>(2 * r.anzahl));
    std::printf("differences: %llu\n", static_cast<unsigned long long>(fehler));
    std::printf("time: %.1f s\n", sekunden);
    return fehler == 0 ? 0 : 1;
}
