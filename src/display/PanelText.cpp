// SPDX-License-Identifier: MIT
#include "PanelText.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace karvelo::display {
namespace {

static_assert(HoldsEachValueSlotOnce(ReadingOrder));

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

std::string EscapedHtml(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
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

} // namespace

std::string PanelPlainText(const PropertyPanel& panel, const CaptionOf& caption)
{
    if (ShowsNothing(panel))
        return {};
    std::string text;
    for (PanelSlot slot : ReadingOrder) text += Line(caption(slot), panel.SlotText(slot));
    return text + Line(caption(SubshellSlot(1)), ConfigurationText(panel));
}

std::string PanelHtml(const PropertyPanel& panel, const CaptionOf& caption)
{
    if (ShowsNothing(panel))
        return {};
    std::string html = "<meta charset=\"utf-8\">\n<table>\n";
    for (PanelSlot slot : ReadingOrder) html += HtmlRow(caption(slot), EscapedHtml(panel.SlotText(slot)));
    html += HtmlRow(caption(SubshellSlot(1)), ConfigurationHtml(panel));
    return html + "</table>\n";
}

} // namespace karvelo::display
