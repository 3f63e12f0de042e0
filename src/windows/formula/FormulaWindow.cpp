// SPDX-License-Identifier: MIT
#include "FormulaWindow.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Accessibility.h"
#include "FormulaTable.h"
#include "Output.h"
#include "RaisedCounts.h"
#include "Utf8.h"

namespace karvelo::windows {

namespace {

using display::CompositionColumn;
using runtime::ToQString;

// The result is said once the field has not changed for this long.
constexpr int SettleMilliseconds = 500;
// The window's width as it first opens; the labels wrap or cut within it.
constexpr int OpeningWidth = 560;
// The rows the table shows before it scrolls, as the window opens.
constexpr int OpeningRows = 6;
// The lines a refusal's message has room for.
constexpr int MessageLines = 2;

constexpr int Columns = static_cast<int>(display::CompositionColumnCount);

std::vector<catalogue::ElementNumber> ElementsOf(const display::FormulaResult& result)
{
    std::vector<catalogue::ElementNumber> elements;
    elements.reserve(result.Composition.size());
    for (const display::CompositionRow& row : result.Composition) elements.push_back(row.Element);
    return elements;
}

// A Copy key that a field with no text selected passes on to the window.
bool IsCopyWithoutSelection(QEvent* event, const QLineEdit& field)
{
    return event->type() == QEvent::ShortcutOverride &&
           static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !field.hasSelectedText();
}

} // namespace

TextSpan SpanOf(const QString& text, display::CharacterRange range)
{
    TextSpan span{.Start = static_cast<int>(text.size()), .Length = 0};
    int position = 0;
    for (int character = 1; position < text.size(); ++character) {
        const int units = text.at(position).isHighSurrogate() && position + 1 < text.size() &&
                                  text.at(position + 1).isLowSurrogate()
                              ? 2
                              : 1;
        if (character == range.First)
            span.Start = position;
        position += units;
        if (character == range.Last) {
            span.Length = std::max(0, position - span.Start);
            break;
        }
    }
    return span;
}

// Lines of text one under the other, their subscript digits lowered and
// their superscripts raised in the label's own font (RaisedCounts.h), each
// cut at the label's right edge. A label without text of its own:
// assistive technology reads its accessible name as static text.
class ScriptedLabel : public QLabel {
public:
    explicit ScriptedLabel(QWidget* parent) : QLabel(parent)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    // Shows the lines; spoken is what a screen reader reads of them.
    void SetLines(QStringList lines, const QString& spoken)
    {
        const bool taller = lines.size() != lines_.size();
        lines_ = std::move(lines);
        setAccessibleName(spoken);
        if (taller)
            updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        double width = 0;
        for (const QString& line : lines_) width = std::max(width, RaisedWidth(line, font()));
        return {static_cast<int>(std::ceil(width)), minimumSizeHint().height()};
    }

    QSize minimumSizeHint() const override
    {
        const auto lines = static_cast<double>(std::max<qsizetype>(1, lines_.size()));
        return {0, static_cast<int>(std::ceil(lines * RaisedLineHeight(font())))};
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        const double lineHeight = RaisedLineHeight(font());
        QRectF box(0, 0, width(), lineHeight);
        for (const QString& line : lines_) {
            PaintRaised(painter, box, Qt::AlignLeft, line, font());
            box.translate(0, lineHeight);
        }
    }

private:
    QStringList lines_;
};

// The rows of the composition, one per element in the order the formula
// names them.
class CompositionModel : public QAbstractTableModel {
public:
    explicit CompositionModel(QObject* parent) : QAbstractTableModel(parent) {}

    void SetRows(std::vector<display::CompositionRow> rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    std::optional<catalogue::ElementNumber> ElementAt(int row) const
    {
        if (row < 0 || row >= static_cast<int>(rows_.size()))
            return std::nullopt;
        return rows_[static_cast<std::size_t>(row)].Element;
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Columns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= static_cast<int>(rows_.size()))
            return {};
        const CompositionColumn column = ColumnAt(index.column());
        const display::CompositionRow& row = rows_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole)
            return ToQString(display::CompositionCell(row, column));
        if (role == Qt::AccessibleTextRole)
            return SpokenCell(row, column);
        if (role == Qt::TextAlignmentRole && display::IsNumericColumn(column))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= Columns)
            return {};
        return ToQString(display::CompositionHeading(ColumnAt(section)));
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    static CompositionColumn ColumnAt(int column)
    {
        return display::AllCompositionColumns[static_cast<std::size_t>(column)];
    }

    // What a screen reader reads for a cell, as in the Data window: the
    // element, the column's heading and the text shown ("Copper, Atoms:
    // 1"); the name alone in the Element column ("Element: Copper").
    static QString SpokenCell(const display::CompositionRow& row, CompositionColumn column)
    {
        QString shown = ToQString(display::CompositionHeading(column)) + QStringLiteral(": ") +
                        ToQString(display::CompositionCell(row, column));
        if (column == CompositionColumn::Name)
            return shown;
        return ToQString(row.Name) + QStringLiteral(", ") + shown;
    }

    std::vector<display::CompositionRow> rows_;
};

FormulaWindow::FormulaWindow(const ChartLink& link, Mark mark, Select select)
    : ChartWindow(link, WindowId::Formula, "FormulaWindow", QStringLiteral("Karvelo Formula"),
                  Qt::WindowMinMaxButtonsHint),
      mark_(link.Guarded(std::move(mark))), select_(link.Guarded(std::move(select)))
{
    Build();
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [this] { Tell(); });
    // Hidden, it takes its marks off the chart and says nothing more.
    connect(this, &QDialog::finished, this, [this] {
        settle_.stop();
        mark_(std::nullopt);
    });
}

FormulaWindow::~FormulaWindow()
{
    field_->blockSignals(true);
    text_->blockSignals(true);
}

void FormulaWindow::OpenAndTell()
{
    const bool wasShown = isVisible();
    Present();
    if (!wasShown && shown_ && reading_.Result)
        mark_(ElementsOf(*shown_));
}

void FormulaWindow::Build()
{
    field_ = new QComboBox(this);
    field_->setObjectName(QStringLiteral("Formula"));
    field_->setEditable(true);
    field_->setInsertPolicy(QComboBox::NoInsert);
    field_->setAccessibleName(QStringLiteral("Formula"));
    text_ = field_->lineEdit();
    text_->setObjectName(QStringLiteral("FormulaText"));
    text_->setAccessibleName(QStringLiteral("Formula"));

    // Under the field, the formula as read or the message of a refusal,
    // wrapped to the window's width, in a place of their own of a fixed
    // size: a message leaves the window as it is.
    auto* readOrRefused = new QWidget(this);
    readAs_ = new ScriptedLabel(readOrRefused);
    readAs_->setObjectName(QStringLiteral("ReadAs"));
    message_ = new QLabel(readOrRefused);
    message_->setObjectName(QStringLiteral("FormulaMessage"));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    message_->hide();
    auto* readOrRefusedLayout = new QVBoxLayout(readOrRefused);
    readOrRefusedLayout->setContentsMargins(0, 0, 0, 0);
    readOrRefusedLayout->addWidget(readAs_, 0, Qt::AlignTop);
    readOrRefusedLayout->addWidget(message_, 1);
    readOrRefused->setFixedHeight(std::max(MessageLines * message_->fontMetrics().lineSpacing(),
                                           static_cast<int>(std::ceil(RaisedLineHeight(readAs_->font())))));

    results_ = new QWidget(this);
    results_->setObjectName(QStringLiteral("Results"));
    const auto value = [this](const char* name) {
        auto* label = new QLabel(results_);
        label->setObjectName(QString::fromLatin1(name));
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        return label;
    };
    molarMass_ = value("MolarMass");
    notes_ = value("MassNotes");
    notes_->setWordWrap(true);
    hill_ = new ScriptedLabel(results_);
    hill_->setObjectName(QStringLiteral("HillFormula"));
    atoms_ = value("AtomCount");

    model_ = new CompositionModel(this);
    table_ = new QTableView(results_);
    table_->setObjectName(QStringLiteral("Composition"));
    table_->setAccessibleName(QStringLiteral("Composition"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                             (2 * table_->verticalHeader()->defaultSectionSize()) + (2 * table_->frameWidth()));

    partsCaption_ = new QLabel(QStringLiteral("Parts"), results_);
    parts_ = new ScriptedLabel(results_);
    parts_->setObjectName(QStringLiteral("Parts"));

    grams_ = new QLineEdit(results_);
    grams_->setObjectName(QStringLiteral("Grams"));
    grams_->setAccessibleName(QStringLiteral("Mass (g)"));
    moles_ = new QLineEdit(results_);
    moles_->setObjectName(QStringLiteral("Moles"));
    moles_->setAccessibleName(QStringLiteral("Amount (mol)"));
    units_ = value("FormulaUnits");
    amountMessage_ = value("AmountMessage");
    amountMessage_->setWordWrap(true);
    amountMessage_->hide();

    auto* facts = new QGridLayout;
    facts->setContentsMargins(0, 0, 0, 0);
    const auto caption = [this](const QString& text) { return new QLabel(text, results_); };
    facts->addWidget(caption(QStringLiteral("Molar mass")), 0, 0);
    facts->addWidget(molarMass_, 0, 1);
    facts->addWidget(notes_, 1, 1);
    facts->addWidget(caption(QStringLiteral("Hill formula")), 2, 0);
    facts->addWidget(hill_, 2, 1);
    facts->addWidget(caption(QStringLiteral("Atoms")), 3, 0);
    facts->addWidget(atoms_, 3, 1);
    facts->setColumnStretch(1, 1);

    auto* amounts = new QGridLayout;
    amounts->setContentsMargins(0, 0, 0, 0);
    amounts->addWidget(BuddyLabel(QStringLiteral("Mass (g)"), *grams_, results_), 0, 0);
    amounts->addWidget(grams_, 0, 1);
    amounts->addWidget(BuddyLabel(QStringLiteral("Amount (mol)"), *moles_, results_), 0, 2);
    amounts->addWidget(moles_, 0, 3);
    amounts->addWidget(caption(QStringLiteral("Formula units")), 1, 0);
    amounts->addWidget(units_, 1, 1, 1, 3);
    amounts->addWidget(amountMessage_, 2, 0, 1, 4);
    amounts->setColumnStretch(1, 1);
    amounts->setColumnStretch(3, 1);

    auto* partsRow = new QHBoxLayout;
    partsRow->addWidget(partsCaption_, 0, Qt::AlignTop);
    partsRow->addWidget(parts_, 1);

    auto* resultLayout = new QVBoxLayout(results_);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    resultLayout->addLayout(facts);
    resultLayout->addWidget(table_, 1);
    resultLayout->addLayout(partsRow);
    resultLayout->addLayout(amounts);

    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(BuddyLabel(QStringLiteral("Formula"), *field_));
    fieldRow->addWidget(field_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fieldRow);
    layout->addWidget(readOrRefused);
    layout->addWidget(results_, 1);
    layout->addWidget(ButtonRow());
    ShowNothing();

    AddCommand(Command::Copy, [this] { Copy(); });
    for (QObject* field : {static_cast<QObject*>(field_), static_cast<QObject*>(text_),
                           static_cast<QObject*>(grams_), static_cast<QObject*>(moles_)})
        field->installEventFilter(this);

    connect(field_, &QComboBox::editTextChanged, this, [this] { Read(); });
    connect(text_, &QLineEdit::returnPressed, this, [this] {
        settle_.stop();
        Tell();
    });
    connect(grams_, &QLineEdit::textEdited, this, [this] {
        typedAmount_ = AmountField::Grams;
        ShowAmounts();
    });
    connect(moles_, &QLineEdit::textEdited, this, [this] {
        typedAmount_ = AmountField::Moles;
        ShowAmounts();
    });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList chosen = table_->selectionModel()->selectedRows();
        if (!chosen.isEmpty())
            if (const auto element = model_->ElementAt(chosen.front().row()))
                select_(*element);
    });
}

// Room for the table's rows and for what an empty field leaves out: two
// lines of notes and two parts.
QSize FormulaWindow::OpeningSize(const QRect& /*screen*/, const QRect& /*main*/)
{
    const int rowHeight = table_->verticalHeader()->defaultSectionSize();
    const int tableHeight =
        table_->horizontalHeader()->sizeHint().height() + (OpeningRows * rowHeight) + (2 * table_->frameWidth());
    const int leftOut =
        (2 * fontMetrics().lineSpacing()) + static_cast<int>(std::ceil(2 * RaisedLineHeight(font())));
    return {std::max(OpeningWidth, sizeHint().width()),
            sizeHint().height() - table_->sizeHint().height() + tableHeight + leftOut};
}

void FormulaWindow::Read()
{
    refusedSelection_.reset();
    told_ = false;
    reading_ = display::ReadFormula(text_->text().toStdString());
    if (reading_.Result)
        ShowResult(*reading_.Result);
    else if (reading_.Refusal)
        ShowRefusal(*reading_.Refusal);
    else
        ShowNothing();
    if (reading_.IsEmpty())
        settle_.stop();
    else
        settle_.start();
}

void FormulaWindow::ShowResult(const display::FormulaResult& result)
{
    shown_ = result;
    message_->hide();
    message_->clear();
    readAs_->SetLines({QStringLiteral("Read as ") + ToQString(result.Text)},
                      QStringLiteral("Read as ") + ToQString(result.PlainText));
    readAs_->show();

    molarMass_->setText(ToQString(result.MolarMass) + QStringLiteral(" g/mol"));
    QStringList notes;
    for (const std::string* note : {&result.PrecisionNote, &result.BracketNote, &result.ChargeNote})
        if (!note->empty())
            notes << ToQString(*note);
    notes_->setText(notes.join(u'\n'));
    hill_->SetLines({ToQString(display::ScriptedText(result.HillPieces))}, ToQString(result.HillFormula));
    atoms_->setText(ToQString(result.AtomCountText));
    model_->SetRows(result.Composition);

    QStringList parts;
    QStringList spokenParts;
    for (const display::PartShare& part : result.Parts) {
        const QString share = QStringLiteral(": ") + ToQString(part.MassText) + QStringLiteral(" g/mol, ") +
                              ToQString(part.PercentText) + QStringLiteral(" %");
        parts << ToQString(display::ScriptedText(part.Pieces)) + share;
        spokenParts << ToQString(part.Text) + share;
    }
    parts_->SetLines(std::move(parts), spokenParts.join(QStringLiteral("; ")));
    partsCaption_->setVisible(!result.Parts.empty());
    parts_->setVisible(!result.Parts.empty());
    results_->setEnabled(true);
    ShowAmounts();

    mark_(ElementsOf(result));
}

// The message in words; the last result stays, greyed, and so do the
// chart's marks.
void FormulaWindow::ShowRefusal(const display::FormulaRefusal& refusal)
{
    message_->setText(ToQString(refusal.Message));
    message_->show();
    readAs_->hide();
    results_->setEnabled(false);
}

// An empty field: no result, no message, no marks.
void FormulaWindow::ShowNothing()
{
    shown_.reset();
    message_->hide();
    message_->clear();
    readAs_->SetLines({}, {});
    readAs_->hide();
    molarMass_->clear();
    notes_->clear();
    hill_->SetLines({}, {});
    atoms_->clear();
    model_->SetRows({});
    parts_->SetLines({}, {});
    partsCaption_->hide();
    parts_->hide();
    units_->clear();
    amountMessage_->hide();
    if (typedAmount_ == AmountField::Grams)
        moles_->clear();
    else if (typedAmount_ == AmountField::Moles)
        grams_->clear();
    results_->setEnabled(false);
    mark_(std::nullopt);
}

// Once per text: Return in the field reaches it twice, from the field and
// from the combo box that passes the key on.
void FormulaWindow::Tell()
{
    if (std::exchange(told_, true))
        return;
    if (reading_.Result) {
        Keep(text_->text().trimmed());
        if (runtime::AssistiveTechnologyListens())
            runtime::Announce(*this, reading_.Result->Spoken);
    } else if (reading_.Refusal) {
        const TextSpan span = SpanOf(text_->text(), reading_.Refusal->Where);
        cursorBeforeSelection_ = text_->cursorPosition();
        text_->setSelection(span.Start, span.Length);
        refusedSelection_ = span;
        if (runtime::AssistiveTechnologyListens())
            runtime::Announce(*this, reading_.Refusal->Spoken);
    }
}

// The formula at the end of the list, once; the field's text and cursor
// as they were.
void FormulaWindow::Keep(const QString& formula)
{
    const int cursor = text_->cursorPosition();
    const QSignalBlocker quiet(field_);
    int index = field_->findText(formula, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        field_->addItem(formula);
        index = field_->count() - 1;
    }
    const QString typed = text_->text();
    field_->setCurrentIndex(index);
    if (text_->text() != typed)
        text_->setText(typed);
    text_->setCursorPosition(cursor);
}

void FormulaWindow::ShowAmounts()
{
    if (!shown_ || typedAmount_ == AmountField::None)
        return;
    const display::Amounts amounts = typedAmount_ == AmountField::Grams
                                         ? display::AmountsFromGrams(*shown_, grams_->text().toStdString())
                                         : display::AmountsFromMoles(*shown_, moles_->text().toStdString());
    if (typedAmount_ == AmountField::Grams)
        moles_->setText(ToQString(amounts.Moles));
    else
        grams_->setText(ToQString(amounts.Grams));
    units_->setText(ToQString(amounts.FormulaUnits));
    amountMessage_->setText(ToQString(amounts.Refusal));
    amountMessage_->setVisible(!amounts.Refusal.empty());
}

// The formula shown, its molar mass and its table; nothing while the text
// is refused or empty, when the clipboard keeps what it has.
void FormulaWindow::Copy()
{
    if (!reading_.Result)
        return;
    const display::FormulaResult& result = *reading_.Result;
    CopyNamed(*this, result.PlainText, display::FormulaAsText(result), display::FormulaAsHtml(result));
}

bool FormulaWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A field with no text selected leaves Ctrl+C to the window's Copy.
    const QLineEdit* field = watched == field_ ? text_ : qobject_cast<QLineEdit*>(watched);
    if (field != nullptr && IsCopyWithoutSelection(event, *field)) {
        event->ignore();
        return true;
    }
    // The refused characters the window selected are a mark, not the
    // user's choice: a key that types or deletes goes on from the cursor.
    if (event->type() == QEvent::KeyPress && refusedSelection_ && field != nullptr && field == text_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool edits = (!key->text().isEmpty() && key->text().at(0).isPrint()) ||
                           key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
        if (edits) {
            if (field->selectionStart() == refusedSelection_->Start &&
                static_cast<int>(field->selectedText().size()) == refusedSelection_->Length)
                text_->setCursorPosition(cursorBeforeSelection_);
            refusedSelection_.reset();
        }
    }
    return ChartWindow::eventFilter(watched, event);
}

} // namespace karvelo::windows
