// Exhaustive check of arith::zahl_text: every float bit pattern, both signs.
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
#include "arithmetik/zahlformat.h"

#include "tools/alle_muster.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetik/bits.h"

namespace {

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

    void melde(std::uint32_t bits, std::string_view ist, std::string_view soll) {
        fehler.fetch_add(1);
        std::lock_guard lock(mutex);
        if (zeilen.size() >= zeilen_max) return;
        char z[160];
        std::snprintf(z, sizeof z, "  0x%08X: zahl_text \"%.*s\", expected \"%.*s\"", bits,
                      static_cast<int>(ist.size()), ist.data(), static_cast<int>(soll.size()),
                      soll.data());
        zeilen.emplace_back(z);
    }
};

// Formats one pattern and compares; an empty soll means "no text".
void vergleiche(std::uint32_t bits, std::string_view soll, bericht& b) {
    char buf[64];
    std::memset(buf, 'x', sizeof buf);
    std::size_t n = arith::zahl_text(arith::bit_cast<float>(bits), buf);
    std::string_view ist(buf, std::strlen(buf));
    if (ist == soll && n == ist.size() && n < arith::zahl_text_groesse) return;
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
        if (!zerlege(arith::bit_cast<float>(betrag), d)) {
            b.melde(betrag, "?", "(reference not exact)");
            return;
        }
        soll = referenz(d);
    }
    vergleiche(betrag, soll, b);
    vergleiche(negativ, betrag == 0 ? soll : "-" + soll, b);
}

}  // namespace

int main(int argc, char** argv) {
    alle_muster::bereich r;
    if (!alle_muster::lies_bereich(argc, argv, r)) return 2;
    bericht b;
    double sekunden = alle_muster::durchlaufe(
        r, [&b](std::uint32_t betrag) { pruefe_betrag(betrag, b); },
        [&b](double prozent) {
            std::printf("progress: %.1f%%, %llu mismatches so far\n", prozent,
                        static_cast<unsigned long long>(b.fehler.load()));
            std::fflush(stdout);
        });

    std::printf("patterns checked: %llu\n", static_cast<unsigned long long>(2 * r.anzahl));
    std::printf("mismatches: %llu\n", static_cast<unsigned long long>(b.fehler.load()));
    for (const std::string& z : b.zeilen)
        std::printf("%s\n", z.c_str());
    std::printf("time: %.1f s\n", sekunden);
    return b.fehler.load() == 0 ? 0 : 1;
}
