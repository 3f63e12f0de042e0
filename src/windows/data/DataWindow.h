// SPDX-License-Identifier: MIT
#pragma once

// The Data window: every element in one table, sorted by any column (its
// header or the "Sort by" controls) and filtered by the Filter field, with a
// plot of one property against the atomic number under it. A row chosen in
// the table or a point clicked on the plot selects the element in the chart;
// an element selected in the chart selects its row. Ctrl+C copies the
// selected row, Ctrl+S saves the rows as shown as a CSV table or a PDF
// property sheet, Ctrl+P prints the sheet. The last column holds each
// element's state at the temperature it is given (298 K until then).

#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

#include "ChartView.h"
#include "ChartWindow.h"
#include "ElementNumber.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;

namespace karvelo::windows {

class ElementModel;
class ElementRows;
class PlotView;

class DataWindow : public ChartWindow {
public:
    // Selects the element in the chart, as a click on its button does.
    using Select = std::function<void(catalogue::ElementNumber element)>;

    // Builds the window, hidden.
    DataWindow(const ChartLink& link, Select select);

    // The element the chart shows: its row is selected, unless the filter
    // hides it, and its point is marked on the plot. Nothing is told back
    // to the chart.
    void SetSelected(std::optional<catalogue::ElementNumber> element);

    // The temperature of the state column: its heading and cells, the rows
    // a state named in the filter keeps, and their order when sorted by it;
    // the copy, the CSV and the property sheet follow.
    void SetStateKelvin(double kelvin);

    // The records of the rows as the table shows them, sorted and filtered.
    std::vector<int> RowsShown() const;

protected:
    QSize OpeningSize(const QRect& screen, const QRect& main) override;

private:
    void Build();
    void ShowSelectedRow();
    void ScrollToSelected();
    void CopyRows();
    void SaveRows();
    void PrintRows();

    Select select_;
    std::optional<catalogue::ElementNumber> selected_;
    double stateKelvin_ = display::StartKelvin;
    // Set while the table follows the chart, whose selection is then not
    // told back to it.
    bool following_ = false;
    QLineEdit* filter_ = nullptr;
    QComboBox* sortBy_ = nullptr;
    QCheckBox* descending_ = nullptr;
    ElementModel* model_ = nullptr;
    ElementRows* rows_ = nullptr;
    QTableView* table_ = nullptr;
    PlotView* plot_ = nullptr;
    // Restarted by each change of the filter; when it runs out, the rows
    // left are said.
    QTimer filterSettle_;
};

} // namespace karvelo::windows
