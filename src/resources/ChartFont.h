// SPDX-License-Identifier: MIT
#pragma once

namespace karvelo::resources {

// The face the chart's layouts ask for.
inline constexpr const char* LayoutFontFace = "Comic Sans MS";

// The family name the built-in faces register under.
inline constexpr const char* ChartFontFamily = "Comic Neue";

// The chart's own font: Comic Neue regular and bold, built into the program,
// made known to Qt as application fonts, and named as the substitute for the
// layouts' face: where that face is installed it wins, elsewhere these are
// drawn. Call once, after the application object exists and before any
// window is built. Returns false if either face could not be registered.
bool RegisterChartFont();

} // namespace karvelo::resources
