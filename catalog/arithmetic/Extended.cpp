// SPDX-License-Identifier: MIT
// Arithmetic of the software extended type, and its exact decimal reading and writing.
// Each operation works on integer significands wide enough to round once; decimal
// conversion uses multi-word integers (BigUnsigned.h) so every text and every value,
// denormals and the largest exponents included, converts exactly.
#include "Extended.h"

#include <cstring>
#include <string>

#include "BigUnsigned.h"

namespace mervalo {

using wide::U128;

namespace {

// A finite nonzero value as m x 2^e with m's top bit set.
struct Unpacked {
    std::uint64_t m;
    int e;
};

Unpacked Unpack(Extended x) {
    const int biased = x.BiasedExponent();
    std::uint64_t m = x.Significand();
    int e = (biased == 0 ? 1 : biased) - Extended::kBias - 63;
    const int shift = wide::CountLeadingZeros(m);
    return {m << shift, e - shift};
}

// One NaN operand comes back quiet; of a signalling and a quiet one, the quiet one; of
// two of the same kind, the larger significand, then the positive one (x87 rules).
Extended PropagateNaN(Extended a, Extended b) {
    const bool aNaN = a.IsNaN(), bNaN = b.IsNaN();
    const auto quiet = [](Extended x) {
        return Extended::FromBits(x.SignExponent(), x.Significand() | Extended::kQuietBit);
    };
    if (aNaN && !bNaN) return quiet(a);
    if (bNaN && !aNaN) return quiet(b);
    const bool aQuiet = (a.Significand() & Extended::kQuietBit) != 0;
    const bool bQuiet = (b.Significand() & Extended::kQuietBit) != 0;
    if (aQuiet != bQuiet) return aQuiet ? a : b;
    const std::uint64_t ma = a.Significand() | Extended::kQuietBit;
    const std::uint64_t mb = b.Significand() | Extended::kQuietBit;
    if (ma != mb) return quiet(ma > mb ? a : b);
    return quiet(a.SignExponent() < b.SignExponent() ? a : b);
}

Extended AddMagnitudes(Extended a, Extended b, bool negateB) {
    if (a.IsUnsupported() || b.IsUnsupported()) return Extended::DefaultNaN();
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
    const bool sa = a.Negative(), sb = b.Negative() != negateB;
    if (a.IsInf() || b.IsInf()) {
        if (a.IsInf() && b.IsInf() && sa != sb) return Extended::DefaultNaN();
        return Extended::Infinity(a.IsInf() ? sa : sb);
    }
    if (a.IsZero() && b.IsZero()) return Extended::Zero(sa && sb);
    if (b.IsZero()) {
        const Unpacked u = Unpack(a);
        return Extended::RoundPack(sa, u.e, {0, u.m}, false);
    }
    if (a.IsZero()) {
        const Unpacked u = Unpack(b);
        return Extended::RoundPack(sb, u.e, {0, u.m}, false);
    }
    Unpacked x = Unpack(a), y = Unpack(b);
    bool sx = sa, sy = sb;
    if (x.e < y.e || (x.e == y.e && x.m < y.m)) {
        std::swap(x, y);
        std::swap(sx, sy);
    }
    // Both as 128-bit with one spare bit on top for the carry of an addition.
    const int d = x.e - y.e;
    const U128 big{x.m >> 1, x.m << 63};
    const U128 small = wide::ShiftRightJam({y.m, 0}, d + 1);
    const int e = x.e - 64 + 1;
    U128 r;
    if (sx == sy) {
        r.lo = big.lo + small.lo;
        r.hi = big.hi + small.hi + (r.lo < big.lo ? 1 : 0);
    } else {
        r.lo = big.lo - small.lo;
        r.hi = big.hi - small.hi - (big.lo < small.lo ? 1 : 0);
        if (r.hi == 0 && r.lo == 0) return Extended::Zero(false);
    }
    return Extended::RoundPack(sx, e, r, false);
}

}  // namespace

Extended ScaleByPowerOfTwo(Extended x, int e) {
    if (x.IsUnsupported()) return Extended::DefaultNaN();
    if (x.IsNaN()) return Extended::FromBits(x.SignExponent(), x.Significand() | Extended::kQuietBit);
    if (x.IsInf() || x.IsZero()) return x;
    // Past +-70000 every finite value has left the range either way.
    const int step = e > 70000 ? 70000 : e < -70000 ? -70000 : e;
    const int biased = x.BiasedExponent();
    return Extended::RoundPack(x.Negative(), (biased == 0 ? 1 : biased) - Extended::kBias - 63 + step,
                               {0, x.Significand()}, false);
}

Extended operator+(Extended a, Extended b) { return AddMagnitudes(a, b, false); }
Extended operator-(Extended a, Extended b) { return AddMagnitudes(a, b, true); }

Extended operator*(Extended a, Extended b) {
    if (a.IsUnsupported() || b.IsUnsupported()) return Extended::DefaultNaN();
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInf() || b.IsInf()) {
        if (a.IsZero() || b.IsZero()) return Extended::DefaultNaN();
        return Extended::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) return Extended::Zero(negative);
    const Unpacked x = Unpack(a), y = Unpack(b);
    return Extended::RoundPack(negative, x.e + y.e, wide::Multiply(x.m, y.m), false);
}

Extended operator/(Extended a, Extended b) {
    if (a.IsUnsupported() || b.IsUnsupported()) return Extended::DefaultNaN();
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInf()) return b.IsInf() ? Extended::DefaultNaN() : Extended::Infinity(negative);
    if (b.IsInf()) return Extended::Zero(negative);
    if (b.IsZero()) return a.IsZero() ? Extended::DefaultNaN() : Extended::Infinity(negative);
    if (a.IsZero()) return Extended::Zero(negative);
    const Unpacked x = Unpack(a), y = Unpack(b);
    // Two words of quotient below a possible leading 1, then the remainder as sticky.
    std::uint64_t r = x.m;
    const bool top = r >= y.m;
    if (top) r -= y.m;
    const std::uint64_t q1 = wide::Divide(r, 0, y.m, &r);
    const std::uint64_t q2 = wide::Divide(r, 0, y.m, &r);
    bool sticky = r != 0;
    int e = x.e - y.e - 128;
    U128 q{q1, q2};
    if (top) {
        sticky = sticky || (q2 & 1);
        q = {Extended::kIntegerBit | (q1 >> 1), (q1 << 63) | (q2 >> 1)};
        ++e;
    }
    return Extended::RoundPack(negative, e, q, sticky);
}

int Extended::Order(Extended a, Extended b) {
    if (a.IsNaN() || b.IsNaN()) return 2;
    if (a.IsZero() && b.IsZero()) return 0;
    const auto key = [](Extended x) {
        // Pseudo-denormals sit with the smallest normals, where their value is.
        const int e = x.BiasedExponent();
        return U128{static_cast<std::uint64_t>(e == 0 ? 1 : e), x.Significand()};
    };
    const auto less = [](U128 p, U128 q) { return p.hi < q.hi || (p.hi == q.hi && p.lo < q.lo); };
    U128 ka = key(a), kb = key(b);
    if (a.IsZero()) ka = {0, 0};
    if (b.IsZero()) kb = {0, 0};
    const bool na = a.Negative() && !a.IsZero(), nb = b.Negative() && !b.IsZero();
    if (na != nb) return na ? -1 : 1;
    if (!less(ka, kb) && !less(kb, ka)) return 0;
    const bool magLess = less(ka, kb);
    return (magLess != na) ? -1 : 1;
}

Extended Extended::FromUint64(std::uint64_t v) {
    if (v == 0) return Zero();
    return RoundPack(false, 0, {0, v}, false);
}

Extended Extended::FromInt64(std::int64_t v) {
    if (v == 0) return Zero();
    const bool negative = v < 0;
    const std::uint64_t mag = negative ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
    return RoundPack(negative, 0, {0, mag}, false);
}

Extended Extended::FromDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int exp = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t frac = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint16_t sign = negative ? kSignBit : 0;
    if (exp == 0x7FF) {
        if (frac == 0) return Infinity(negative);
        return FromBits(static_cast<std::uint16_t>(sign | kMaxExponent), kIntegerBit | kQuietBit | (frac << 11));
    }
    if (exp == 0) {
        if (frac == 0) return Zero(negative);
        return RoundPack(negative, -1074, {0, frac}, false);
    }
    return FromBits(static_cast<std::uint16_t>(sign | (exp - 1023 + kBias)), kIntegerBit | (frac << 11));
}

double Extended::ToDouble() const {
    std::uint64_t bits = 0;
    const std::uint64_t sign = Negative() ? std::uint64_t{1} << 63 : 0;
    if (IsUnsupported()) {
        bits = 0xFFF8000000000000u;
    } else if (IsNaN()) {
        bits = sign | (std::uint64_t{0x7FF} << 52) | (std::uint64_t{1} << 51) |
               ((m_ >> 11) & ((std::uint64_t{1} << 52) - 1));
    } else if (IsInf()) {
        bits = sign | (std::uint64_t{0x7FF} << 52);
    } else if (IsZero()) {
        bits = sign;
    } else {
        const Unpacked u = Unpack(*this);
        int biased = u.e + 63 + 1023;
        int shift = 11;
        if (biased <= 0) {
            shift += 1 - biased;
            biased = 0;
        }
        std::uint64_t mant = 0;
        if (shift <= 64) {
            mant = shift == 64 ? 0 : u.m >> shift;
            const std::uint64_t half = std::uint64_t{1} << (shift - 1);
            const std::uint64_t rest = shift == 64 ? u.m : u.m & ((std::uint64_t{1} << shift) - 1);
            if (rest > half || (rest == half && (mant & 1))) ++mant;
        }
        if (biased == 0) {
            bits = sign | mant;  // a carry into bit 52 is the smallest normal
        } else {
            if (mant == (std::uint64_t{1} << 53)) {
                mant >>= 1;
                ++biased;
            }
            if (biased >= 0x7FF)
                bits = sign | (std::uint64_t{0x7FF} << 52);
            else
                bits = sign | (static_cast<std::uint64_t>(biased) << 52) | (mant & ((std::uint64_t{1} << 52) - 1));
        }
    }
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::int64_t Extended::ToInt64() const {
    constexpr std::int64_t kIndefinite = static_cast<std::int64_t>(std::uint64_t{1} << 63);
    if (!IsFinite()) return kIndefinite;
    if (IsZero()) return 0;
    const Unpacked u = Unpack(*this);
    if (u.e >= 0) return kIndefinite;  // |value| >= 2^63
    const std::uint64_t mag = u.e <= -64 ? 0 : u.m >> -u.e;
    if (mag >> 63) return kIndefinite;
    return Negative() ? -static_cast<std::int64_t>(mag) : static_cast<std::int64_t>(mag);
}

// ---------------------------------------------------------------------------------
// Decimal conversion.

namespace {

// Room for the longest decimal read exactly (kMaxDigits digits over 5^16952) and for
// the exact digits of any value: about 40000 bits.
using Big = wide::BigUnsigned<640>;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Significant digits beyond these cannot change the rounding: every value halfway
// between two Extended values has fewer (about 11,500 for the smallest denormals).
// Dropped nonzero digits leave a trailing 1 so the text is not mistaken for a tie.
constexpr std::size_t kMaxDigits = 12000;

Extended PowerOfTen(int k) {  // 10^k for 0 <= k <= 27, exact: 5^k fits 64 bits
    std::uint64_t p5 = 1;
    for (int i = 0; i < k; ++i) p5 *= 5;
    const Extended f = Extended::FromUint64(p5);
    return Extended::FromBits(static_cast<std::uint16_t>(f.SignExponent() + k), f.Significand());
}

const Extended* PowersOfTen() {
    static const auto table = [] {
        struct T {
            Extended p[28];
        } t;
        for (int k = 0; k < 28; ++k) t.p[k] = PowerOfTen(k);
        return t;
    }();
    return table.p;
}

// digits x 10^power, digits nonempty with a nonzero first digit.
Extended FromDecimal(bool negative, const std::string& digits, long long power) {
    const long long n = static_cast<long long>(digits.size());
    if (n + power - 1 > 4932) return Extended::Infinity(negative);
    if (n + power < -4951) return Extended::Zero(negative);
    if (n <= 19 && power >= -27 && power <= 27) {
        // Both operands exact, so the one operation rounds correctly.
        std::uint64_t m = 0;
        for (char c : digits) m = m * 10 + static_cast<std::uint64_t>(c - '0');
        const Extended x = Extended::FromUint64(m);
        const Extended r = power >= 0 ? x * PowersOfTen()[power] : x / PowersOfTen()[-power];
        return negative ? -r : r;
    }
    std::size_t i = 0;
    const std::size_t head = digits.size() % 18;
    std::uint64_t chunk = 0;
    for (; i < head; ++i) chunk = chunk * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    Big num = Big::Of(chunk);
    while (i < digits.size()) {
        chunk = 0;
        for (int k = 0; k < 18; ++k, ++i) chunk = chunk * 10 + static_cast<std::uint64_t>(digits[i] - '0');
        num.MulAdd(1000000000000000000u, chunk);
    }
    const int p = static_cast<int>(power);
    if (p >= 0) {
        // A whole number: its leading 66 bits and whether anything is set below them.
        num.MulPow5(p);
        const int length = num.BitLength();
        const int below = length > 66 ? length - 66 : 0;
        const std::uint64_t qlo = num.BitsFrom(below);
        const std::uint64_t qhi = num.BitsFrom(below + 64);
        return Extended::RoundPack(negative, p + below, {qhi, qlo}, num.AnyBitBelow(below));
    }
    Big den = Big::Of(1);
    den.MulPow5(-p);
    // value = num / den x 2^p. Scale so den <= num < 2 den, then 65 more quotient bits.
    int s = den.BitLength() - num.BitLength();
    if (s >= 0)
        num.ShiftLeft(s);
    else
        den.ShiftLeft(-s);
    if (Compare(num, den) < 0) {
        num.ShiftLeft(1);
        ++s;
    }
    num.Subtract(den);
    std::uint64_t qhi = 0, qlo = 1;
    for (int bit = 0; bit < 65; ++bit) {
        qhi = (qhi << 1) | (qlo >> 63);
        qlo <<= 1;
        num.ShiftLeft(1);
        if (Compare(num, den) >= 0) {
            num.Subtract(den);
            qlo |= 1;
        }
    }
    return Extended::RoundPack(negative, p - s - 65, {qhi, qlo}, !num.IsZero());
}

}  // namespace

ExtendedFromCharsResult FromChars(const char* first, const char* last, Extended& value) {
    const char* p = first;
    bool negative = false;
    if (p != last && *p == '-') {
        negative = true;
        ++p;
    }
    std::string digits;
    long long power = 0;  // value = digits x 10^power
    bool any = false, dropped = false;
    const auto take = [&](char c, bool fraction) {
        any = true;
        if (fraction) --power;
        if (digits.empty() && c == '0') return;
        if (digits.size() < kMaxDigits) {
            digits += c;
        } else {
            ++power;
            dropped = dropped || c != '0';
        }
    };
    for (; p != last && IsDigit(*p); ++p) take(*p, false);
    if (p != last && *p == '.') {
        const char* q = p + 1;
        bool fracDigits = false;
        for (; q != last && IsDigit(*q); ++q) {
            take(*q, true);
            fracDigits = true;
        }
        if (any || fracDigits) p = q;
    }
    if (!any) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool expNegative = false;
        if (q != last && (*q == '+' || *q == '-')) expNegative = *q++ == '-';
        if (q != last && IsDigit(*q)) {
            long long e = 0;
            for (; q != last && IsDigit(*q); ++q)
                if (e < 1000000000) e = e * 10 + (*q - '0');  // far past any range
            power += expNegative ? -e : e;
            p = q;
        }
    }
    if (digits.empty()) {
        value = Extended::Zero(negative);
        return {p, std::errc()};
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++power;
    }
    if (dropped) {
        digits += '1';
        --power;
    }
    value = FromDecimal(negative, digits, power);
    const bool outOfRange = value.IsZero() || value.IsInf();
    return {p, outOfRange ? std::errc::result_out_of_range : std::errc()};
}

// ---------------------------------------------------------------------------------
// Writing.

namespace {

// The exact decimal of a finite nonzero |value| as 0.d1d2... x 10^point: at least
// `wanted` digits when it has that many (fewer only when the expansion ends), and
// whether any nonzero digit follows those kept.
struct ExactDigits {
    std::string digits;
    int point = 0;
    bool tail = false;
};

ExactDigits Expand(Extended x, std::size_t wanted) {
    const Unpacked u = Unpack(x);
    ExactDigits out;
    // Integer part.
    Big whole;
    Big frac;
    int fracBits = 0;  // frac / 2^fracBits
    int dropped = 0;  // decimal places divided off a large integer part
    bool droppedNonzero = false;
    if (u.e >= 0) {
        whole = Big::Of(u.m);
        whole.ShiftLeft(u.e);
        // Only the leading digits are wanted: divide the rest off in one go rather than
        // converting thousands of digits.
        const int digits = static_cast<int>((64 + u.e) * 0.30103);
        if (digits > static_cast<int>(wanted) + 40) {
            dropped = digits - static_cast<int>(wanted) - 20;
            Big den = Big::Of(1);
            den.MulPow5(dropped);
            den.ShiftLeft(dropped);
            const Big quotient = Quotient(whole, den);
            droppedNonzero = !whole.IsZero();
            whole = quotient;
        }
    } else {
        fracBits = -u.e;
        whole = Big::Of(fracBits >= 64 ? 0 : u.m >> fracBits);
        frac = Big::Of(fracBits >= 64 ? u.m : u.m & ((std::uint64_t{1} << fracBits) - 1));
    }
    std::string intDigits;
    while (!whole.IsZero()) {
        std::uint64_t chunk = whole.DivideByWord(1000000000u);
        for (int k = 0; k < 9; ++k) {
            intDigits += static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    while (!intDigits.empty() && intDigits.back() == '0') intDigits.pop_back();
    out.digits.assign(intDigits.rbegin(), intDigits.rend());
    out.point = static_cast<int>(out.digits.size()) + dropped;
    out.tail = droppedNonzero;
    // Fraction part, nine digits at a time: frac x 10^9 / 2^fracBits.
    while (!frac.IsZero() && out.digits.size() < wanted + 1) {
        frac.MulAdd(1000000000u, 0);
        // chunk = frac >> fracBits; frac &= 2^fracBits - 1
        std::uint64_t chunk = frac.BitsFrom(fracBits);
        frac.KeepBelow(fracBits);
        char buf[9];
        for (int k = 8; k >= 0; --k) {
            buf[k] = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
        for (char c : buf) {
            if (out.digits.empty() && c == '0') {
                --out.point;
                continue;
            }
            out.digits += c;
        }
    }
    if (out.digits.size() > wanted) {
        for (std::size_t k = wanted; k < out.digits.size(); ++k)
            if (out.digits[k] != '0') out.tail = true;
        out.digits.resize(wanted);
    }
    if (!frac.IsZero()) out.tail = true;
    return out;
}

// Digits (without trailing zeros, "" for zero) of 0.digits x 10^point.
struct Rounded {
    std::string digits;
    int point;
};

// The first n digits (n >= 1), zero-padded, and the same plus one unit in the last.
struct Neighbours {
    std::string down, up;
    int downPoint, upPoint;
    bool roundUp;  // the nearest (ties to even) is `up`
    bool exact;    // nothing was cut off
};

Neighbours Around(const ExactDigits& e, std::size_t n) {
    Neighbours r;
    r.down = e.digits.substr(0, n);
    r.down.append(n - r.down.size(), '0');
    r.downPoint = r.upPoint = e.point;
    r.up = r.down;
    std::size_t k = n;
    while (k > 0 && r.up[k - 1] == '9') r.up[--k] = '0';
    if (k == 0) {
        r.up.insert(r.up.begin(), '1');
        r.up.pop_back();
        ++r.upPoint;
    } else {
        ++r.up[k - 1];
    }
    bool restNonzero = e.tail;
    for (std::size_t j = n + 1; j < e.digits.size() && !restNonzero; ++j) restNonzero = e.digits[j] != '0';
    const char next = n < e.digits.size() ? e.digits[n] : '0';
    r.exact = next == '0' && !restNonzero;
    r.roundUp = next > '5' || (next == '5' && (restNonzero || ((r.down.back() - '0') & 1)));
    return r;
}

std::string WithoutTrailingZeros(std::string d) {
    while (!d.empty() && d.back() == '0') d.pop_back();
    return d;
}

// `e` rounded to `n` significant digits, ties to even. `n` may be 0 or below (rounding
// at a place above the first digit).
Rounded RoundDigits(const ExactDigits& e, long long n) {
    if (n < 0) return {"", 0};
    if (n == 0) {
        bool restNonzero = e.tail;
        for (std::size_t j = 1; j < e.digits.size() && !restNonzero; ++j) restNonzero = e.digits[j] != '0';
        const bool up = e.digits[0] > '5' || (e.digits[0] == '5' && restNonzero);
        return up ? Rounded{"1", e.point + 1} : Rounded{"", 0};
    }
    const Neighbours nb = Around(e, static_cast<std::size_t>(n));
    return nb.roundUp ? Rounded{WithoutTrailingZeros(nb.up), nb.upPoint}
                      : Rounded{WithoutTrailingZeros(nb.down), nb.downPoint};
}

std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

std::string ExponentText(int exp) {
    std::string s = exp < 0 ? "e-" : "e+";
    const int a = exp < 0 ? -exp : exp;
    if (a < 10) s += '0';
    s += std::to_string(a);
    return s;
}

// d1.d2d3... e±XX, padded with zeros to `minDigits` digits.
std::string Scientific(const std::string& d, int point, std::size_t minDigits) {
    std::string s(1, d.empty() ? '0' : d[0]);
    std::string rest = d.size() > 1 ? d.substr(1) : "";
    if (rest.size() + 1 < minDigits) rest.append(minDigits - 1 - rest.size(), '0');
    if (!rest.empty()) s += "." + rest;
    return s + ExponentText(d.empty() ? 0 : point - 1);
}

// 0.d1d2... x 10^point as a plain decimal with at least `fraction` digits after the point.
std::string Fixed(const std::string& d, int point, std::size_t fraction) {
    if (d.empty()) point = 0;
    std::string s;
    std::string frac;
    if (point <= 0) {
        s = "0";
        if (!d.empty()) frac = std::string(static_cast<std::size_t>(-point), '0') + d;
    } else if (static_cast<std::size_t>(point) >= d.size()) {
        s = d + std::string(static_cast<std::size_t>(point) - d.size(), '0');
    } else {
        s = d.substr(0, static_cast<std::size_t>(point));
        frac = d.substr(static_cast<std::size_t>(point));
    }
    if (s.empty()) s = "0";
    if (frac.size() < fraction) frac.append(fraction - frac.size(), '0');
    if (!frac.empty()) s += "." + frac;
    return s;
}

const char* NonFinite(Extended v) {
    if (v.IsNaN()) return v.Negative() ? "-nan" : "nan";
    return v.Negative() ? "-inf" : "inf";
}

// The shortest digits that read back to v (finite, nonzero): of those, the nearest.
Rounded Shortest(Extended v) {
    const Extended mag = v.Negative() ? -v : v;
    const ExactDigits e = Expand(mag, 40);
    const auto readsBack = [&](const std::string& digits, int point) {
        const std::string text =
            digits + "e" + std::to_string(point - static_cast<int>(digits.size()));
        Extended back;
        FromChars(text.data(), text.data() + text.size(), back);
        return Extended::Order(back, mag) == 0;  // pseudo-denormals read back canonical
    };
    // Reading back is exact but slow; a double estimate of a candidate's distance from
    // v decides every case that is not within a hair of the edge of v's rounding
    // interval. Half the gap to the neighbours, relative to v, is 1/(2m) for the stored
    // significand m, and 1/(4m) below a power of two.
    const std::uint64_t m = mag.Significand();
    const bool narrowBelow = m == Extended::kIntegerBit && mag.BiasedExponent() > 1;
    const double halfGapUpper = 0.5 / static_cast<double>(m) * (1 + 1e-9);
    const double halfGapLower = (narrowBelow ? 0.25 : 0.5) / static_cast<double>(m) * (1 - 1e-9);
    static constexpr double kTenTo[] = {1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                        1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                        1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22, 1e-23,
                                        1e-24, 1e-25, 1e-26, 1e-27, 1e-28, 1e-29};
    // 0.d(from+1)d(from+2)... to 17 places, and how far below the true value it may be;
    // the 17 digits slide along as a whole number, one digit in and one out per length.
    std::uint64_t window = 0;
    std::size_t windowAt = 0;
    for (std::size_t k = 0; k < 17; ++k)
        window = window * 10 + (k < e.digits.size() ? static_cast<std::uint64_t>(e.digits[k] - '0') : 0);
    const auto digitsFrom = [&](std::size_t from, double& error) {
        for (; windowAt < from; ++windowAt) {
            const std::size_t in = windowAt + 17;
            window = window % 10000000000000000ULL * 10 +
                     (in < e.digits.size() ? static_cast<std::uint64_t>(e.digits[in] - '0') : 0);
        }
        const std::size_t available = e.digits.size() > from ? e.digits.size() - from : 0;
        const std::size_t j = available < 17 ? available : 17;
        error = (from + j < e.digits.size() || e.tail ? kTenTo[j] : 0) + 1e-15;
        return static_cast<double>(window) * 1e-17;
    };
    double leadError;
    const double lead = digitsFrom(0, leadError);
    // Distances are in units of the candidate's last digit, each known within `error`.
    const auto relative = [&](double distance, std::size_t n) { return distance * kTenTo[n]; };
    const auto farOff = [&](double distance, double error, std::size_t n) {
        return relative(distance - error, n) / (lead + leadError) > halfGapUpper;
    };
    const auto surelyIn = [&](double distance, double error, std::size_t n) {
        return relative(distance + error, n) / lead < halfGapLower;
    };
    for (std::size_t n = 1; n < 30; ++n) {
        double error;
        const double below = digitsFrom(n, error);  // v minus the first n digits
        // Most lengths are far too short either way: skip them before any string work.
        if (farOff(below < 0.5 ? below : 1 - below, error, n) &&
            farOff(below < 0.5 ? 1 - below : below, error, n) && below > error)
            continue;
        const Neighbours nb = Around(e, n);
        const double nearestDistance = nb.roundUp ? 1 - below : below;
        const std::string& nearest = nb.roundUp ? nb.up : nb.down;
        const int nearestPoint = nb.roundUp ? nb.upPoint : nb.downPoint;
        if (nb.exact || surelyIn(nearestDistance, error, n) ||
            (!farOff(nearestDistance, error, n) && readsBack(nearest, nearestPoint)))
            return {WithoutTrailingZeros(nearest), nearestPoint};
        // The rounding interval is narrower below a power of two, so the other
        // neighbour may read back when the nearest does not.
        const std::string& other = nb.roundUp ? nb.down : nb.up;
        const int otherPoint = nb.roundUp ? nb.downPoint : nb.upPoint;
        if (!farOff(1 - nearestDistance, error, n) && readsBack(other, otherPoint))
            return {WithoutTrailingZeros(other), otherPoint};
    }
    return {WithoutTrailingZeros(e.digits), e.point};  // not reached: 21 digits suffice
}

}  // namespace

namespace {

// The plain to_chars form is the shorter of fixed and scientific, which no
// chars_format value names (fixed | scientific is general).
enum class Shape { Shorter, Scientific, Fixed, General };

std::to_chars_result WriteShortest(char* first, char* last, Extended value, Shape shape) {
    if (!value.IsFinite()) return Put(first, last, NonFinite(value));
    std::string sign = value.Negative() ? "-" : "";
    if (value.IsZero()) return Put(first, last, sign + (shape == Shape::Scientific ? "0e+00" : "0"));
    const Rounded r = Shortest(value);
    const std::string sci = Scientific(r.digits, r.point, 0);
    // A whole number past its shortest digits is written in full, as printf's %.0f
    // would, not padded with zeros.
    const Extended mag = value.Negative() ? -value : value;
    const std::string fixed =
        r.point > static_cast<int>(r.digits.size())
            ? Fixed(Expand(mag, static_cast<std::size_t>(r.point)).digits, r.point, 0)
            : Fixed(r.digits, r.point, 0);
    switch (shape) {
        case Shape::Scientific: return Put(first, last, sign + sci);
        case Shape::Fixed: return Put(first, last, sign + fixed);
        case Shape::General: {
            // printf's %g choice at its default precision of 6, with the shortest digits.
            const int x = r.point - 1;
            return Put(first, last, sign + (x < -4 || x >= 6 ? sci : fixed));
        }
        case Shape::Shorter: break;
    }
    return Put(first, last, sign + (fixed.size() <= sci.size() ? fixed : sci));
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, Extended value, std::chars_format fmt) {
    const Shape shape = fmt == std::chars_format::scientific ? Shape::Scientific
                        : fmt == std::chars_format::fixed    ? Shape::Fixed
                                                             : Shape::General;
    return WriteShortest(first, last, value, shape);
}

std::to_chars_result ToChars(char* first, char* last, Extended value) {
    return WriteShortest(first, last, value, Shape::Shorter);
}

std::to_chars_result ToChars(char* first, char* last, Extended value, std::chars_format fmt,
                             int precision) {
    if (precision < 0) precision = 6;
    if (!value.IsFinite()) return Put(first, last, NonFinite(value));
    const std::string sign = value.Negative() ? "-" : "";
    const Extended mag = value.Negative() ? -value : value;
    if (fmt == std::chars_format::general && precision == 0) precision = 1;
    if (value.IsZero()) {
        if (fmt == std::chars_format::scientific)
            return Put(first, last, sign + Scientific("", 0, static_cast<std::size_t>(precision) + 1));
        if (fmt == std::chars_format::fixed)
            return Put(first, last, sign + Fixed("", 0, static_cast<std::size_t>(precision)));
        return Put(first, last, sign + "0");
    }
    if (fmt == std::chars_format::scientific) {
        const ExactDigits e = Expand(mag, static_cast<std::size_t>(precision) + 2);
        const Rounded r = RoundDigits(e, precision + 1);
        return Put(first, last, sign + Scientific(r.digits, r.point, static_cast<std::size_t>(precision) + 1));
    }
    if (fmt == std::chars_format::fixed) {
        const ExactDigits probe = Expand(mag, 1);
        const long long n = static_cast<long long>(probe.point) + precision;
        const ExactDigits e = Expand(mag, n > 0 ? static_cast<std::size_t>(n) + 2 : 2);
        const Rounded r = RoundDigits(e, n);
        return Put(first, last, sign + Fixed(r.digits, r.point, static_cast<std::size_t>(precision)));
    }
    // general: %g
    const ExactDigits e = Expand(mag, static_cast<std::size_t>(precision) + 2);
    const Rounded r = RoundDigits(e, precision);
    const int x = r.point - 1;
    if (x < precision && x >= -4) return Put(first, last, sign + Fixed(r.digits, r.point, 0));
    return Put(first, last, sign + Scientific(r.digits, r.point, 0));
}

}  // namespace mervalo
