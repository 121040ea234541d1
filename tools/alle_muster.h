#pragma once
// What the exhaustive checks share: the range of float magnitudes from the
// command line, and the walk over it on both cores with a progress line once
// a minute, so that a run of an hour can be watched in its log.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace alle_muster {

constexpr std::uint32_t letzter_betrag = 0x7FFFFFFF;

struct bereich {
    std::uint32_t erster = 0;
    std::uint32_t schritt = 1;
    std::uint64_t anzahl = 0;  // magnitudes
};

inline bool lies(const char* text, std::uint64_t& v) {
    char* ende = nullptr;
    v = std::strtoull(text, &ende, 0);
    return *text != '\0' && *ende == '\0';
}

// "first last [stride]" (decimal or 0x-hex, 0 .. 0x7FFFFFFF), or nothing for
// all magnitudes. Prints the usage and returns false when it does not fit.
inline bool lies_bereich(int argc, char** argv, bereich& r) {
    std::uint64_t erster = 0, letzter = letzter_betrag, schritt = 1;
    bool ok = argc == 1 || argc == 3 || argc == 4;
    if (ok && argc >= 3) ok = lies(argv[1], erster) && lies(argv[2], letzter);
    if (ok && argc == 4) ok = lies(argv[3], schritt);
    ok = ok && erster <= letzter && letzter <= letzter_betrag && schritt != 0;
    if (!ok) {
        std::fprintf(stderr, "usage: %s [first last [stride]]  (magnitudes 0 .. 0x7FFFFFFF)\n",
                     argv[0]);
        return false;
    }
    if (schritt > letzter_betrag) schritt = letzter_betrag;
    r = {static_cast<std::uint32_t>(erster), static_cast<std::uint32_t>(schritt),
         (letzter - erster) / schritt + 1};
    return true;
}

// Calls pruefe(magnitude) for every magnitude of the range on two threads,
// and fortschritt(percent) once a minute. Returns the seconds it took.
template <class P, class F>
double durchlaufe(const bereich& r, P pruefe, F fortschritt) {
    constexpr std::uint64_t block = 1 << 16;
    std::atomic<std::uint64_t> naechster{0};
    std::atomic<std::uint64_t> fertig{0};
    auto arbeite = [&] {
        for (;;) {
            std::uint64_t von = naechster.fetch_add(block);
            if (von >= r.anzahl) return;
            std::uint64_t bis = von + block < r.anzahl ? von + block : r.anzahl;
            for (std::uint64_t i = von; i < bis; ++i)
                pruefe(static_cast<std::uint32_t>(r.erster + i * r.schritt));
            fertig.fetch_add(bis - von);
        }
    };
    auto start = std::chrono::steady_clock::now();
    std::thread t1(arbeite);
    std::thread t2(arbeite);
    auto gemeldet = start;
    while (fertig.load() < r.anzahl) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        auto jetzt = std::chrono::steady_clock::now();
        if (jetzt - gemeldet >= std::chrono::minutes(1)) {
            gemeldet = jetzt;
            fortschritt(100.0 * static_cast<double>(fertig.load()) / static_cast<double>(r.anzahl));
        }
    }
    t1.join();
    t2.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace alle_muster
