// SPDX-License-Identifier: MIT
#pragma once

// The table as a property sheet: landscape A4 or Letter as the chart's page,
// the header row repeated on every page, page numbers, text as text in the
// chart's font, no images.

#include <span>

#include <QString>

class QIODevice;
class QWidget;

namespace karvelo::windows {

// Writes the rows (records, in the order shown) as a PDF property sheet,
// their states at the temperature. False when the PDF could not be begun.
bool WritePropertySheet(QIODevice& out, std::span<const int> records, double stateKelvin);

// Opens the print dialog for the sheet, modal to the parent; returns at
// once.
void PrintPropertySheet(QWidget& parent, std::span<const int> records, double stateKelvin);

} // namespace karvelo::windows
