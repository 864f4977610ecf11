// SPDX-License-Identifier: MIT
// The option table is the one list of mervalo-cli's options: --help, the manual and
// the bash, zsh and fish completions offer exactly its options, no more and no fewer.
// And --help's examples print what the help says they print.
#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CliRun.h"
#include "Options.h"

namespace {

using mervalo::cli::kOptionTable;

std::string Read(const std::string& relative) {
    std::ifstream in(std::string(MERVALO_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> TableOptions() {
    std::set<std::string> names;
    for (const auto& option : kOptionTable) {
        names.emplace(option.longName);
        if (!option.shortName.empty()) names.emplace(option.shortName);
    }
    return names;
}

// Every "-x" and "--name" word of `text`.
std::set<std::string> OptionWords(const std::string& text) {
    std::set<std::string> words;
    const std::regex word("(^|[^\\w-])(--?[a-z][a-z-]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::string w = (*it)[2];
        if (w.size() == 2 || w.starts_with("--")) words.insert(w);
    }
    return words;
}

// The text between `from` and the next `to` (both excluded).
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    if (start == std::string::npos) return {};
    const std::size_t begin = start + from.size();
    return text.substr(begin, text.find(to, begin) - begin);
}

// The words of a shell command line: blanks part them, '...' and "..." quote, and a
// backslash in double quotes escapes the next character.
std::vector<std::string> ShellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote == '\'' && c != '\'') {
            word += c;
        } else if (quote == '"' && c == '\\' && i + 1 < line.size()) {
            word += line[++i];
        } else if (quote && c == quote) {
            quote = 0;
        } else if (quote == '"') {
            word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == ' ') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

}  // namespace

// "  mervalo-cli ARGS   RESULT", the result on the next line when the command is long.
// Examples that need a file or show no single result are left to the reader.
TEST(HelpExamples, PrintWhatTheHelpSays) {
    const std::string help = Cli({"--help"}).out;
    const std::string block = help.substr(help.find("\nExamples:\n"));
    std::istringstream lines(block);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    int checked = 0;
    for (std::size_t k = 0; k < all.size(); ++k) {
        const std::string prefix = "  mervalo-cli ";
        if (!all[k].starts_with(prefix)) continue;
        const std::size_t gap = all[k].find("   ", prefix.size());
        const std::string command = all[k].substr(prefix.size(), gap - prefix.size());
        std::string shown = gap == std::string::npos ? std::string() : all[k].substr(gap);
        if (shown.empty() && k + 1 < all.size()) shown = all[k + 1];
        shown.erase(0, shown.find_first_not_of(' '));
        const bool aResult = !shown.empty() && (std::isdigit(static_cast<unsigned char>(shown[0])) ||
                                                (shown[0] == '-' && shown.size() > 1 &&
                                                 std::isdigit(static_cast<unsigned char>(shown[1]))));
        if (!aResult || command.find("--units-file") != std::string::npos) continue;
        std::vector<std::string> args = ShellWords(command);
        args.insert(args.begin(), "--no-user-units");  // the tester's own units stay out
        const Outcome o = Cli(args);
        EXPECT_EQ(o.out, shown + "\n") << command;
        EXPECT_EQ(o.status, 0) << command;
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST(OptionTable, HelpListsExactlyTheTable) {
    const Outcome help = Cli({"--help"});
    // The "Options:" block, up to the first line that is not indented.
    std::string block = Between(help.out, "\nOptions:\n", "\nVALUE ");
    ASSERT_FALSE(block.empty());
    std::set<std::string> listed;
    std::istringstream lines(block);
    for (std::string line; std::getline(lines, line);) {
        // The option column only: a description, after three blanks or on a deeply
        // indented line of its own, may name other options.
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || indent > 8) continue;
        const std::string column = line.substr(indent, line.find("   ", indent) - indent);
        for (const std::string& w : OptionWords(column)) listed.insert(w);
    }
    EXPECT_EQ(listed, TableOptions());
}

TEST(OptionTable, ManualDescribesEveryOption) {
    std::string manual = Read("data/man/mervalo-cli.1");
    ASSERT_FALSE(manual.empty());
    manual = std::regex_replace(manual, std::regex("\\\\-"), "-");
    const std::set<std::string> named = OptionWords(manual);
    for (const std::string& option : TableOptions()) EXPECT_TRUE(named.count(option)) << option;
}

TEST(OptionTable, CompletionsOfferExactlyTheTable) {
    std::set<std::string> table = TableOptions();
    table.insert("--");  // the end of options, offered too
    // bash: the list given to the reply for an option word.
    const std::string bash = Read("data/completion/mervalo-cli");
    const std::string bashList = Between(bash, "_mervalo_cli_reply \"$cur\" $'", "'");
    std::set<std::string> offered;
    std::istringstream items(std::regex_replace(bashList, std::regex("\\\\n"), "\n"));
    for (std::string item; std::getline(items, item);) offered.insert(item);
    EXPECT_EQ(offered, table) << "bash";

    // zsh: the words printed for an option word.
    const std::string zsh = Read("data/completion/_mervalo-cli");
    offered.clear();
    std::istringstream words(Between(zsh, "print -l -- ", "\n"));
    for (std::string w; words >> w;) offered.insert(w);
    EXPECT_EQ(offered, table) << "zsh";

    // fish: one complete line per option, with -s and -l.
    const std::string fish = Read("data/completion/mervalo-cli.fish");
    offered.clear();
    const std::regex line("\ncomplete -c mervalo-cli (?:-s (\\w) )?-l ([a-z-]+)");
    for (auto it = std::sregex_iterator(fish.begin(), fish.end(), line);
         it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched) offered.insert("-" + std::string((*it)[1]));
        offered.insert("--" + std::string((*it)[2]));
    }
    table.erase("--");  // fish ends options itself
    EXPECT_EQ(offered, table) << "fish";
}
