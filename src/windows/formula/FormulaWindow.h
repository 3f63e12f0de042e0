// SPDX-License-Identifier: MIT
#pragma once

// The Formula window: a chemical formula typed in the Formula field is read
// as it is typed (display::ReadFormula) and its result shown under it: the
// formula as read with its counts lowered and its charge raised, the molar
// mass with the lines that say how it is rounded and what it leaves out,
// the Hill formula, the number of atoms, the composition table and, for a
// formula of several parts, each part's share; the Mass and Amount fields
// turn grams into moles and back for the formula. Every text shown comes
// from the formula reader; the window computes nothing.
//
// A refused formula shows the reader's message under the field and leaves
// the last result shown, greyed; the characters it concerns are selected
// once the message is said. While the window shows a formula that reads,
// the chart marks its elements (see Mark); hiding the window takes the
// marks off. A row chosen in the table selects its element in the chart.
// The result is said 500 ms after the last change of the field, or at once
// on Return; the formulas said or entered are kept in the field's list for
// the session.

#include <functional>
#include <optional>
#include <vector>

#include <QTimer>

#include "ChartWindow.h"
#include "ElementNumber.h"
#include "Formula.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace karvelo::windows {

class CompositionModel;
class ScriptedLabel;

// Where characters First to Last of the range, counted in code points from
// 1, lie in the text: the first UTF-16 position and the number of UTF-16
// units, within the text.
struct TextSpan {
    int Start = 0;
    int Length = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};
TextSpan SpanOf(const QString& text, display::CharacterRange range);

class FormulaWindow : public ChartWindow {
public:
    // Marks the elements on the chart; none: takes the marks off.
    using Mark = std::function<void(std::optional<std::vector<catalogue::ElementNumber>> elements)>;
    // Selects the element in the chart, as a click on its button does.
    using Select = std::function<void(catalogue::ElementNumber element)>;

    // Builds the window, hidden.
    FormulaWindow(const ChartLink& link, Mark mark, Select select);
    FormulaWindow(const FormulaWindow&) = delete;
    FormulaWindow& operator=(const FormulaWindow&) = delete;
    FormulaWindow(FormulaWindow&&) = delete;
    FormulaWindow& operator=(FormulaWindow&&) = delete;
    ~FormulaWindow() override;

    // Shows the window and marks the chart with the formula it shows;
    // brings it forward when it is showing.
    void OpenAndTell();

protected:
    QSize OpeningSize(const QRect& screen, const QRect& main) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class AmountField { None, Grams, Moles };

    void Build();
    // Reads the field's text and shows what it gives.
    void Read();
    void ShowResult(const display::FormulaResult& result);
    void ShowRefusal(const display::FormulaRefusal& refusal);
    void ShowNothing();
    // Says the result or the refusal of the text read last; keeps a
    // formula that reads in the list, and selects the characters a refusal
    // concerns.
    void Tell();
    void Keep(const QString& formula);
    void ShowAmounts();
    void Copy();

    Mark mark_;
    Select select_;
    QTimer settle_;
    display::FormulaReading reading_;
    // Whether the reading of the text has been said.
    bool told_ = false;
    // The result shown, greyed while the text is refused.
    std::optional<display::FormulaResult> shown_;
    AmountField typedAmount_ = AmountField::None;
    // The refused characters the window selected, and where the cursor was
    // before: a key typed there goes on from the cursor rather than
    // replacing them.
    std::optional<TextSpan> refusedSelection_;
    int cursorBeforeSelection_ = 0;

    QComboBox* field_ = nullptr;
    QLineEdit* text_ = nullptr;
    ScriptedLabel* readAs_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* results_ = nullptr;
    QLabel* molarMass_ = nullptr;
    QLabel* notes_ = nullptr;
    ScriptedLabel* hill_ = nullptr;
    QLabel* atoms_ = nullptr;
    CompositionModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* partsCaption_ = nullptr;
    ScriptedLabel* parts_ = nullptr;
    QLineEdit* grams_ = nullptr;
    QLineEdit* moles_ = nullptr;
    QLabel* units_ = nullptr;
    QLabel* amountMessage_ = nullptr;
};

} // namespace karvelo::windows
