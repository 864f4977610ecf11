// SPDX-License-Identifier: MIT
// The multi-word integer under every exact reading and writing of a decimal: checked
// against the compiler's 128-bit integers where they reach, and by identities
// (a·b + r split back into a and r, shifts undone) on operands of many words.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>

#include "BigUnsigned.h"

namespace {

using mervalo::wide::BigUnsigned;
using Small = BigUnsigned<4>;
using Wide = BigUnsigned<40>;
__extension__ typedef unsigned __int128 U128;

U128 Value(const Small& a) {
    EXPECT_LE(a.n, 2);
    return (static_cast<U128>(a.n > 1 ? a.w[1] : 0) << 64) | (a.n > 0 ? a.w[0] : 0);
}

Small Of128(U128 v) {
    Small a = Small::Of(static_cast<std::uint64_t>(v >> 64));
    a.ShiftLeft(64);
    a.Add(Small::Of(static_cast<std::uint64_t>(v)));
    return a;
}

// A value of `words` random words, the top one nonzero.
Wide Random(std::mt19937_64& rng, int words) {
    Wide a;
    for (int i = 0; i < words; ++i) {
        a.ShiftLeft(64);
        std::uint64_t word = rng();
        if (i == 0 && word == 0) word = 1;
        a.Add(Wide::Of(word));
    }
    return a;
}

// Equal values have the same words in use, and no zero word on top.
bool Same(const Wide& a, const Wide& b) {
    if (a.n != b.n || (a.n > 0 && a.w[a.n - 1] == 0)) return false;
    for (int i = 0; i < a.n; ++i)
        if (a.w[i] != b.w[i]) return false;
    return true;
}

TEST(BigUnsigned, AgreesWithTheCompilersIntegersWithinTwoWords) {
    std::mt19937_64 rng(20261218);
    for (int round = 0; round < 2000; ++round) {
        const std::uint64_t a = rng() >> (rng() % 64), b = rng() >> (rng() % 64);
        const std::uint64_t add = rng() >> (rng() % 64);
        SCOPED_TRACE(testing::Message() << a << " " << b << " " << add);

        Small x = Small::Of(a);
        x.MulAdd(b, add);
        const U128 product = static_cast<U128>(a) * b + add;
        ASSERT_EQ(Value(x), product);
        EXPECT_EQ(Value(Product(Small::Of(a), Small::Of(b))), static_cast<U128>(a) * b);

        int bits = 0;
        for (U128 v = product; v; v >>= 1) ++bits;
        EXPECT_EQ(x.BitLength(), bits);
        const int at = static_cast<int>(rng() % 128);
        EXPECT_EQ(x.Bit(at), ((product >> at) & 1) != 0);
        EXPECT_EQ(x.BitsFrom(at), static_cast<std::uint64_t>(product >> at));
        EXPECT_EQ(x.AnyBitBelow(at), at > 0 && (product & ((static_cast<U128>(1) << at) - 1)) != 0);

        Small kept = x;
        kept.KeepBelow(at);
        EXPECT_EQ(Value(kept), product & ((static_cast<U128>(1) << at) - 1));

        Small shifted = x;
        shifted.ShiftRight(at);
        EXPECT_EQ(Value(shifted), product >> at);

        if (b != 0) {
            Small q = Small::Of(a);
            const std::uint64_t rest = q.DivideByWord(b);
            EXPECT_EQ(Value(q), a / b);
            EXPECT_EQ(rest, a % b);
            Small num = Of128(product);
            const Small quotient = Quotient(num, Small::Of(b));
            EXPECT_EQ(Value(quotient), product / b);
            EXPECT_EQ(Value(num), product % b);
        }
        EXPECT_EQ(Compare(Of128(product), Of128(static_cast<U128>(a) * b)),
                  add == 0 ? 0 : 1);
    }
}

TEST(BigUnsigned, IdentitiesHoldOverManyWords) {
    std::mt19937_64 rng(465);
    for (int round = 0; round < 300; ++round) {
        const Wide a = Random(rng, 1 + static_cast<int>(rng() % 12));
        const Wide b = Random(rng, 1 + static_cast<int>(rng() % 12));
        Wide r = Random(rng, b.n);
        if (Compare(r, b) >= 0) r.Subtract(b);
        if (Compare(r, b) >= 0) r = Wide();

        // (a·b + r) / b gives back a, with r left over.
        Wide num = Product(a, b);
        num.Add(r);
        const Wide q = Quotient(num, b);
        EXPECT_TRUE(Same(q, a)) << round;
        EXPECT_TRUE(Same(num, r)) << round;

        // Adding and subtracting, shifting up and down, undo each other.
        Wide sum = a;
        sum.Add(b);
        sum.Subtract(b);
        EXPECT_TRUE(Same(sum, a)) << round;
        const int bits = static_cast<int>(rng() % 700);
        Wide up = a;
        up.ShiftLeft(bits);
        EXPECT_EQ(up.BitLength(), a.BitLength() + bits);
        EXPECT_EQ(up.AnyBitBelow(bits), false);
        up.ShiftRight(bits);
        EXPECT_TRUE(Same(up, a)) << round;

        // Dividing by a word, word by word, as the digits of a value are written.
        const std::uint64_t d = rng() | 1;
        Wide byWord = Product(a, Wide::Of(d));
        byWord.Add(Wide::Of(d / 2));
        EXPECT_EQ(byWord.DivideByWord(d), d / 2);
        EXPECT_TRUE(Same(byWord, a)) << round;
    }
}

TEST(BigUnsigned, PowersOfFiveAreRepeatedProducts) {
    for (int e : {0, 1, 26, 27, 28, 54, 100, 333}) {
        Wide fast = Wide::Of(3);
        fast.MulPow5(e);
        Wide slow = Wide::Of(3);
        for (int k = 0; k < e; ++k) slow.MulAdd(5, 0);
        EXPECT_TRUE(Same(fast, slow)) << e;
    }
}

TEST(BigUnsigned, RunningOutOfRoomThrows) {
    Small x = Small::Of(1);
    x.ShiftLeft(255);  // the top bit of four words
    EXPECT_EQ(x.BitLength(), 256);
    EXPECT_THROW(x.ShiftLeft(1), std::length_error);
    Small y = Small::Of(~std::uint64_t{0});
    y.ShiftLeft(192);
    EXPECT_THROW(y.MulAdd(2, 0), std::length_error);
    Small three = Small::Of(1);
    three.ShiftLeft(130);
    EXPECT_THROW(Product(three, three), std::length_error);
}

TEST(BigUnsigned, ZeroStaysEmpty) {
    Wide zero;
    EXPECT_TRUE(zero.IsZero());
    EXPECT_EQ(zero.BitLength(), 0);
    zero.ShiftLeft(100);
    zero.MulAdd(12345, 0);
    EXPECT_TRUE(zero.IsZero());
    EXPECT_TRUE(Product(zero, Wide::Of(7)).IsZero());
    Wide seven = Wide::Of(7);
    EXPECT_TRUE(Quotient(seven, Wide::Of(8)).IsZero());
    EXPECT_EQ(seven.w[0], 7u);
}

// Everything runs at compile time too, where the definitions are read.
constexpr std::uint64_t CompileTimeRemainder() {
    BigUnsigned<4> n = BigUnsigned<4>::Of(1);
    n.MulPow5(60);                        // 5^60, two words
    return n.DivideByWord(1000000007u);   // 5^60 mod 1000000007
}
static_assert(CompileTimeRemainder() != 0);

}  // namespace
