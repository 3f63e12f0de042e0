// SPDX-License-Identifier: MIT
#pragma once

namespace karvelo::resources {

// The chart's own font: Comic Neue regular and bold, built into the program,
// made known to Qt as application fonts. The layouts keep asking for
// "Comic Sans MS"; where that face is installed it wins, elsewhere the font
// substitution picks these. Call once, after the application object exists
// and before any window is built. Returns false if either face could not be
// registered.
bool RegisterChartFont();

// The family name the built-in faces register under.
inline constexpr const char* ChartFontFamily = "Comic Neue";

} // namespace karvelo::resources
