// SPDX-License-Identifier: MIT
// The factors and definitions are data: not one bit of either may move when the
// records are edited, reordered or repacked.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "Catalogue.h"
#include "Definitions.h"

namespace {

// The id and position find the entry, and the label confirms that it is still the same unit. Each
// number is kept as a sign and exponent word and a 64-bit significand.
struct PinnedUnit {
    int id;
    int position;
    std::string_view label;
    std::uint16_t factorExponent;
    std::uint64_t factorSignificand;
    std::uint16_t sizeExponent;
    std::uint64_t sizeSignificand;
};

constexpr PinnedUnit kPinned[] = {
#include "data/unit_bits.inc"
};

TEST(UnitBits, EveryFactorAndDefinitionKeepsItsBits) {
    int rows = 0;
    for (const mervalo::QuantityCategory& c : mervalo::Categories()) rows += static_cast<int>(c.entries.size());
    // The loop below visits only pinned rows, so without this count a unit added to the catalogue
    // would go unpinned and unnoticed.
    ASSERT_EQ(rows, static_cast<int>(std::size(kPinned))) << "a unit was added or removed without its row here";
    for (const PinnedUnit& p : kPinned) {
        SCOPED_TRACE(testing::Message() << p.id << "/" << p.position << " " << p.label);
        // This must stop the test before the index on the next line could run past the end of the
        // category's entries.
        ASSERT_LT(p.position, mervalo::EntryCount(p.id));
        const auto entry = mervalo::Category(p.id).entries[static_cast<std::size_t>(p.position)];
        EXPECT_EQ(entry.label, p.label);
        // Bits are compared as integers, since a floating-point comparison would take 0 and -0 for
        // equal.
        const mervalo::RealBits factor = mervalo::BitsOf(entry.factor.value);
        EXPECT_EQ(factor.signExponent, p.factorExponent);
        EXPECT_EQ(factor.significand, p.factorSignificand);
        const mervalo::RealBits size = mervalo::BitsOf(mervalo::DefinitionAt(p.id, p.position).size);
        EXPECT_EQ(size.signExponent, p.sizeExponent);
        EXPECT_EQ(size.significand, p.sizeSignificand);
    }
}

}  // namespace
