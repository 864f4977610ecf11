// SPDX-License-Identifier: MIT
// Build step of the help document: replaces the marker line in the help source with
// the accuracy tables generated from the definitions beside the catalogue, so the
// help can never drift from the data.
//
// Usage: mervalo-accuracy-table SOURCE.html OUTPUT.html
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "Definitions.h"
#include "Unit2.h"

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

std::string Tables() {
    std::ostringstream html;
    html << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
            "<tr><th>물리량</th><th>단위</th><th>정의</th><th>이 표의 값</th><th>차이</th>"
            "<th>비고</th></tr>\n";
    for (const EntryRef& e : VisibleDeviations()) {
        const std::string_view unit = DefinitionsOf(e.id).unit;
        const UnitDefinition& d = DefinitionAt(e.id, e.pos);
        const long double dev = *Deviation(e.id, e.pos);
        std::string exact = std::string(d.exact) + " " + std::string(unit);
        if (!IsPlainDecimal(d.exact))
            exact += " ≈ " + FormatResult(EvaluateExact(d.exact), ".", 10) + " " + std::string(unit);
        html << "<tr>" << Cell(Caption(e.id)) << Cell(Labels(e.id)[static_cast<std::size_t>(e.pos)])
             << Cell(exact)
             << "<td><code>" << Escape(FormatResult(TableSize(e.id, e.pos))) << "</code> "
             << Escape(unit) << "</td>" << Cell(DeviationText(dev)) << Cell(d.note) << "</tr>\n";
    }
    html << "</table>\n";

    html << "<p>다음 단위는 하나로 정해진 정의가 없어서 차이를 셀 수 없습니다(<code>mervalo-cli --list</code>의 "
            "DEVIATION 칸에는 <code>-</code>).</p>\n"
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
            "<tr><th>물리량</th><th>단위</th><th>이 표의 값</th><th>까닭</th></tr>\n";
    for (const EntryRef& e : WithoutDefinition()) {
        const std::string_view unit = DefinitionsOf(e.id).unit;
        html << "<tr>" << Cell(Caption(e.id)) << Cell(Labels(e.id)[static_cast<std::size_t>(e.pos)])
             << "<td><code>" << Escape(FormatResult(TableSize(e.id, e.pos))) << "</code> "
             << Escape(unit) << "</td>" << Cell(DefinitionAt(e.id, e.pos).note) << "</tr>\n";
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
