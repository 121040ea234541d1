#!/usr/bin/env python3
"""Prints the constant tables of runtime/trig.cpp, from integers alone.

pi comes from Machin's formula pi/4 = 4 atan(1/5) - atan(1/239), each arctangent
summed as a series of integer quotients scaled by 2^N; N carries guard bits far
beyond what the tables take, and every truncated table is checked to stay clear
of the error bound. The Taylor coefficients are exact fractions rounded by
Python's correctly rounded Fraction -> float. Run once; paste the output.
"""
from fractions import Fraction
from math import factorial, log2

NUTZBITS = 1600          # bits of pi wanted
WACHE = 64               # guard bits against the truncated series terms
N = NUTZBITS + WACHE


def arctan_kehrwert(x):
    """atan(1/x) * 2^N, each term truncated: error below the number of terms."""
    summe, potenz, k = 0, (1 << N) // x, 0
    while potenz:
        term = potenz // (2 * k + 1)
        summe += -term if k % 2 else term
        potenz //= x * x
        k += 1
    return summe, k


a5, n5 = arctan_kehrwert(5)
a239, n239 = arctan_kehrwert(239)
pi = 4 * (4 * a5 - a239)          # pi * 2^N
fehler_pi = 4 * (4 * (n5 + 1) + n239 + 1)   # units of 2^-N, generous


def abgeschnitten(wert, fehler, nach, bits):
    """floor(value * 2^bits) from value * 2^nach known to +-fehler; checks that
    the error cannot move the cut."""
    shift = nach - bits
    q, rest = divmod(wert, 1 << shift)
    assert fehler < rest < (1 << shift) - fehler, "cut too close to the error"
    return q


# 2/pi * 2^N = 2^(2N+1) / (pi * 2^N); the quotient's error stays below the
# relative error of pi times 2/pi, plus one for the division.
zwei_durch_pi = (1 << (2 * N + 1)) // pi
fehler_zdp = fehler_pi + 2
BITS_2PI = 320
g = abgeschnitten(zwei_durch_pi, fehler_zdp, N, BITS_2PI)
print("// Bits 1 .. %d after the binary point of 2/pi, 64 a limb, most significant first." % BITS_2PI)
for i in range(BITS_2PI // 64):
    limb = (g >> (BITS_2PI - 64 * (i + 1))) & ((1 << 64) - 1)
    print("    0x%016X," % limb)

# pi/2 rounded to 128 bits with its top bit at 2^0: round(pi/2 * 2^127).
q, rest = divmod(pi, 1 << (N + 1 - 127))   # pi/2 * 2^127 = pi * 2^N >> (N + 1 - 127)
half = 1 << (N - 127)
assert abs(rest - half) > fehler_pi
halb_pi = q + (1 if rest > half else 0)
assert halb_pi >> 127 == 1
print("// round(pi/2 * 2^127)")
print("    0x%016X, 0x%016X" % (halb_pi >> 64, halb_pi & ((1 << 64) - 1)))


def dd(x):
    hi = float(x)
    lo = float(x - Fraction(hi))
    return hi, lo


print("// (-1)^k / (2k+1)! and (-1)^k / (2k)! as double-doubles (hi, lo)")
for name, start in (("sinus", 1), ("kosinus", 0)):
    print(name)
    for k in range(13):
        c = Fraction((-1) ** k, factorial(2 * k + start))
        hi, lo = dd(c)
        print("    {%s, %s},  // k = %d" % (hi.hex(), lo.hex(), k))


# The closest that a float m * 2^e with m < 2^24 and |x| < 2^53 comes to a
# multiple of pi/2, in quarter turns: for each exponent the fraction of
# 2^e * 2/pi is expanded as a continued fraction; no m below the next
# convergent's denominator comes nearer to an integer than the last one.
def naechste_naeherung(e):
    skala = N - 8
    a = Fraction(zwei_durch_pi >> 8, 1) * Fraction(2) ** e / (1 << skala)
    a -= int(a)
    p0, q0, p1, q1 = 0, 1, 1, 0
    x = a
    best = None
    while True:
        t = int(x)
        p0, q0, p1, q1 = p1, q1, t * p1 + p0, t * q1 + q0
        if q1 >= 1 << 24:
            return best
        best = abs(q1 * a - p1) if q1 else best
        frac = x - t
        if frac == 0:
            return best
        x = 1 / frac


kleinste = min((naechste_naeherung(e), e) for e in range(-24, 30))
print("// closest approach: 2^%.1f quarter turns (exponent %d)" % (log2(kleinste[0]), kleinste[1]))
