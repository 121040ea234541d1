#include "arithmetik/trig.h"

#include <bit>
#include <cstddef>
#include <limits>

#include "arithmetik/bits.h"
#include "arithmetik/breit.h"
#include "arithmetik/summe.h"

// The argument is a float m * 2^e, so its reduction by pi/2 can be exact: the
// integer m times a window of the bits of 2/pi gives the quadrant and the
// reduced argument with far more good bits than a double holds. Sine and cosine
// of the reduced argument come from Taylor series in double-double arithmetic,
// whose high part is the value rounded to the nearest double: what the double
// functions give, and then that double is rounded to float. Only the basic
// operations on doubles are used, never fused and never a library function,
// so every platform computes the same bits.

namespace arith {
namespace {

// Magnitudes as bit patterns.
constexpr u32 viertel_pi = 0x3F490FDB;  // the float nearest pi/4, just above it
constexpr u32 grenze = 0x5A000000;      // 2^53; every NaN lies above it too

// ---- double-double arithmetic (dd and its exact sums: summe.h) ----

// Veltkamp's split into two halves of at most 26 bits, whose products are exact.
dd teile(double a) {
    double t = 134217729.0 * a;  // 2^27 + 1
    double hi = t - (t - a);
    return {hi, a - hi};
}

// a * b exactly (Dekker), without a fused multiply-add.
dd produkt(double a, double b) {
    double p = a * b;
    dd x = teile(a), y = teile(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

dd plus(dd a, dd b) {
    dd s = summe(a.hi, b.hi);
    dd t = summe(a.lo, b.lo);
    s = schnelle_summe(s.hi, s.lo + t.hi);
    return schnelle_summe(s.hi, s.lo + t.lo);
}

dd minus(dd a) {
    return {-a.hi, -a.lo};
}

dd mal(dd a, dd b) {
    dd p = produkt(a.hi, b.hi);
    return schnelle_summe(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// Three quotient digits: each corrects the remainder that the one before left.
dd durch(dd a, dd b) {
    double q1 = a.hi / b.hi;
    dd rest = plus(a, minus(mal(b, {q1, 0})));
    double q2 = rest.hi / b.hi;
    rest = plus(rest, minus(mal(b, {q2, 0})));
    double q3 = rest.hi / b.hi;
    return plus(schnelle_summe(q1, q2), {q3, 0});
}

// ---- reduction by pi/2 ----

// Bits 1 .. 320 after the binary point of 2/pi, most significant first, after
// a zero limb for the 64 places before it. From tools/trig_konstanten.py:
// Machin's formula summed in integers to 1600 bits.
constexpr u64 zwei_durch_pi[] = {
    0,
    0xA2F9836E4E441529,
    0xFC2757D1F534DDC0,
    0xDB6295993C439041,
    0xFE5163ABDEBBC561,
    0xB7246E3A424DD2E0,
};

// round(pi/2 * 2^127), from the same script.
constexpr u128 halb_pi = {0xC90FDAA22168C234, 0xC4C6628B80DC1CD1};

// The 64 bits of 2/pi from the one of weight 2^-k on, for -63 <= k <= 256.
u64 bits_ab(int k) {
    int s = k + 63;
    int i = s / 64, b = s % 64;
    u64 v = zwei_durch_pi[i] << b;
    if (b != 0) v |= zwei_durch_pi[i + 1] >> (64 - b);
    return v;
}

// 2^k for a normal double's exponent; multiplying by it is exact.
double zweihoch(int k) {
    return bit_cast<double>(static_cast<u64>(1023 + k) << 52);
}

struct lage {
    int quadrant;  // the argument is quadrant * pi/2 + r, modulo 2 pi
    dd r;          // |r| <= pi/4
};

// x = m * 2^e with 2^23 <= m < 2^24 and pi/4 < x < 2^53, so -24 <= e <= 29.
lage reduziere(u64 m, int e) {
    // x * 2/pi in quarter turns. The bits of 2/pi before weight 2^(1-e) add
    // whole multiples of four quarter turns and are left out; the 192 bits
    // from there on leave out less than m * 2^-190 < 2^-166.
    int k = e - 1;
    u64 w2 = bits_ab(k), w1 = bits_ab(k + 64), w0 = bits_ab(k + 128);
    // m * window modulo 2^192, its binary point above bit 190.
    u128 t0 = mal128(m, w0);
    u128 t1 = plus128(mal128(m, w1), t0.hoch);
    u64 p0 = t0.tief, p1 = t1.tief;
    u64 p2 = m * w2 + t1.hoch;

    // The nearest quarter turn: add one half (bit 189), the quadrant is above
    // bit 190, and the fraction less that half is in [-1/2, 1/2).
    p2 += u64{1} << 61;
    int quadrant = static_cast<int>(p2 >> 62);
    p2 = (p2 & ((u64{1} << 62) - 1)) - (u64{1} << 61);
    bool negativ = (p2 >> 63) != 0;
    if (negativ) {  // the magnitude: two's complement of all 192 bits
        p0 = ~p0 + 1;
        p1 = ~p1 + (p0 == 0 ? 1 : 0);
        p2 = ~p2 + (p0 == 0 && p1 == 0 ? 1 : 0);
    }

    // No float below 2^53 comes nearer than 2^-29.5 quarter turns to a multiple
    // of pi/2 (tools/trig_konstanten.py finds it from continued fractions), so
    // the fraction's leading bit lies above bit 160, in p2 (so 2 <= z < 64).
    int z = std::countl_zero(p2);
    u128 f = links128(u128{p2, p1}, z);
    f.tief |= p0 >> (64 - z);
    // f * 2^(-126 - z) quarter turns; r = f * pi/2, h = r * 2^(125 + z).
    u128 h = hoch_mal128(f, halb_pi);
    double hi = static_cast<double>(h.hoch >> 11);
    double lo = static_cast<double>(rechts128(h, 22).tief & ((u64{1} << 53) - 1));
    dd r = schnelle_summe(hi * zweihoch(-50 - z), lo * zweihoch(-103 - z));
    return {quadrant, negativ ? minus(r) : r};
}

// ---- the series ----

// (-1)^k / (2k+1)! and (-1)^k / (2k)!, from tools/trig_konstanten.py. The
// first terms carry double-double coefficients; for |r| <= pi/4 the later ones
// stay below 2^-25 of the sum, so summing them in double keeps their error
// under 2^-75 of it. The first term left out is below 2^-80.
constexpr dd sinus_kopf[] = {
    {0x1.0000000000000p+0, 0},
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
};
constexpr double sinus_rest[] = {
    -0x1.ae64567f544e4p-26, 0x1.6124613a86d09p-33, -0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49,
    -0x1.2f49b46814157p-57, 0x1.71b8ef6dcf572p-66, -0x1.761b41316381ap-75,
};
constexpr dd kosinus_kopf[] = {
    {0x1.0000000000000p+0, 0},
    {-0x1.0000000000000p-1, 0},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
};
constexpr double kosinus_rest[] = {
    -0x1.27e4fb7789f5cp-22, 0x1.1eed8eff8d898p-29, -0x1.93974a8c07c9dp-37, 0x1.ae7f3e733b81fp-45,
    -0x1.6827863b97d97p-53, 0x1.e542ba4020225p-62, -0x1.0ce396db7f853p-70, 0x1.f2cf01972f578p-80,
};

// The series in z = r^2 by Horner's rule, the tail in double first.
template <std::size_t K, std::size_t R>
dd reihe(const dd (&kopf)[K], const double (&rest)[R], dd z) {
    double t = rest[R - 1];
    for (std::size_t i = R - 1; i-- > 0;)
        t = rest[i] + z.hi * t;
    dd p{t, 0};
    for (std::size_t i = K; i-- > 0;)
        p = plus(kopf[i], mal(z, p));
    return p;
}

dd sin_r(dd r) {
    return mal(r, reihe(sinus_kopf, sinus_rest, mal(r, r)));
}

dd cos_r(dd r) {
    return reihe(kosinus_kopf, kosinus_rest, mal(r, r));
}

// ---- rounding to float ----

// Halfway between FLT_MAX and 2^128: from here on a value rounds to infinity.
constexpr double ueberlauf = 0x1.ffffffp127;
constexpr float unendlich = std::numeric_limits<float>::infinity();

// The float nearest the double d, ties to even. No conversion that would
// overflow is done, so no exception flag is raised.
float zu_float(double d) {
    double a = d < 0 ? -d : d;
    float f = a >= ueberlauf ? unendlich : static_cast<float>(a);
    return d < 0 ? -f : f;
}

// Every series and quotient here ends in a sum whose exact error is its low
// part, so the high part is the value rounded to the nearest double, ties to
// even.
double als_double(dd v) {
    return v.hi;
}

// ---- the functions ----

u32 betrag_von(float x) {
    return bit_cast<u32>(x) & 0x7FFFFFFFu;
}

bool negativ(float x) {
    return (bit_cast<u32>(x) >> 31) != 0;
}

lage lege(u32 betrag) {
    if (betrag < viertel_pi) return {0, {static_cast<double>(bit_cast<float>(betrag)), 0}};
    u64 m = (betrag & 0x7FFFFFu) | 0x800000u;
    return reduziere(m, static_cast<int>(betrag >> 23) - 150);
}

constexpr float leer = std::numeric_limits<float>::quiet_NaN();

// The tangent of the reduced argument as the nearest double.
double tangente(const lage& l) {
    dd s = sin_r(l.r), c = cos_r(l.r);
    return (l.quadrant & 1) ? -als_double(durch(c, s)) : als_double(durch(s, c));
}

}  // namespace

float sinus(float x) {
    u32 betrag = betrag_von(x);
    if (betrag >= grenze) return leer;
    lage l = lege(betrag);
    float f = zu_float(als_double((l.quadrant & 1) ? cos_r(l.r) : sin_r(l.r)));
    if (l.quadrant & 2) f = -f;
    return negativ(x) ? -f : f;
}

float cosinus(float x) {
    u32 betrag = betrag_von(x);
    if (betrag >= grenze) return leer;
    lage l = lege(betrag);
    float f = zu_float(als_double((l.quadrant & 1) ? sin_r(l.r) : cos_r(l.r)));
    // cos(r), -sin(r), -cos(r), sin(r)
    return ((l.quadrant + 1) & 2) ? -f : f;
}

float tangens(float x) {
    u32 betrag = betrag_von(x);
    if (betrag >= grenze) return leer;
    float f = zu_float(tangente(lege(betrag)));
    return negativ(x) ? -f : f;
}

// The quotient of 1 and the double tangent, rounded to double as a division
// of doubles does, and then to float.
float kotangens(float x) {
    u32 betrag = betrag_von(x);
    if (betrag >= grenze) return leer;
    if (betrag == 0) return negativ(x) ? -unendlich : unendlich;
    float f = zu_float(1.0 / tangente(lege(betrag)));
    return negativ(x) ? -f : f;
}

}  // namespace arith
