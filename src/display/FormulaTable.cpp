// SPDX-License-Identifier: MIT
#include "FormulaTable.h"

#include <array>

#include "Html.h"
#include "Joined.h"

namespace karvelo::display {

std::string_view CompositionHeading(CompositionColumn column)
{
    switch (column) {
    case CompositionColumn::Name: return "Element";
    case CompositionColumn::Symbol: return "Symbol";
    case CompositionColumn::Atoms: return "Atoms";
    case CompositionColumn::AtomicWeight: return "Atomic weight";
    case CompositionColumn::Mass: return "Mass (g/mol)";
    case CompositionColumn::Percent: return "Mass %";
    }
    return {};
}

bool IsNumericColumn(CompositionColumn column)
{
    return column != CompositionColumn::Name && column != CompositionColumn::Symbol;
}

std::string_view CompositionCell(const CompositionRow& row, CompositionColumn column)
{
    switch (column) {
    case CompositionColumn::Name: return row.Name;
    case CompositionColumn::Symbol: return row.Symbol;
    case CompositionColumn::Atoms: return row.AtomsText;
    case CompositionColumn::AtomicWeight: return row.WeightText;
    case CompositionColumn::Mass: return row.MassText;
    case CompositionColumn::Percent: return row.PercentText;
    }
    return {};
}

std::string ScriptedText(const std::vector<FormulaPiece>& pieces)
{
    // UTF-8 of the subscript and superscript digits 0 to 9, and of the
    // superscript signs.
    static constexpr std::array<std::string_view, 10> Subscripts{"\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
                                                                 "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
    static constexpr std::array<std::string_view, 10> Superscripts{
        "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074", "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    constexpr std::string_view Minus = "\u2212";
    std::string text;
    for (const FormulaPiece& piece : pieces) {
        if (piece.Style == PieceStyle::Normal) {
            text += piece.Text;
            continue;
        }
        const auto& digits = piece.Style == PieceStyle::Subscript ? Subscripts : Superscripts;
        std::string_view rest = piece.Text;
        while (!rest.empty()) {
            const char c = rest.front();
            std::size_t used = 1;
            if (c >= '0' && c <= '9') {
                text += digits.at(static_cast<std::size_t>(c - '0'));
            } else if (c == '+' && piece.Style == PieceStyle::Superscript) {
                text += "\u207A";
            } else if (rest.starts_with(Minus) && piece.Style == PieceStyle::Superscript) {
                text += "\u207B";
                used = Minus.size();
            } else {
                text += c;
            }
            rest.remove_prefix(used);
        }
    }
    return text;
}

std::string MolarMassLine(const FormulaResult& formula)
{
    return Joined({"Molar mass: ", formula.MolarMass, " g/mol"});
}

std::string FormulaAsText(const FormulaResult& formula)
{
    std::string text = Joined({formula.PlainText, "\n", MolarMassLine(formula), "\n"});
    const auto line = [&text](auto cell) {
        for (const CompositionColumn column : AllCompositionColumns)
            text.append(column == AllCompositionColumns.front() ? "" : "\t").append(cell(column));
        text += '\n';
    };
    line(CompositionHeading);
    for (const CompositionRow& row : formula.Composition)
        line([&row](CompositionColumn column) { return CompositionCell(row, column); });
    return text;
}

std::string FormulaAsHtml(const FormulaResult& formula)
{
    std::string html = "<meta charset=\"utf-8\">\n<p>";
    for (const FormulaPiece& piece : formula.Pieces) {
        const std::string text = EscapedHtml(piece.Text);
        switch (piece.Style) {
        case PieceStyle::Normal: html += text; break;
        case PieceStyle::Subscript: html.append("<sub>").append(text).append("</sub>"); break;
        case PieceStyle::Superscript: html.append("<sup>").append(text).append("</sup>"); break;
        }
    }
    html.append("</p>\n<p>").append(EscapedHtml(MolarMassLine(formula))).append("</p>\n<table>\n");
    const auto row = [&html](std::string_view tag, auto cell) {
        html += "<tr>";
        for (const CompositionColumn column : AllCompositionColumns)
            html.append("<")
                .append(tag)
                .append(">")
                .append(EscapedHtml(cell(column)))
                .append("</")
                .append(tag)
                .append(">");
        html += "</tr>\n";
    };
    row("th", CompositionHeading);
    for (const CompositionRow& composition : formula.Composition)
        row("td", [&composition](CompositionColumn column) { return CompositionCell(composition, column); });
    return html += "</table>\n";
}

} // namespace karvelo::display
