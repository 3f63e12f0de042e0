// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

namespace karvelo::runtime {

// The one colour scheme the windows are drawn in, whatever the desktop's
// theme, colour scheme or style override says: the light scheme of Qt's
// Fusion style, every role of it set. (Fusion's own standardPalette()
// follows the platform theme, a dark one included, so the colours are
// written out.)
const QPalette& LightScheme();

} // namespace karvelo::runtime
