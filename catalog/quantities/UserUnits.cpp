// SPDX-License-Identifier: MIT
#include "UserUnits.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "DerivedUnits.h"
#include "Number.h"
#include "UnitNames.h"

namespace mervalo {

namespace {

// Turns lines of the form NAME = NUMBER UNIT into derived units that the program's look-ups can
// then find. LoadUserUnitsFile reads a bounded amount of a file and hands it to LoadUserUnits,
// which cuts it into lines, strips comments and passes each remaining line to DefineLine. That
// checks the name, reads the number, resolves the unit through FindTarget and registers the result
// with AddUserUnit. Failures travel back as text, an empty string meaning success, so one bad line
// does not stop the next. Lines must run in file order, because a later one may build on a unit
// registered earlier.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Well-formed UTF-8 without control characters: what a name or a line may hold.
bool IsCleanText(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            if (b < 0x20 && b != '\t') return false;
            if (b == 0x7F) return false;
            ++i;
            continue;
        }
        // The lead byte's top bits give the length of the sequence: "가" starts with 0xEA, and 0xEA
        // >> 4 is 14, so three bytes. A stray continuation byte matches no pattern and gives 0,
        // which is refused below.
        const std::size_t n = (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // The length check must come before the loop, which would otherwise read past the end when
        // a sequence is cut short.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t j = 1; j < n; ++j)
            if ((static_cast<unsigned char>(s[i + j]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

// Why `name` cannot name a unit, or empty when it can.
std::string NameProblem(std::string_view name) {
    if (name.empty()) return "no name before '='";
    if (name.size() > 64) return "a name longer than 64 bytes";
    const char first = name.front();
    if ((first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.')
        return "a name cannot start with a digit, a sign or a point";
    // Quotes stand for feet and inches in typed values, and '+' or ';' separates the parts of a
    // target, so a name holding one could not be typed back reliably.
    if (name.find_first_of("=#'\"\\;+") != std::string_view::npos)
        return "a name cannot hold = # ' \" \\ ; or +";
    // Units defined by earlier lines count too, so of two lines with the same name the first
    // stands and the second is reported.
    if (!MatchEverywhere(name).empty())
        return "'" + std::string(name) + "' is already the name of a unit, which keeps its meaning";
    return {};
}

// The unit a line's right side names, or why there is none.
struct Target {
    const QuantityCategory* category = nullptr;
    UnitRef unit;
    std::string problem;
};

// Accepts only a name that leads to one unit of one ratio quantity. The caller must test `problem`
// first, since `category` is null whenever it is set.
Target FindTarget(std::string_view unit) {
    const std::vector<PairMatch> pairs = MatchPair(unit, std::nullopt);
    if (pairs.empty()) return {nullptr, {}, "unknown unit '" + std::string(unit) + "'"};
    if (pairs.size() > 1) {
        std::string which;
        for (const PairMatch& p : pairs) which += (which.empty() ? "" : ", ") + DescribeCategory(*p.category);
        return {nullptr, {}, "'" + std::string(unit) + "' is a unit of several quantities: " + which};
    }
    const PairMatch& p = pairs.front();
    if (p.from.units.size() != 1)
        return {nullptr, {}, "'" + std::string(unit) + "' names several units of " + DescribeCategory(*p.category)};
    // A temperature scale has its own zero point, which the single multiplier stored for a derived
    // unit cannot express.
    if (p.category->kind != CategoryKind::Ratio)
        return {nullptr, {}, "a temperature scale has no multiples; a unit of one cannot be defined"};
    return {p.category, p.from.units.front(), {}};
}

// Defines the unit of one line, or says why not.
std::string DefineLine(std::string_view line, std::string_view where) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return "expected NAME = NUMBER UNIT";
    const std::string_view name = Trim(line.substr(0, eq));
    if (std::string why = NameProblem(name); !why.empty()) return why;
    std::string_view rest = Trim(line.substr(eq + 1));
    // The number ends at the first blank and the rest is the unit, which may itself hold blanks:
    // "0.5 UK gal/lb" gives "0.5" and "UK gal/lb". "80kg" leaves no unit and is refused.
    std::size_t split = 0;
    while (split < rest.size() && !IsBlank(rest[split])) ++split;
    const std::string_view number = rest.substr(0, split);
    const std::string_view unitName = Trim(rest.substr(split));
    if (number.empty() || unitName.empty()) return "expected NAME = NUMBER UNIT";
    const std::optional<Real> value = TryParseDecimal(number, ".");
    // Written as a negated comparison so that a NaN is refused too; `<= 0` would let it through.
    if (!value || !(*value > Real(0)) || !IsFinite(*value))
        return "'" + std::string(number) + "' is not a positive number";
    const Target target = FindTarget(unitName);
    if (!target.problem.empty()) return target.problem;

    // The new unit in terms of the row its unit scales.
    Real ratio = *value;
    const UnitRef u = target.unit;
    if (u.exponent != 0)
        ratio = u.exponent < 0 ? ratio / PowerOfTen(u.exponent) : ratio * PowerOfTen(u.exponent);
    // A unit built on another derived unit is flattened to the same table row: with 80 for 가마 over
    // kg, "포대 = 0.5 가마" stores 0.5 * 80 = 40, not a link to 가마.
    if (u.derived) ratio = ratio * Derived(u.derived).ratio;
    // The row's factor divided by the ratio is the new unit's own factor: a row factor of 1 and a
    // ratio of 80 give 0.0125. It must neither overflow nor vanish to zero, even when the ratio
    // itself is fine.
    if (!IsFinite(ratio) || !(ratio > Real(0)) || !IsFinite(FactorOf(*target.category, {u.position, 0}) / ratio) ||
        !(FactorOf(*target.category, {u.position, 0}) / ratio > Real(0)))
        return "the unit is too large or too small to convert with";
    DerivedUnit d;
    d.category = target.category->id;
    d.position = u.position;
    d.ratio = ratio;
    // When the unit is a plain row the number is the ratio, so its typed digits are kept;
    // otherwise the computed ratio is written out.
    d.ratioText = u.IsRow() ? std::string(number) : FormatResult(ratio, ".", 15);
    d.label = std::string(name);
    d.note = "사용자 단위: " + std::string(name) + " = " + std::string(number) + " " +
             std::string(unitName) + " (" + std::string(where) + ")";
    d.origin = std::string(where);
    // Registration comes last, so a refused line leaves no trace.
    AddUserUnit(std::move(d));
    return {};
}

}  // namespace

UserUnitsLoad LoadUserUnits(std::string_view text, std::string_view file) {
    UserUnitsLoad load;
    // Each line adds a name, which would rebuild the index of names for the next line's
    // look-ups: passes over the names cost far less here.
    struct PassesWhileLoading {
        LookUpPath before = SetLookUpPath(LookUpPath::Pass);
        // Restoring in a destructor covers every way out of the function, exceptions included.
        ~PassesWhileLoading() { SetLookUpPath(before); }
    } passes;
    int bad = 0;
    auto report = [&](std::size_t number, const std::string& why) {
        // Every bad line is counted but only the first ones are stored, so 25 bad lines give 20
        // reports and a closing "5 more bad lines".
        if (++bad <= kMostUserUnitReports)
            load.problems.push_back(std::string(file) + ":" + std::to_string(number) + ": " + why);
    };
    if (text.size() > kMostUserUnitsBytes) {
        load.problems.push_back(std::string(file) + ": longer than " + std::to_string(kMostUserUnitsBytes) +
                                " bytes; only its start was read");
        text = text.substr(0, kMostUserUnitsBytes);
    }
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; `end + 1` would then wrap round to 0, remove nothing
        // and loop forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // written on Windows
        if (line.size() > kMostUserUnitLineBytes) {
            report(number, "a line longer than " + std::to_string(kMostUserUnitLineBytes) + " bytes");
            continue;
        }
        // Runs before the comment is cut off, so bad bytes after a '#' also refuse the line.
        if (!IsCleanText(line)) {
            report(number, "not UTF-8 text");
            continue;
        }
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        // Only units actually defined count towards the limit, and blank or comment lines after
        // the last one raise no report.
        if (load.added >= kMostUserUnits) {
            report(number, "more than " + std::to_string(kMostUserUnits) + " units; the rest are not read");
            break;
        }
        const std::string where = std::string(file) + ":" + std::to_string(number);
        if (std::string why = DefineLine(line, where); !why.empty())
            report(number, why);
        else
            ++load.added;
    }
    if (bad > kMostUserUnitReports)
        load.problems.push_back(std::string(file) + ": " + std::to_string(bad - kMostUserUnitReports) +
                                " more bad lines");
    return load;
}

std::optional<UserUnitsLoad> LoadUserUnitsFile(const std::string& path) {
    // The C standard does not require fopen to set errno, and a stale ENOENT would make a failure
    // look like a missing file.
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) {
        if (errno == ENOENT) return std::nullopt;
        return UserUnitsLoad{0, {path + ": " + std::strerror(errno)}};
    }
    // One byte past the bound tells a long file from one of exactly that size.
    std::string text(kMostUserUnitsBytes + 1, '\0');
    const std::size_t got = std::fread(text.data(), 1, text.size(), f.get());
    // A short read can mean the end of the file or an error, and only ferror tells them apart.
    if (std::ferror(f.get())) return UserUnitsLoad{0, {path + ": cannot be read"}};
    text.resize(got);
    return LoadUserUnits(text, path);
}

std::string DefaultUserUnitsPath() {
#ifdef _WIN32
    // Where Windows programs keep what a user configures.
    const char* appData = std::getenv("APPDATA");
    return appData && appData[0] != '\0' ? std::string(appData) + "\\mervalo\\units" : std::string();
#endif
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative path is passed over in favour of HOME, so the result does not depend on the
    // current directory.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/mervalo/units";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.config/mervalo/units";
    return {};
}

}  // namespace mervalo
