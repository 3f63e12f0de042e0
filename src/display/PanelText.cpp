// SPDX-License-Identifier: MIT
#include "PanelText.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "Html.h"

namespace karvelo::display {
namespace {

// Nothing selected yet: every slot is empty, as the window's Load left it.
bool ShowsNothing(const PropertyPanel& panel)
{
    const auto& slots = AllSlots();
    return std::all_of(slots.begin(), slots.end(),
                       [&panel](PanelSlot slot) { return panel.SlotText(slot).empty(); });
}

std::string Line(std::string_view caption, std::string_view value)
{
    std::string line(caption);
    if (!value.empty())
        line.append(" ").append(value);
    return line.append("\n");
}

std::string HtmlRow(std::string_view caption, std::string_view valueHtml)
{
    std::string row = "<tr><td>";
    row.append(EscapedHtml(caption)).append("</td><td>").append(valueHtml).append("</td></tr>\n");
    return row;
}

// The configuration with its counts raised.
std::string ConfigurationHtml(const PropertyPanel& panel)
{
    return ConfigurationText(panel, [](std::string_view subshell, std::string_view count) {
        return EscapedHtml(subshell).append("<sup>").append(EscapedHtml(count)).append("</sup>");
    });
}

bool IsConfiguration(const CaptionedRow& row) { return row.Slot == SubshellSlot(1); }

} // namespace

std::string PanelPlainText(const PropertyPanel& panel, std::span<const CaptionedRow> rows)
{
    if (ShowsNothing(panel))
        return {};
    std::string text;
    for (const CaptionedRow& row : rows)
        text += Line(row.Caption, IsConfiguration(row) ? ConfigurationText(panel) : panel.SlotText(row.Slot));
    return text;
}

std::string PanelHtml(const PropertyPanel& panel, std::span<const CaptionedRow> rows)
{
    if (ShowsNothing(panel))
        return {};
    std::string html = "<meta charset=\"utf-8\">\n<table>\n";
    for (const CaptionedRow& row : rows)
        html += HtmlRow(row.Caption,
                        IsConfiguration(row) ? ConfigurationHtml(panel) : EscapedHtml(panel.SlotText(row.Slot)));
    return html + "</table>\n";
}

} // namespace karvelo::display
