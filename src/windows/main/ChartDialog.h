// SPDX-License-Identifier: MIT
#pragma once

// What the chart's own dialogs (Keyboard, View, Data) share: a title bar
// with a close button only, the chart's font and back colour, and, once
// hidden, the keyboard handed back to the chart.

#include <Qt>

class QDialog;
class QString;
class QWidget;

namespace karvelo::windows {

inline constexpr Qt::WindowFlags ChartDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Names the dialog, titles it, gives it the chart's font and back colour,
// and has it activate the owner when it is hidden and no other window took
// the keyboard, as a window manager would; without one no window would be
// active.
void DressAsChartDialog(QDialog& dialog, QWidget& owner, const char* objectName, const QString& title);

} // namespace karvelo::windows
