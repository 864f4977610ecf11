// SPDX-License-Identifier: MIT
// The software extended type against the x87, bit for bit, on arbitrary encodings.
// Input: one byte choosing the operation, two 10-byte little-endian x87 operands
// (significand, then sign and exponent), and for the text operations the rest as a
// decimal. Any difference from the hardware or the C library aborts.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Extended.h"
#include "FuzzCheck.h"

using mervalo::Extended;
using namespace mervalo::fuzz;

namespace {

Extended Decode(const std::uint8_t* p) {
    std::uint64_t m;
    std::uint16_t se;
    std::memcpy(&m, p, 8);
    std::memcpy(&se, p + 8, 2);
    return Extended::FromBits(se, m);
}

std::string Hex(Extended x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04X:%016llX", x.SignExponent(),
                  static_cast<unsigned long long>(x.Significand()));
    return buf;
}

long double Opaque(long double x) {
    volatile long double v = x;
    return v;
}

void RequireSame(Extended soft, Extended hard, const char* what, Extended a, Extended b) {
    if (soft.SignExponent() != hard.SignExponent() || soft.Significand() != hard.Significand())
        Fail(what, Hex(a) + " " + Hex(b), "software " + Hex(soft) + ", x87 " + Hex(hard));
}

std::uint64_t DoubleBits(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 21) return 0;
    const Extended a = Decode(data + 1), b = Decode(data + 11);
    const long double x = Opaque(mervalo::ToNative(a)), y = Opaque(mervalo::ToNative(b));
    const std::string text(reinterpret_cast<const char*>(data + 21), size - 21);
    switch (data[0] % 8) {
        case 0: RequireSame(a + b, mervalo::FromNative(Opaque(x + y)), "sum", a, b); break;
        case 1: RequireSame(a - b, mervalo::FromNative(Opaque(x - y)), "difference", a, b); break;
        case 2: RequireSame(a * b, mervalo::FromNative(Opaque(x * y)), "product", a, b); break;
        case 3: RequireSame(a / b, mervalo::FromNative(Opaque(x / y)), "quotient", a, b); break;
        case 4: {
            const int hard = x < y ? -1 : x == y ? 0 : x > y ? 1 : 2;
            if (Extended::Order(a, b) != hard) Fail("comparison", Hex(a), Hex(b));
            RequireSame(-a, mervalo::FromNative(Opaque(-x)), "negation", a, a);
            break;
        }
        case 5: {
            const volatile double hard = static_cast<double>(x);
            if (DoubleBits(a.ToDouble()) != DoubleBits(hard)) Fail("to double", Hex(a));
            double d;
            std::memcpy(&d, data + 11, sizeof d);
            const volatile double vd = d;
            RequireSame(Extended::FromDouble(d), mervalo::FromNative(Opaque(vd)), "from double", b, b);
            break;
        }
        case 6: {
            std::int64_t hard;
            __asm__("fisttpll %0" : "=m"(hard) : "t"(x) : "st");
            if (a.ToInt64() != hard) Fail("to int64", Hex(a));
            break;
        }
        case 7: {
            // The text is read like strtold reads it, where our narrower grammar takes all
            // of it; and a finite operand's texts read back to it.
            Extended read;
            const auto res = mervalo::FromChars(text.data(), text.data() + text.size(), read);
            if (res.ec != std::errc::invalid_argument && res.ptr == text.data() + text.size())
                RequireSame(read, mervalo::FromNative(Opaque(std::strtold(text.c_str(), nullptr))),
                            "reading", read, read);
            if (a.IsFinite()) {
                char buf[64];
                const auto w = mervalo::ToChars(buf, buf + sizeof buf, a, std::chars_format::scientific);
                Extended back;
                mervalo::FromChars(buf, w.ptr, back);
                if (!(back == a) || back.Negative() != a.Negative()) Fail("shortest text", Hex(a), std::string(buf, w.ptr));
                // The library misreads pseudo-denormals (integer bit set, exponent 0) at
                // half their value; the x87 and this type read them at the smallest
                // normal exponent, so there is nothing to compare.
                if (a.BiasedExponent() == 0 && (a.Significand() & Extended::kIntegerBit)) break;
                char soft[128], hard[128];
                const int precision = data[0] / 8 % 30;
                const auto s = mervalo::ToChars(soft, soft + sizeof soft, a, std::chars_format::scientific, precision);
                const auto h = std::to_chars(hard, hard + sizeof hard, x, std::chars_format::scientific, precision);
                if (std::string(soft, s.ptr) != std::string(hard, h.ptr))
                    Fail("scientific text", std::string(soft, s.ptr), std::string(hard, h.ptr));
            }
            break;
        }
    }
    return 0;
}
