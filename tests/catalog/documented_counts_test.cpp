// SPDX-License-Identifier: MIT
// The figures the documents give (how many quantities and units, how many length units
// the start shows) against the catalogue, so a new unit cannot leave them behind.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Catalogue.h"
#include "UnitCount.h"

namespace {

using namespace mervalo;

std::string Read(const std::string& relative) {
    std::ifstream in(std::string(MERVALO_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Sentences wrap across lines; a figure and its noun may stand on two.
    return std::regex_replace(text.str(), std::regex("\\s+"), " ");
}

int Units() { return static_cast<int>(UnitCount()); }

struct Figure {
    const char* pattern;  // one group: the number
    int (*expected)();
};

const Figure kFigures[] = {
    {"(\\d+) units", Units},
    {"(\\d+)개 단위", Units},
    {"(\\d+) (?:physical )?quantities", [] { return kCategoryCount; }},
    {"(\\d+)가지 물리량", [] { return kCategoryCount; }},
    {"물리량 단추 (\\d+)개", [] { return kCategoryCount; }},
    {"온도를 뺀 (\\d+)가지", [] { return kCategoryCount - 1; }},
    {"길이 단위 (\\d+)개", [] { return EntryCount(1); }},
};

const char* const kDocuments[] = {
    "README.md",
    "data/man/mervalo.1",
    "data/man/mervalo-cli.1",
    "data/io.github.mervalo.Mervalo.metainfo.xml",
    "data/mervalo.desktop",
    "data/help/mervalo.html",
    "cmake/Packaging.cmake",
};

}  // namespace

TEST(DocumentedCounts, EveryFigureIsTheCatalogues) {
    int checked = 0;
    for (const char* document : kDocuments) {
        const std::string text = Read(document);
        ASSERT_FALSE(text.empty()) << document;
        for (const Figure& f : kFigures) {
            const std::regex pattern(f.pattern);
            for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
                 it != std::sregex_iterator(); ++it) {
                EXPECT_EQ(std::stoi((*it)[1]), f.expected())
                    << document << ": \"" << (*it)[0] << "\"";
                ++checked;
            }
        }
    }
    // The README, the man page, the desktop file and the help all state the totals.
    EXPECT_GE(checked, 10);
}
