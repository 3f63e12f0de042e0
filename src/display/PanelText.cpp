// SPDX-License-Identifier: MIT
#include "PanelText.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace karvelo::display {
namespace {

constexpr int ValueSlotCount = static_cast<int>(PanelSlot::Label55);

// Every value slot has exactly one caption.
constexpr bool EachValueSlotCaptionedOnce()
{
    std::array<int, ValueSlotCount> seen{};
    for (const CaptionedSlot& row : ReadingOrder) {
        const int index = static_cast<int>(row.Value);
        if (index < 0 || index >= ValueSlotCount)
            return false;
        ++seen[static_cast<std::size_t>(index)];
    }
    return std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; });
}
static_assert(ReadingOrder.size() == ValueSlotCount && EachValueSlotCaptionedOnce());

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

// The filled pairs of the configuration row, from the left, each as
// subshell and count joined by the given mark-up.
std::string Configuration(const PropertyPanel& panel, bool html)
{
    std::string text;
    for (int pair = 1; pair <= ConfigurationPairCount; ++pair) {
        const std::string& subshell = panel.SlotText(SubshellSlot(pair));
        const std::string& count = panel.SlotText(CountSlot(pair));
        if (subshell.empty() && count.empty())
            continue;
        if (!text.empty())
            text += ' ';
        if (html)
            text.append(EscapedHtml(subshell)).append("<sup>").append(EscapedHtml(count)).append("</sup>");
        else
            text.append(subshell).append(count);
    }
    return text;
}

} // namespace

std::string PanelPlainText(const PropertyPanel& panel, const CaptionOf& caption)
{
    if (ShowsNothing(panel))
        return {};
    std::string text;
    for (const CaptionedSlot& row : ReadingOrder)
        text += Line(caption(row.CaptionLabel), panel.SlotText(row.Value));
    return text + Line(caption(ConfigurationCaptionLabel), Configuration(panel, false));
}

std::string PanelHtml(const PropertyPanel& panel, const CaptionOf& caption)
{
    if (ShowsNothing(panel))
        return {};
    std::string html = "<meta charset=\"utf-8\">\n<table>\n";
    for (const CaptionedSlot& row : ReadingOrder)
        html += HtmlRow(caption(row.CaptionLabel), EscapedHtml(panel.SlotText(row.Value)));
    html += HtmlRow(caption(ConfigurationCaptionLabel), Configuration(panel, true));
    return html + "</table>\n";
}

} // namespace karvelo::display
