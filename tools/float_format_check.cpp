// Exhaustive check of rt::format_float: every float bit pattern, both signs.
//
// The reference text comes from the C library's exact decimal expansion of the
// value ("%.120e" of the double, which holds every float exactly; no float has
// more than 112 significant decimal digits) with the rounding and layout rules
// applied to that digit string. It shares no code with the formatter, which
// works on the binary value.
//
// Usage: float_format_check [first last [stride]]
//   first, last: magnitudes (bit patterns without the sign bit, 0 .. 0x7FFFFFFF,
//   decimal or 0x-hex); each checked magnitude is formatted with both signs.
//   Default: all of them, i.e. all 2^32 patterns.
#include "runtime/float_format.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr std::uint32_t letzter_betrag = 0x7FFFFFFF;
constexpr std::uint32_t unendlich = 0x7F800000;  // first magnitude without a text
constexpr int stellen = 121;                     // significant digits printed
constexpr int exakte_stellen = 112;              // most that a float's value has
constexpr int zeilen_max = 10;                   // mismatches printed

// The exact decimal value of a positive finite float: d0.d1d2... * 10^exp10.
struct dezimal {
    char ziffern[stellen];
    int exp10;
};

// False if the library's expansion was not exact (digits past the 112th).
bool zerlege(float x, dezimal& d) {
    char buf[stellen + 16];
    std::snprintf(buf, sizeof buf, "%.*e", stellen - 1, static_cast<double>(x));
    d.ziffern[0] = buf[0];
    std::memcpy(d.ziffern + 1, buf + 2, stellen - 1);
    d.exp10 = std::atoi(buf + stellen + 2);  // after "d." + 120 digits + "e"
    for (int i = exakte_stellen; i < stellen; ++i) {
        if (d.ziffern[i] != '0') return false;
    }
    return true;
}

// The first n digits as an integer, plus one when the next digit is 5 or more:
// adding half a unit and cutting off the rest.
std::uint64_t halb_auf(const dezimal& d, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + static_cast<std::uint64_t>(d.ziffern[i] - '0');
    return d.ziffern[n] >= '5' ? v + 1 : v;
}

void haenge_an(std::string& s, std::uint64_t v, int mindestens) {
    char tmp[24];
    int n = 0;
    while (v != 0 || n < mindestens) {
        tmp[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    while (n > 0)
        s += tmp[--n];
}

// ".dddddd" of six decimals, trailing zeros and then a bare "." dropped.
void haenge_dezimalen_an(std::string& s, std::uint64_t sechs) {
    if (sechs == 0) return;
    std::string t;
    haenge_an(t, sechs, 6);
    while (t.back() == '0')
        t.pop_back();
    s += '.';
    s += t;
}

bool unter_2_hoch_24(const dezimal& d) {
    if (d.exp10 != 7) return d.exp10 < 7;
    return std::memcmp(d.ziffern, "16777216", 8) < 0;
}

std::string referenz(const dezimal& d) {
    std::string s;
    if (d.exp10 >= -4 && unter_2_hoch_24(d)) {
        // Fixed: the value times 10^6 has exp10 + 7 integral digits.
        std::uint64_t r = halb_auf(d, d.exp10 + 7);
        haenge_an(s, r / 1000000, 1);
        haenge_dezimalen_an(s, r % 1000000);
        return s;
    }
    std::uint64_t m = halb_auf(d, 7);
    int e = d.exp10;
    if (m == 10000000) {
        m = 1000000;
        ++e;
    }
    haenge_an(s, m / 1000000, 1);
    haenge_dezimalen_an(s, m % 1000000);
    s += 'e';
    s += e < 0 ? '-' : '+';
    haenge_an(s, static_cast<std::uint64_t>(e < 0 ? -e : e), 2);
    return s;
}

struct bericht {
    std::mutex mutex;
    std::vector<std::string> zeilen;
    std::atomic<std::uint64_t> fehler{0};
    std::atomic<std::uint64_t> geprueft{0};

    void melde(std::uint32_t bits, std::string_view ist, std::string_view soll) {
        fehler.fetch_add(1);
        std::lock_guard lock(mutex);
        if (zeilen.size() >= zeilen_max) return;
        char z[160];
        std::snprintf(z, sizeof z, "  0x%08X: format_float \"%.*s\", expected \"%.*s\"", bits,
                      static_cast<int>(ist.size()), ist.data(), static_cast<int>(soll.size()),
                      soll.data());
        zeilen.emplace_back(z);
    }
};

// Formats one pattern and compares; an empty soll means "no text".
void vergleiche(std::uint32_t bits, std::string_view soll, bericht& b) {
    char buf[64];
    std::memset(buf, 'x', sizeof buf);
    std::size_t n = rt::format_float(std::bit_cast<float>(bits), buf);
    std::string_view ist(buf, std::strlen(buf));
    if (ist == soll && n == ist.size() && n < rt::float_text_size) return;
    std::string text(ist);
    if (n != ist.size()) text += " (length " + std::to_string(n) + ")";
    b.melde(bits, text, soll);
}

void pruefe_betrag(std::uint32_t betrag, bericht& b) {
    std::uint32_t negativ = betrag | 0x80000000u;
    if (betrag >= unendlich) {
        vergleiche(betrag, "", b);
        vergleiche(negativ, "", b);
        return;
    }
    std::string soll = "0";
    if (betrag != 0) {
        dezimal d;
        if (!zerlege(std::bit_cast<float>(betrag), d)) {
            b.melde(betrag, "?", "(reference not exact)");
            return;
        }
        soll = referenz(d);
    }
    vergleiche(betrag, soll, b);
    vergleiche(negativ, betrag == 0 ? soll : "-" + soll, b);
}

struct bereich {
    std::uint32_t erster;
    std::uint32_t schritt;
    std::uint64_t anzahl;  // magnitudes
};

void arbeite(const bereich& r, std::atomic<std::uint64_t>& naechster, bericht& b) {
    constexpr std::uint64_t block = 1 << 16;
    for (;;) {
        std::uint64_t von = naechster.fetch_add(block);
        if (von >= r.anzahl) return;
        std::uint64_t bis = von + block < r.anzahl ? von + block : r.anzahl;
        for (std::uint64_t i = von; i < bis; ++i) {
            pruefe_betrag(static_cast<std::uint32_t>(r.erster + i * r.schritt), b);
        }
        b.geprueft.fetch_add(2 * (bis - von));
    }
}

bool lies(const char* text, std::uint64_t& v) {
    char* ende = nullptr;
    v = std::strtoull(text, &ende, 0);
    return *text != '\0' && *ende == '\0';
}

bool lies_bereich(int argc, char** argv, bereich& r) {
    std::uint64_t erster = 0, letzter = letzter_betrag, schritt = 1;
    if (argc != 1 && argc != 3 && argc != 4) return false;
    if (argc >= 3 && (!lies(argv[1], erster) || !lies(argv[2], letzter))) return false;
    if (argc == 4 && !lies(argv[3], schritt)) return false;
    if (erster > letzter || letzter > letzter_betrag || schritt == 0) return false;
    if (schritt > letzter_betrag) schritt = letzter_betrag;
    r = {static_cast<std::uint32_t>(erster), static_cast<std::uint32_t>(schritt),
         (letzter - erster) / schritt + 1};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bereich r;
    if (!lies_bereich(argc, argv, r)) {
        std::fprintf(stderr, "usage: %s [first last [stride]]  (magnitudes 0 .. 0x7FFFFFFF)\n",
                     argv[0]);
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    bericht b;
    std::atomic<std::uint64_t> naechster{0};
    std::thread t1(arbeite, std::cref(r), std::ref(naechster), std::ref(b));
    std::thread t2(arbeite, std::cref(r), std::ref(naechster), std::ref(b));

    // Progress once a minute, so that a long run can be watched in its log.
    auto gemeldet = start;
    while (b.geprueft.load() < 2 * r.anzahl) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        auto jetzt = std::chrono::steady_clock::now();
        if (jetzt - gemeldet >= std::chrono::minutes(1)) {
            gemeldet = jetzt;
            std::printf("progress: %.1f%%, %llu mismatches so far\n",
                        100.0 * static_cast<double>(b.geprueft.load()) / (2.0 * r.anzahl),
                        static_cast<unsigned long long>(b.fehler.load()));
            std::fflush(stdout);
        }
    }
    t1.join();
    t2.join();
    double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("patterns checked: %llu\n", static_cast<unsigned long long>(b.geprueft.load()));
    std::printf("mismatches: %llu\n", static_cast<unsigned long long>(b.fehler.load()));
    for (const std::string& z : b.zeilen)
        std::printf("%s\n", z.c_str());
    std::printf("time: %.1f s\n", sekunden);
    return b.fehler.load() == 0 ? 0 : 1;
}
