// SPDX-License-Identifier: MIT
// The checks of the added windows, the menu and the chart's look in a view
// (see Checks.h); the rest of Checks is in Checks.cpp.

#include <QAbstractProxyModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTableView>

#include <algorithm>
#include <cmath>

#include "CatalogueOracle.h"
#include "Checks.h"
#include "ElementCatalog.h"
#include "PlotView.h"
#include "SoakText.h"

namespace karvelo::soak {

namespace {

constexpr std::array<const char*, WindowCount> WindowNames{"the main window", "About", "the Keyboard window",
                                                           "the View window", "the Data window"};
constexpr int StateAtTemperature = 1; // the entry of Colour by
// Inside an element button's 2-pixel edge: the face, where the caption
// and a state letter (3 pixels in from a corner) are drawn, and on the
// focused button its focus mark.
constexpr int ButtonInset = 3;
// The two ends of the cividis map (Nuñez, Anderton and Renslow, 2018).
constexpr QRgb DarkEnd = 0xFF00224E;
constexpr QRgb LightEnd = 0xFFFEE838;
constexpr QRgb NoValueGrey = 0xFFDCDCDC;
// Relative luminance may fall by this much between neighbouring entries of
// the map, as its 8-bit channels are rounded.
constexpr double LuminanceSlack = 1e-4;
// The entries of Plot and the properties the plot then shows.
constexpr std::array<display::Property, 4> PlotOfEntry{display::Property::AtomicWeight, display::Property::Density,
                                                       display::Property::MeltingPoint,
                                                       display::Property::BoilingPoint};

std::size_t At(Window window) { return static_cast<std::size_t>(window); }

QWidget* WidgetOf(const ChartControls& controls, Window window)
{
    switch (window) {
    case Window::Main: return controls.Main;
    case Window::About: return controls.About;
    case Window::Keyboard: return controls.Keyboard.Window;
    case Window::View: return controls.View.Window;
    case Window::Data: return controls.Data.Window;
    }
    return nullptr;
}

std::string Quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

std::string Hex(QRgb colour)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text = "#";
    for (const int shift : {20, 16, 12, 8, 4, 0}) text += digits[(colour >> shift) & 0xF];
    return text;
}

// WCAG 2 relative luminance of an 8-bit sRGB colour.
double Luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

// Black or white, whichever contrasts more with the colour (WCAG 2).
QRgb TextColourOn(QRgb back)
{
    const double luminance = Luminance(back);
    return (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05) ? 0xFF000000U : 0xFFFFFFFFU;
}

int Distance2(QRgb a, QRgb b)
{
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

// What an element button's face shows: the colour most of it has, whether
// any text is on it (pixels nearer the text colour than the face's), and
// whether a darker grey hatch crosses a grey face.
struct Face {
    QRgb Back = 0;
    bool Text = false;
    bool Hatch = false;
};

// A few pixels of text colour make text; fewer may be the edge of a hatch.
constexpr int TextPixels = 3;

Face FaceIn(const QImage& image, const QRect& box)
{
    QHash<QRgb, int> counts;
    const QRect inside = box.adjusted(ButtonInset, ButtonInset, -ButtonInset, -ButtonInset);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000U];
    Face face;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            face.Back = it.key();
        }
    const QRgb text = TextColourOn(face.Back);
    int textPixels = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb colour = it.key();
        if (Distance2(colour, text) < Distance2(colour, face.Back))
            textPixels += it.value();
        else if (qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour) &&
                 qRed(colour) < qRed(face.Back))
            face.Hatch = true;
    }
    face.Text = textPixels >= TextPixels;
    return face;
}

// The record a row of the Data window shows: the row of the table's
// source model it maps to (one row a record, in record order), since
// records 113, 115 and 117 all show "-" as their number.
int RecordInRow(const QTableView& table, int row)
{
    const auto* rows = qobject_cast<const QAbstractProxyModel*>(table.model());
    return rows == nullptr ? 0 : rows->mapToSource(rows->index(row, 0)).row() + 1;
}

} // namespace

void Checks::ExpectShown(Window window)
{
    if (!shown_[At(window)])
        opener_[At(window)] = front_;
    shown_[At(window)] = true;
    front_ = window;
    // Shown again, the View window tells its choice to the chart again.
    lookChanged_ = lookChanged_ || window == Window::View;
    dataChanged_ = dataChanged_ || window == Window::Data;
}

void Checks::ExpectHidden(Window window)
{
    shown_[At(window)] = false;
    lookChanged_ = lookChanged_ || window == Window::View;
    const Window opener = opener_[At(window)];
    if (opener != Window::Main && shown_[At(opener)])
        front_ = opener;
    else
        MainActivated();
}

void Checks::Activated(Window window)
{
    if (window == Window::Main)
        MainActivated();
    else
        front_ = window;
}

void Checks::CheckMenu(const QStringList& entries, const std::vector<bool>& enabled)
{
    const QStringList expected{"Copy",       "Print\u2026", "Save Chart As\u2026", "",
                               "View\u2026", "Data\u2026",  "Formula\u2026",       "Keyboard"};
    if (entries != expected)
        Fail("the menu offers " + Quoted(entries.join('|')) + ", expected " + Quoted(expected.join('|')));
    else if (enabled.front() != (selected_ != 0))
        Fail(std::string("the menu's Copy is ") + (enabled.front() ? "enabled" : "disabled") + " with element " +
             Number(selected_) + " selected");
    else if (!std::all_of(enabled.begin() + 1, enabled.end(), [](bool on) { return on; }))
        Fail("an entry of the menu other than Copy is disabled");
}

void Checks::CheckModal(MenuEntry entry, const std::optional<ModalSeen>& seen)
{
    const std::string what = seen ? seen->Class.toStdString() + " " + Quoted(seen->Title) : "none";
    switch (entry) {
    case MenuEntry::Print:
        if (!seen || seen->Class != "QPrintDialog")
            Fail("Print\u2026 opened " + what + ", expected Qt's print dialog");
        break;
    case MenuEntry::SaveChartAs: {
        const QString name = "/" + QString::fromStdString(SuggestedChartName(selected_));
        if (!seen || seen->Class != "QFileDialog" || seen->Title != "Save Chart As" || !seen->File.endsWith(name))
            Fail("Save Chart As\u2026 opened " + what + (seen ? " suggesting " + Quoted(seen->File) : "") +
                 ", expected a file dialog \"Save Chart As\" suggesting " + Quoted(name.mid(1)));
        break;
    }
    default:
        if (seen)
            Fail("a menu entry that opens no dialog opened " + what);
        break;
    }
}

void Checks::ExpectColouring(int entry)
{
    lookChanged_ = lookChanged_ || entry != view_.Colouring;
    view_.Colouring = entry;
}

void Checks::ExpectSliderValue(int kelvin)
{
    if (kelvin == std::lround(view_.Kelvin))
        return; // the slider did not move: nothing changes
    view_.Kelvin = kelvin;
    view_.Field = QString::fromStdString(Number(kelvin)) + " K";
    view_.Refused = false;
    view_.Colouring = StateAtTemperature;
    lookChanged_ = true;
}

void Checks::ExpectTemperature(const QString& typed, std::optional<double> kelvin)
{
    view_.Field = typed;
    view_.Refused = !kelvin.has_value();
    if (kelvin) {
        view_.Kelvin = *kelvin;
        view_.Colouring = StateAtTemperature;
        lookChanged_ = true;
    }
}

void Checks::ExpectToggled(int box)
{
    view_.Checked[static_cast<std::size_t>(box)] = !view_.Checked[static_cast<std::size_t>(box)];
    lookChanged_ = true;
}

void Checks::ExpectFilter(const QString& text)
{
    data_.Filter = text;
    dataChanged_ = true;
}

void Checks::ExpectHeadingClick(std::size_t column)
{
    data_.Descending = column == data_.Column && !data_.Descending;
    data_.Column = column;
    dataChanged_ = true;
}

void Checks::ExpectSortBy(std::size_t column)
{
    data_.Column = column;
    dataChanged_ = true;
}

void Checks::ExpectDescendingToggled()
{
    data_.Descending = !data_.Descending;
    dataChanged_ = true;
}

void Checks::ExpectPlot(int entry)
{
    data_.Plot = entry;
    dataChanged_ = true;
}

std::vector<int> Checks::ExpectedRows() const
{
    std::vector<int> rows;
    const std::vector<bool> kept = KeptRecords(data_.Filter.toStdString(), view_.Kelvin);
    for (int record : SortedRecords(data_.Column, data_.Descending, view_.Kelvin))
        if (kept[static_cast<std::size_t>(record)])
            rows.push_back(record);
    return rows;
}

void Checks::CheckWindows()
{
    for (const Window window : {Window::Keyboard, Window::View, Window::Data}) {
        const QWidget* widget = WidgetOf(controls_, window);
        const bool visible = widget != nullptr && widget->isVisible();
        if (visible != shown_[At(window)])
            Fail(std::string(WindowNames[At(window)]) +
                 (visible ? " is shown, expected hidden" : " is hidden, expected shown"));
    }
    const QWidget* active = WidgetOf(controls_, front_);
    if (QApplication::activeWindow() != active)
        Fail(std::string("the active window is ") +
             (QApplication::activeWindow() ? NameOf(*QApplication::activeWindow()) : "none") + ", expected " +
             WindowNames[At(front_)]);
    if (controls_.View.Window != nullptr)
        CheckView();
    if (controls_.Data.Window != nullptr)
        CheckData();
    if (lookChanged_) {
        lookChanged_ = false;
        CheckChartLook();
    }
}

void Checks::CheckView()
{
    const ChartControls::ViewControls& shown = controls_.View;
    const auto sliderValue = static_cast<int>(std::lround(view_.Kelvin));
    if (shown.ColourBy->currentIndex() != view_.Colouring)
        Fail("Colour by shows entry " + Number(shown.ColourBy->currentIndex()) + ", expected " +
             Number(view_.Colouring));
    if (shown.Slider->value() != sliderValue)
        Fail("the slider is at " + Number(shown.Slider->value()) + ", expected " + Number(sliderValue));
    if (shown.Temperature->text() != view_.Field)
        Fail("the Temperature field shows " + Quoted(shown.Temperature->text()) + ", expected " +
             Quoted(view_.Field));
    if (shown.Message->text().isEmpty() == view_.Refused)
        Fail("the message under the Temperature field is " + Quoted(shown.Message->text()) + " after " +
             (view_.Refused ? "a refused text" : "a temperature"));
    if (countsFor_ != view_.Kelvin || counts_.isEmpty()) {
        countsFor_ = view_.Kelvin;
        counts_ = QString::fromStdString(CountsLine(view_.Kelvin));
    }
    if (shown.Counts->text() != counts_)
        Fail("the counts line is " + Quoted(shown.Counts->text()) + ", expected " + Quoted(counts_));
    for (std::size_t box = 0; box < shown.Checks.size(); ++box)
        if (shown.Checks[box]->isChecked() != view_.Checked[box])
            Fail(NameOf(*shown.Checks[box]) + (view_.Checked[box] ? " is unchecked" : " is checked"));
}

void Checks::CheckData()
{
    const ChartControls::DataControls& shown = controls_.Data;
    const QTableView& table = *shown.Table;
    // The selected row follows the chart's selection.
    const QModelIndexList chosen = table.selectionModel()->selectedRows();
    const bool rowExpected = selected_ != 0 && KeptRecords(data_.Filter.toStdString(),
                                                           view_.Kelvin)[static_cast<std::size_t>(selected_)];
    if (chosen.size() != (rowExpected ? 1 : 0) ||
        (rowExpected && RecordInRow(table, chosen.front().row()) != selected_))
        Fail("the Data window has " + Number(chosen.size()) + " rows selected" +
             (chosen.isEmpty() ? "" : ", the first record " + Number(RecordInRow(table, chosen.front().row()))) +
             ", expected " + (rowExpected ? "element " + Number(selected_) + "'s" : "none"));
    if (!dataChanged_)
        return;
    dataChanged_ = false;
    CheckRows();
    CheckDataChoices();
}

// The rows the filter keeps, in the order of the chosen column.
void Checks::CheckRows()
{
    const ChartControls::DataControls& shown = controls_.Data;
    const QTableView& table = *shown.Table;
    if (shown.Filter->text() != data_.Filter)
        Fail("the filter shows " + Quoted(shown.Filter->text()) + ", expected " + Quoted(data_.Filter));
    const std::vector<int> rows = ExpectedRows();
    const int count = table.model()->rowCount();
    if (count != static_cast<int>(rows.size()))
        Fail("under the filter " + Quoted(data_.Filter) + " the table has " + Number(count) + " rows, expected " +
             Number(static_cast<long long>(rows.size())));
    for (int row = 0; row < count && row < static_cast<int>(rows.size()); ++row)
        if (const int record = RecordInRow(table, row); record != rows[static_cast<std::size_t>(row)]) {
            Fail("sorted by " + std::string(ColumnHeadings[data_.Column]) +
                 (data_.Descending ? " descending" : " ascending") + " under the filter " + Quoted(data_.Filter) +
                 ", row " + Number(row) + " holds record " + Number(record) + ", expected " +
                 Number(rows[static_cast<std::size_t>(row)]));
            break;
        }
}

// The heading's sort mark, Sort by, Descending and Plot agree with what was
// chosen, and the plot shows the chosen property.
void Checks::CheckDataChoices()
{
    const ChartControls::DataControls& shown = controls_.Data;
    const QHeaderView& header = *shown.Table->horizontalHeader();
    const Qt::SortOrder order = data_.Descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    if (header.sortIndicatorSection() != static_cast<int>(data_.Column) || header.sortIndicatorOrder() != order)
        Fail("the heading marks column " + Number(header.sortIndicatorSection()) + " as sorted");
    if (shown.SortBy->currentIndex() != static_cast<int>(data_.Column))
        Fail("Sort by shows " + Quoted(shown.SortBy->currentText()) + ", expected " +
             std::string(ColumnHeadings[data_.Column]));
    if (shown.Descending->isChecked() != data_.Descending)
        Fail(std::string("Descending is ") + (data_.Descending ? "unchecked" : "checked"));
    if (shown.PlotProperty->currentIndex() != data_.Plot)
        Fail("Plot shows entry " + Number(shown.PlotProperty->currentIndex()) + ", expected " +
             Number(data_.Plot));
    const auto* plot = dynamic_cast<const windows::PlotView*>(shown.Plot);
    if (plot == nullptr || plot->Property() != PlotOfEntry[static_cast<std::size_t>(data_.Plot)])
        Fail("the plot does not show the property of entry " + Number(data_.Plot) + " of Plot");
}

void Checks::CheckChartLook()
{
    QImage image(controls_.Main->size(), QImage::Format_RGB32);
    controls_.Main->render(&image);
    // The chart as laid out once the View window is hidden.
    const ViewChoice view = shown_[At(Window::View)] ? view_ : ViewChoice{};
    std::vector<QRgb> backs(laidOut_.size(), 0);
    for (int element = 1; element <= catalogue::ElementCount; ++element)
        backs[static_cast<std::size_t>(element)] = CheckButtonFace(image, view, element);
    if (view.Colouring > StateAtTemperature)
        CheckPropertyOrder(backs, view.Colouring);
}

// One element button in the rendered chart: its colour (for a property's
// view only without a value: grey, hatched) and whether it shows text.
// Returns the colour it shows.
QRgb Checks::CheckButtonFace(const QImage& image, const ViewChoice& view, int element)
{
    const auto index = static_cast<std::size_t>(element);
    const Face face = FaceIn(image, Place(element));
    QRgb expected = laidOut_[index];
    bool letter = true;
    const std::optional<double> value = ColouringValue(element, view.Colouring);
    if (view.Colouring == StateAtTemperature) {
        const SoakState state = StateOf(element, view.Kelvin);
        constexpr std::array<const char*, 3> states{"solid", "liquid", "gas"};
        if (state != SoakState::None)
            expected = colourOfState_.at(states[static_cast<std::size_t>(state)]);
        letter = state != SoakState::None;
    } else if (view.Colouring > StateAtTemperature && !value) {
        expected = NoValueGrey;
        if (!face.Hatch)
            Fail("element " + Number(element) + ", without a value, shows no hatch");
    }
    const bool colourMapped = view.Colouring > StateAtTemperature && value;
    if (!colourMapped && face.Back != expected)
        Fail("in the view of Colour by entry " + Number(view.Colouring) + " element " + Number(element) +
             "'s button is " + Hex(face.Back) + ", expected " + Hex(expected));
    // The number always has a text, the symbol line only for an
    // element with a symbol.
    const bool symbol = catalogue::ElementAt(element).Symbol != "-";
    const bool text = (view.Checked[1] && symbol) || view.Checked[2] || (view.Checked[0] && letter);
    if (face.Text != text && controls_.Elements[index] != QApplication::focusWidget())
        Fail("element " + Number(element) + "'s button shows " + (face.Text ? "" : "no ") + "text with letters " +
             (view.Checked[0] ? "on" : "off") + ", symbols " + (view.Checked[1] ? "on" : "off") +
             ", atomic numbers " + (view.Checked[2] ? "on" : "off"));
    return face.Back;
}

// The buttons with a value, ordered by it, lighten along the map from its
// dark end at the smallest to its light end at the largest; equal values
// share a colour.
void Checks::CheckPropertyOrder(const std::vector<QRgb>& backs, int colouring)
{
    std::vector<std::pair<double, int>> valued;
    for (int element = 1; element <= catalogue::ElementCount; ++element)
        if (const std::optional<double> value = ColouringValue(element, colouring))
            valued.emplace_back(*value, element);
    std::sort(valued.begin(), valued.end());
    const auto back = [&backs](int element) { return backs[static_cast<std::size_t>(element)]; };
    if (back(valued.front().second) != DarkEnd || back(valued.back().second) != LightEnd)
        Fail("in the view of Colour by entry " + Number(colouring) + " the smallest value shows " +
             Hex(back(valued.front().second)) + " and the largest " + Hex(back(valued.back().second)) +
             ", expected the map's ends " + Hex(DarkEnd) + " and " + Hex(LightEnd));
    for (std::size_t i = 1; i < valued.size(); ++i) {
        const auto [value, element] = valued[i];
        const auto [before, previous] = valued[i - 1];
        const bool same = value == before;
        if ((same && back(element) != back(previous)) ||
            (!same && Luminance(back(element)) < Luminance(back(previous)) - LuminanceSlack)) {
            Fail("in the view of Colour by entry " + Number(colouring) + " element " + Number(element) + " (" +
                 Hex(back(element)) + ") is darker than element " + Number(previous) + " (" + Hex(back(previous)) +
                 ") of a smaller value");
            return;
        }
    }
}

} // namespace karvelo::soak
