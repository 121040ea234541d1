#include "arithmetik/zahlformat.h"

#include <bit>
#include <cstdint>

#include "arithmetik/bits.h"
#include "arithmetik/breit.h"

// The value of a float is m * 2^e with integers m < 2^24 and -149 <= e <= 104,
// so every decision below is made on integers and is exact: the notation,
// the decimal exponent and the rounding half up of the sixth decimal.

namespace arith {
namespace {

constexpr u64 zehn_hoch(int n) {
    u64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The value times million, rounded half up, holds the text's digits: its
// last nachkommastellen are the decimals.
constexpr u64 million = zehn_hoch(nachkommastellen);
static_assert(million == 1000000, "the digits below are cut for six decimals");

struct zerlegt {
    u64 m;  // significand, implicit bit included
    int e;  // binary exponent of its last bit
};

zerlegt zerlege(std::uint32_t bits) {
    std::uint32_t bexp = (bits >> 23) & 0xFF;
    std::uint32_t frac = bits & 0x7FFFFF;
    if (bexp == 0) return {frac, -149};
    return {frac | 0x800000u, static_cast<int>(bexp) - 150};
}

// A 192-bit unsigned integer, three limbs, least significant first: room for
// m * 5^51, the largest product that the smallest values need.
struct u192 {
    u64 w[3];
};

constexpr u192 mal(u128 p, u64 m) {
    u128 lo = mal128(p.tief, m);
    u128 hi = plus128(mal128(p.hoch, m), lo.hoch);
    return {{lo.tief, hi.tief, hi.hoch}};
}

void plus_bit(u192& x, int b) {
    u64 add = u64{1} << (b % 64);
    for (int i = b / 64; i < 3 && add; ++i) {
        x.w[i] += add;
        add = x.w[i] < add ? 1 : 0;
    }
}

// The low 64 bits of x >> s.
u64 geschoben(const u192& x, int s) {
    int i = s / 64, r = s % 64;
    if (i >= 3) return 0;
    u64 v = x.w[i] >> r;
    if (r != 0 && i + 1 < 3) v |= x.w[i + 1] << (64 - r);
    return v;
}

// 5^n for n <= 55, below 2^128.
constexpr u128 fuenf_hoch(int n) {
    u128 p{0, 1};
    while (n-- > 0) {
        u192 b = mal(p, 5);
        p = {b.w[1], b.w[0]};
    }
    return p;
}

// floor(m * 2^-k * 10^j), or rounded half up: j >= 0, k > j.
u64 skaliert(u64 m, int k, int j, bool runden) {
    u192 n = mal(fuenf_hoch(j), m);  // m * 10^j = m * 5^j * 2^j
    int s = k - j;
    if (runden) plus_bit(n, s - 1);
    return geschoben(n, s);
}

char* ziffern(char* out, u64 v) {
    char tmp[20];
    int n = 0;
    do {
        tmp[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n > 0)
        *out++ = tmp[--n];
    return out;
}

// ".dddddd" with trailing zeros removed; nothing when the decimals are 0.
char* dezimalen(char* out, u64 frac) {
    if (frac == 0) return out;
    *out++ = '.';
    for (u64 stelle = million / 10; frac != 0; stelle /= 10) {
        *out++ = static_cast<char>('0' + frac / stelle);
        frac %= stelle;
    }
    return out;
}

bool unter_zehntausendstel(zerlegt z) {
    if (z.e >= 0) return false;
    int k = -z.e;
    // m * 10^4 < 2^38, so any larger k puts the value below 0.0001.
    if (k > 40) return true;
    return z.m * 10000 < (u64{1} << k);
}

char* fest(char* out, zerlegt z) {
    u64 r;  // the value times 10^6, rounded half up
    if (z.e >= 0) {
        r = (z.m << z.e) * million;
    } else {
        int k = -z.e;
        r = (z.m * million * 2 + (u64{1} << k)) >> (k + 1);
    }
    out = ziffern(out, r / million);
    return dezimalen(out, r % million);
}

// m' * 10^E with 10^6 <= m' < 10^7, rounded half up.
struct wissenschaftlich {
    u64 r;
    int exp10;
};

// m * 2^e for 0 <= e <= 104 (m < 2^24): every float from 2^24 up.
u128 ganz(u64 m, int e) {
    if (e >= 64) return {m << (e - 64), 0};
    if (e == 0) return {0, m};
    return links128(u128{0, m}, e);
}

wissenschaftlich gross(zerlegt z) {
    // Digits are cut from the right until seven remain. Rounding half up
    // needs only the first digit cut: the rest lies below one unit of it,
    // so the cut part reaches one half exactly when that digit is 5 or more.
    u128 n = ganz(z.m, z.e);
    int exp10 = 6;
    u32 letzte = 0;
    while (n.hoch != 0 || n.tief >= 10 * million) {
        letzte = teile128(n, 10);
        ++exp10;
    }
    return {n.tief + (letzte >= 5 ? 1u : 0u), exp10};
}

wissenschaftlich klein(zerlegt z) {
    int k = -z.e;
    int b = std::bit_width(z.m) - 1 - k;  // floor(log2 of the value)
    int exp10 = (b * 78913) >> 18;        // floor(b * log10(2)): E or E - 1
    for (;;) {
        u64 t = skaliert(z.m, k, 6 - exp10, false);
        if (t >= 10 * million) {
            ++exp10;
        } else if (t < million) {
            --exp10;
        } else {
            return {skaliert(z.m, k, 6 - exp10, true), exp10};
        }
    }
}

char* exponentiell(char* out, wissenschaftlich w) {
    if (w.r >= 10 * million) {  // 9.9999995 and above round to 10
        w.r /= 10;
        ++w.exp10;
    }
    *out++ = static_cast<char>('0' + w.r / million);
    out = dezimalen(out, w.r % million);
    *out++ = 'e';
    *out++ = w.exp10 < 0 ? '-' : '+';
    int betrag = w.exp10 < 0 ? -w.exp10 : w.exp10;
    if (betrag < 10) *out++ = '0';
    return ziffern(out, static_cast<u64>(betrag));
}

}  // namespace

std::size_t zahl_text(float v, char* buf) {
    std::uint32_t bits = bit_cast<std::uint32_t>(v);
    std::uint32_t betrag = bits & 0x7FFFFFFFu;
    char* out = buf;
    if (betrag >= 0x7F800000u) {  // infinity or NaN
        *buf = '\0';
        return 0;
    }
    if (betrag == 0) {
        *out++ = '0';
    } else {
        if (bits != betrag) *out++ = '-';
        zerlegt z = zerlege(betrag);
        if (betrag >= 0x4B800000u) {  // 2^24 and above
            out = exponentiell(out, gross(z));
        } else if (unter_zehntausendstel(z)) {
            out = exponentiell(out, klein(z));
        } else {
            out = fest(out, z);
        }
    }
    *out = '\0';
    return static_cast<std::size_t>(out - buf);
}

}  // namespace arith
