// SPDX-License-Identifier: MIT
#pragma once

// The Data window: every element in one table, sorted by any column (its
// header or the "Sort by" controls) and filtered by the Filter field, with a
// plot of one property against the atomic number under it. A row chosen in
// the table or a point clicked on the plot selects the element in the chart;
// an element selected in the chart selects its row. Ctrl+C copies the
// selected row, Ctrl+S saves the rows as shown as a CSV table or a PDF
// property sheet, Ctrl+P prints the sheet. Modeless, beside the main window;
// Escape, its Close button and the window system's close hide it and hand
// activation back to the main window. Built the first time it is shown.

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace karvelo::windows {

class DataWindow {
public:
    struct Hooks {
        // Selects the element (1 to 118) in the chart, as a click on its
        // button does.
        std::function<void(int element)> Select;
        // Opens the View window.
        std::function<void()> OpenView;
    };

    // Builds the window, hidden, as a dialog of the owner.
    DataWindow(QWidget& owner, Hooks hooks);
    ~DataWindow();
    DataWindow(const DataWindow&) = delete;
    DataWindow& operator=(const DataWindow&) = delete;
    DataWindow(DataWindow&&) = delete;
    DataWindow& operator=(DataWindow&&) = delete;

    // Shows and activates the window, placed beside the owner the first
    // time; brings it forward when it is showing.
    void Open();

    // The element the chart shows (0: none): its row is selected, unless
    // the filter hides it, and its point is marked on the plot. Nothing is
    // told back to the chart.
    void SetSelected(int element);

    // The records of the rows as the table shows them, sorted and filtered.
    std::vector<int> RowsShown() const;

    QWidget& Window();

    class Dialog;

private:
    std::unique_ptr<Dialog> dialog_;
};

} // namespace karvelo::windows
