// SPDX-License-Identifier: MIT
// Build step of the help document: replaces the marker line in the help source with
// the accuracy tables generated from the definitions beside the catalogue, so the
// help can never drift from the data.
//
// Usage: mervalo-accuracy-table SOURCE.html OUTPUT.html
#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Convert.h"
#include "Definitions.h"

using namespace mervalo;

namespace {

constexpr std::string_view kMarker = "<!-- accuracy-table -->";

std::string Escape(std::string_view text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += ch;
        }
    }
    return out;
}

std::string Cell(std::string_view text) { return "<td>" + Escape(text) + "</td>"; }

// A line that never breaks: the help viewer would otherwise break a number where its
// line-breaking rules see a chance, after "." or "×" ("3." | "085678E16"). Each is a
// paragraph of its own, as a non-breaking paragraph is measured as one line however
// many line breaks it holds.
std::string Line(const std::string& html) {
    return "<p style=\"white-space:nowrap; margin-top:0; margin-bottom:0\">" + html + "</p>";
}

// "정의: " + `exact` + the unit, in lines of about kDefinitionWidth characters at most,
// broken only after a "×" or "/" of `exact`: 1055.05585262×0.0254/ | 0.09290304/...
constexpr std::size_t kDefinitionWidth = 34;

std::size_t Characters(std::string_view utf8) {
    std::size_t n = 0;
    for (const unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

std::vector<std::string> DefinitionLines(std::string_view exact, std::string_view unit) {
    std::vector<std::string> lines{"정의: "};
    std::size_t start = 0;
    while (start < exact.size()) {
        // The next piece runs to just after the next operator, or to the end.
        std::size_t end = exact.size();
        for (const std::string_view op : {std::string_view("×"), std::string_view("/")})
            if (const std::size_t at = exact.find(op, start); at != std::string_view::npos)
                end = std::min(end, at + op.size());
        const std::string_view piece = exact.substr(start, end - start);
        if (start > 0 && Characters(lines.back()) + Characters(piece) > kDefinitionWidth)
            lines.emplace_back();
        lines.back() += piece;
        start = end;
    }
    lines.back() += " " + std::string(unit);
    return lines;
}

// A cell of such lines.
std::string WholeCell(std::initializer_list<std::string> lines) {
    std::string cell = "<td>";
    for (const std::string& line : lines) cell += Line(line);
    return cell + "</td>";
}

std::string Tables() {
    std::ostringstream html;
    // Each unit takes two rows: its name, the table's size and the deviation, which
    // never break; below them its definition, whose products break only between
    // their lines, and its note. Side by side they would not fit the help window.
    html << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
            "<tr><th>물리량</th><th>단위</th><th>이 표의 값</th><th>차이</th></tr>\n";
    for (const EntryRef& e : VisibleDeviations()) {
        const std::string_view unit = Category(e.id).reference;
        const UnitRecord d = DefinitionAt(e.id, e.pos);
        const Real dev = *Deviation(e.id, e.pos);
        html << "<tr>" << WholeCell({Escape(Caption(e.id))})
             << WholeCell({Escape(Labels(e.id)[static_cast<std::size_t>(e.pos)])})
             << WholeCell({"<code>" + Escape(FormatResult(TableSize(e.id, e.pos))) + "</code> " +
                           Escape(unit)})
             << WholeCell({Escape(DeviationText(dev))}) << "</tr>\n";
        // The decimal value goes on a line of its own below a product or quotient.
        html << "<tr><td></td><td colspan=\"3\">";
        for (const std::string& line : DefinitionLines(d.exact, unit)) html << Line(Escape(line));
        if (d.exact.find_first_of("/") != std::string_view::npos ||
            d.exact.find("×") != std::string_view::npos || d.exact.find("π") != std::string_view::npos)
            html << Line("≈ " + FormatResult(d.size, ".", 10) + " " + Escape(unit));
        if (!d.note.empty()) html << "<p style=\"margin-top:0; margin-bottom:0\">" << Escape(d.note) << "</p>";
        html << "</td></tr>\n";
    }
    html << "</table>\n";

    html << "<p>다음 단위는 하나로 정해진 정의가 없어서 차이를 셀 수 없습니다(<code>mervalo-cli --list</code>의 "
            "DEVIATION 칸에는 <code>-</code>).</p>\n"
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
            "<tr><th>물리량</th><th>단위</th><th>이 표의 값</th><th>까닭</th></tr>\n";
    for (const EntryRef& e : WithoutDefinition()) {
        const std::string_view unit = Category(e.id).reference;
        html << "<tr>" << WholeCell({Escape(Caption(e.id))})
             << WholeCell({Escape(Labels(e.id)[static_cast<std::size_t>(e.pos)])})
             << WholeCell({"<code>" + Escape(FormatResult(TableSize(e.id, e.pos))) + "</code> " +
                           Escape(unit)})
             << Cell(DefinitionAt(e.id, e.pos).note) << "</tr>\n";
    }
    html << "</table>";
    return html.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mervalo-accuracy-table SOURCE.html OUTPUT.html\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "mervalo-accuracy-table: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream source;
    source << in.rdbuf();
    std::string text = source.str();
    const std::size_t at = text.find(kMarker);
    if (at == std::string::npos || text.find(kMarker, at + 1) != std::string::npos) {
        std::cerr << "mervalo-accuracy-table: " << argv[1] << " must hold the line "
                  << kMarker << " exactly once\n";
        return 1;
    }
    text.replace(at, kMarker.size(), Tables());
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "mervalo-accuracy-table: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
