// Exhaustive check of rt::sinus, rt::cosinus, rt::tangens and rt::kotangens:
// every float bit pattern, both signs, against the C library's double
// functions rounded to float (1/tan in double for the cotangent).
//
// The reference is itself rounded twice, so a mismatch can be the reference's
// fault: it is accepted only where the library's double lies within one double
// step of a float rounding boundary (halfway between two floats, or the
// overflow threshold past FLT_MAX) and rt's float is the one on the other side
// of that boundary. Every mismatch is printed with that evidence; any other is
// a real error and makes the exit status 1. Arguments of magnitude 2^53 or more
// and NaNs must give a NaN; the library is not asked about them.
//
// Usage: trig_check [first last [stride]]
//   first, last: magnitudes (bit patterns without the sign bit, 0 .. 0x7FFFFFFF,
//   decimal or 0x-hex); each checked magnitude is tried with both signs.
//   Default: all of them, i.e. all 2^32 patterns.
#include "runtime/trig.h"

#include "tools/alle_muster.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <mutex>

namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;

constexpr u32 grenze = 0x5A000000;            // 2^53
constexpr u64 zeilen_max = 100000;            // mismatches printed; all are counted
constexpr double ueberlauf = 0x1.ffffffp127;  // halfway between FLT_MAX and 2^128

// The functions under test, each with its reference in double.
struct funktion {
    const char* name;
    float (*rt)(float);
    double (*referenz)(double);
};
const funktion funktionen[] = {
    {"sin", rt::sinus, [](double x) { return std::sin(x); }},
    {"cos", rt::cosinus, [](double x) { return std::cos(x); }},
    {"tan", rt::tangens, [](double x) { return std::tan(x); }},
    {"cot", rt::kotangens, [](double x) { return 1.0 / std::tan(x); }},
};

// Magnitudes only: the float above and below, 2^128 standing for the one past
// FLT_MAX.
double darueber(float f) {
    if (f == std::numeric_limits<float>::max()) return 0x1p128;
    return std::bit_cast<float>(std::bit_cast<u32>(f) + 1);
}
double darunter(float f) {
    if (f == 0) return 0;
    if (std::isinf(f)) return std::numeric_limits<float>::max();
    return std::bit_cast<float>(std::bit_cast<u32>(f) - 1);
}

// The rounding boundary nearest to the double a >= 0 and the floats on its two
// sides.
struct grenzpunkt {
    double stelle;
    float unten, oben;
};

grenzpunkt naechste_grenze(double a) {
    if (a >= ueberlauf) return {ueberlauf, std::numeric_limits<float>::max(), INFINITY};
    float f = static_cast<float>(a);
    if (static_cast<double>(f) <= a) {
        double o = darueber(f);
        float fo = o == 0x1p128 ? INFINITY : static_cast<float>(o);
        return {(static_cast<double>(f) + o) / 2, f, fo};
    }
    double u = darunter(f);
    return {(u + static_cast<double>(f)) / 2, static_cast<float>(u), f};
}

// Distance in double steps between two non-negative doubles.
u64 schritte(double a, double b) {
    u64 x = std::bit_cast<u64>(a), y = std::bit_cast<u64>(b);
    return x > y ? x - y : y - x;
}

struct bericht {
    std::mutex mutex;
    std::atomic<u64> akzeptiert{0};
    std::atomic<u64> fehler{0};
    std::atomic<u64> gedruckt{0};

    void zeile(const char* text) {
        if (gedruckt.fetch_add(1) >= zeilen_max) return;
        std::lock_guard lock(mutex);
        std::printf("%s\n", text);
        std::fflush(stdout);
    }
};

void pruefe(u32 bits, bericht& b) {
    float x = std::bit_cast<float>(bits);
    bool ausser = (bits & 0x7FFFFFFFu) >= grenze;
    for (const funktion& fn : funktionen) {
        float ist = fn.rt(x);
        char z[320];
        if (ausser) {
            if (std::isnan(ist)) continue;
            b.fehler.fetch_add(1);
            std::snprintf(z, sizeof z, "ERROR %s 0x%08X: rt 0x%08X (%.9g), expected a NaN", fn.name,
                          bits, std::bit_cast<u32>(ist), static_cast<double>(ist));
            b.zeile(z);
            continue;
        }
        double d = fn.referenz(static_cast<double>(x));
        float soll = static_cast<float>(d);
        if (std::bit_cast<u32>(ist) == std::bit_cast<u32>(soll)) continue;

        // Magnitudes: a sign mismatch is never the reference's rounding.
        bool gleiches_vorzeichen = std::signbit(ist) == std::signbit(d);
        double a = std::fabs(d);
        grenzpunkt g = naechste_grenze(a);
        u64 abstand = schritte(a, g.stelle);
        float ist_b = std::fabs(ist), soll_b = std::fabs(soll);
        bool anderes_ufer =
            (ist_b == g.unten && soll_b == g.oben) || (ist_b == g.oben && soll_b == g.unten);
        bool ok = gleiches_vorzeichen && anderes_ufer && abstand <= 1 && !std::isnan(ist);
        (ok ? b.akzeptiert : b.fehler).fetch_add(1);
        std::snprintf(z, sizeof z,
                      "%s %s 0x%08X (%.9g): rt 0x%08X (%.9g), glibc 0x%08X (%.9g), double %a, "
                      "%llu step(s) from boundary %a",
                      ok ? "accepted" : "ERROR", fn.name, bits, static_cast<double>(x),
                      std::bit_cast<u32>(ist), static_cast<double>(ist), std::bit_cast<u32>(soll),
                      static_cast<double>(soll), d, static_cast<unsigned long long>(abstand),
                      g.stelle);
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
            std::printf("progress: %.1f%%, %llu accepted, %llu errors so far\n", prozent,
                        static_cast<unsigned long long>(b.akzeptiert.load()),
                        static_cast<unsigned long long>(b.fehler.load()));
            std::fflush(stdout);
        });

    u64 gedruckt = b.gedruckt.load();
    if (gedruckt > zeilen_max)
        std::printf("(%llu more mismatches not printed)\n",
                    static_cast<unsigned long long>(gedruckt - zeilen_max));
    std::printf("patterns checked: %llu (4 functions each)\n",
                static_cast<unsigned long long>(2 * r.anzahl));
    std::printf("mismatches accepted: %llu\n",
                static_cast<unsigned long long>(b.akzeptiert.load()));
    std::printf("real errors: %llu\n", static_cast<unsigned long long>(b.fehler.load()));
    std::printf("time: %.1f s\n", sekunden);
    return b.fehler.load() == 0 ? 0 : 1;
}
