// SPDX-License-Identifier: MIT
// Every control of both laid-out windows, as the started chart shows it,
// compared line by line with a reviewed dump: name, kind, rectangle, font,
// the colours it renders, its edge, alignment, wrapping, focus order and
// caption. A second section lists what a click on iron changes; then each
// added window (Keyboard, View, Data), opened once by its key at its opening
// size, with its named controls in reading order: class, the widget that
// holds it, its box in the window's client area and what it shows.
// golden/legend.txt holds the main window's legend in each view the View
// window offers: what each swatch and caption shows, and what a swatch
// tells assistive technology and its tooltip.
//
// The dumps are compared with golden/layout.txt and golden/legend.txt at a
// device pixel ratio of 1 and with layout-scale2.txt and legend-scale2.txt
// at 2 (QT_SCALE_FACTOR=2), the files chosen by the screen's ratio.
// KARVELO_UPDATE_GOLDEN=1 rewrites the files instead of comparing (the
// update_golden build target does that at both ratios); review their diff
// before committing.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QToolTip>

#include <algorithm>
#include <vector>

#include "AccessibleFaces.h"
#include "AddedWindows.h"
#include "ChartFixture.h"
#include "MainLayout.h"
#include "RenderedLook.h"
#include "TestText.h"

using karvelo::tests::DecimalText;
using karvelo::tests::Hex;
using karvelo::tests::LookInWindow;
using karvelo::tests::PaintedBox;
using karvelo::tests::PaintsOpaque;
using karvelo::tests::RenderAlone;
using karvelo::tests::StartedChart;

namespace {

// The reviewed dump of the name ("layout", "legend") for the screen the
// test runs on: at twice the pixels (QT_SCALE_FACTOR=2) its own file.
QString GoldenPath(const char* name)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool doubled = screen != nullptr && screen->devicePixelRatio() > 1.5;
    return QStringLiteral(KARVELO_GOLDEN_DIR "/") + QLatin1String(name) +
           (doubled ? QStringLiteral("-scale2.txt") : QStringLiteral(".txt"));
}

QString Num(long long value) { return DecimalText(value); }

// "Command12" sorts after "Command9": by the letters, then by the number.
bool NaturalLess(const QWidget* a, const QWidget* b)
{
    static const QRegularExpression split(QStringLiteral("^(\\D*)(\\d*)$"));
    const auto ma = split.match(a->objectName());
    const auto mb = split.match(b->objectName());
    if (ma.captured(1) != mb.captured(1))
        return ma.captured(1) < mb.captured(1);
    return ma.captured(2).toInt() < mb.captured(2).toInt();
}

// The kind of control as Qt knows it.
QString ClassOf(const QWidget& control)
{
    if (qobject_cast<const QPushButton*>(&control))
        return QStringLiteral("QPushButton");
    if (qobject_cast<const QLabel*>(&control))
        return QStringLiteral("QLabel");
    return QStringLiteral("QWidget");
}

QString Quoted(const QString& text)
{
    QString quoted = text;
    quoted.replace('\\', QStringLiteral("\\\\")).replace('"', QStringLiteral("\\\""));
    quoted.replace('\n', QStringLiteral("\\n"));
    return '"' + quoted + '"';
}

QString RectText(const QRect& r)
{
    return Num(r.x()) + ',' + Num(r.y()) + ' ' + Num(r.width()) + 'x' + Num(r.height());
}

// The window's Tab stops in the order Tab visits them, starting from the
// control that has the focus (or the first one).
QList<QWidget*> TabStops(QWidget& window)
{
    QList<QWidget*> stops;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden())
            stops << w;
    if (const qsizetype first = stops.indexOf(window.focusWidget()); first > 0)
        std::rotate(stops.begin(), stops.begin() + first, stops.end());
    return stops;
}

QString FocusText(const QWidget& control, const QList<QWidget*>& stops)
{
    // QList::indexOf takes the element type; the pointer is only compared.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    const qsizetype order = stops.indexOf(const_cast<QWidget*>(&control));
    QString policy = QStringLiteral("none");
    if (control.focusPolicy() == Qt::StrongFocus || control.focusPolicy() == Qt::WheelFocus)
        policy = QStringLiteral("strong");
    else if (control.focusPolicy() == Qt::TabFocus)
        policy = QStringLiteral("tab");
    else if (control.focusPolicy() == Qt::ClickFocus)
        policy = QStringLiteral("click");
    return (order < 0 ? QStringLiteral("-") : Num(order)) + ' ' + policy;
}

QString AlignText(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (!label)
        return QStringLiteral("-");
    const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
    if (h.testFlag(Qt::AlignRight))
        return QStringLiteral("right");
    if (h.testFlag(Qt::AlignHCenter))
        return QStringLiteral("centre");
    return QStringLiteral("left");
}

QString CaptionOf(StartedChart& chart, const QString& window, QWidget& control)
{
    if (const auto* label = qobject_cast<QLabel*>(&control))
        return label->pixmap().isNull() ? Quoted(label->text()) : QStringLiteral("(picture)");
    if (const auto* button = qobject_cast<QAbstractButton*>(&control))
        return Quoted(button->text());
    if (const auto* box = qobject_cast<QGroupBox*>(&control))
        return Quoted(box->title());
    try {
        return Quoted(QString::fromStdString(
            chart.forms->Caption(window.toStdString(), control.objectName().toStdString())));
    } catch (const karvelo::runtime::RuntimeError&) {
    }
    // A frame, the one control that holds others, paints its caption into
    // its edge and has no text property: read the name it gives assistive
    // technology instead.
    if (!control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control);
            face != nullptr && !face->text(QAccessible::Name).isEmpty())
            return Quoted(face->text(QAccessible::Name));
    return QStringLiteral("-");
}

// Pads each column to its widest cell, so that the file reads as a table.
QStringList Aligned(const std::vector<QStringList>& rows)
{
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (std::size_t(i) >= widths.size())
                widths.push_back(0);
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], row[i].size());
        }
    QStringList lines;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i].leftJustified(widths[std::size_t(i)] + 2) : row[i];
        lines << line;
    }
    return lines;
}

const QStringList Header{"name", "class",  "parent", "rect",  "font", "size", "weight", "fore",
                         "back", "border", "paint",  "align", "wrap", "tab",  "focus",  "caption"};

// One row per named control of the window, by name, after the header row.
// One column after another, as the header lists them.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::vector<QStringList> ControlRows(StartedChart& chart, const QString& windowName)
{
    QWidget& window = chart.forms->Window(windowName.toStdString());
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->window() == &window && !w->objectName().isEmpty() &&
            !w->objectName().startsWith(QLatin1String("qt_")))
            controls << w;
    std::sort(controls.begin(), controls.end(), NaturalLess);
    const QList<QWidget*> stops = TabStops(window);

    const QImage rendered = karvelo::tests::RenderWindow(window);
    std::vector<QStringList> rows{Header};
    for (QWidget* control : controls) {
        const QString cls = ClassOf(*control);
        const QImage alone = RenderAlone(*control);
        // Buttons and labels lie within their boxes; anything else (a line) is
        // where it paints.
        QRect box = control->rect();
        if (cls == QLatin1String("QWidget") && !alone.isNull())
            box = PaintedBox(alone);
        const QRect placed = box.translated(control->pos());
        const karvelo::tests::Look look = LookInWindow(*control, rendered, box);
        const QString caption = CaptionOf(chart, windowName, *control);
        // The font of a control that shows no text is not seen.
        const bool hasText = caption.startsWith('"');
        const QFont font = control->font();
        const QString dash = QStringLiteral("-");
        QStringList row{control->objectName(),
                        cls,
                        control->parentWidget() == &window ? dash : control->parentWidget()->objectName(),
                        RectText(placed),
                        hasText ? Quoted(font.family()) : dash,
                        hasText ? Num(font.pixelSize()) + "px" : dash,
                        hasText ? Num(font.weight()) : dash,
                        look.Ink ? Hex(*look.Ink) : dash,
                        look.Back ? Hex(*look.Back) : dash,
                        Num(look.Border),
                        PaintsOpaque(alone, box) ? QStringLiteral("opaque") : QStringLiteral("clear"),
                        AlignText(*control)};
        const auto* label = qobject_cast<QLabel*>(control);
        row << (label ? (label->wordWrap() ? QStringLiteral("wrap") : QStringLiteral("nowrap"))
                      : QStringLiteral("-"));
        const QStringList focus = FocusText(*control, stops).split(' ');
        row << focus << caption;
        rows.push_back(row);
    }
    return rows;
}

QString WindowLine(QWidget& window)
{
    QImage background(window.size(), QImage::Format_RGB32);
    background.fill(Qt::black);
    window.render(&background, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const karvelo::tests::Look look = karvelo::tests::LookOf(background, background.rect());
    const bool fixed = window.minimumSize() == window.maximumSize();
    QStringList hints;
    if (window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
        hints << QStringLiteral("min");
    if (window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint))
        hints << QStringLiteral("max");
    if (window.windowFlags().testFlag(Qt::WindowCloseButtonHint))
        hints << QStringLiteral("close");
    return window.objectName() + QStringLiteral("  window  ") + Num(window.width()) + 'x' + Num(window.height()) +
           (fixed ? QStringLiteral(" fixed") : QStringLiteral(" sizable")) + QStringLiteral("  buttons ") +
           hints.join('+') + QStringLiteral("  back ") + (look.Back ? Hex(*look.Back) : QStringLiteral("-")) +
           QStringLiteral("  title ") + Quoted(window.windowTitle());
}

// The nearest named control that holds this one; "-" for the window.
QString HolderOf(const QWidget& control, const QWidget& window)
{
    for (const QWidget* up = control.parentWidget(); up != nullptr && up != &window; up = up->parentWidget())
        if (karvelo::tests::IsNamedControl(*up, window))
            return up->objectName();
    return QStringLiteral("-");
}

// What a control shows: a label's or a button's text (with a check box's
// state), a field's text, a choice's entry among all its entries, a
// slider's value in its range, a table's number of rows and its headings;
// "-" for anything else; "(hidden)" before it for a control not shown.
QString ShownText(const QWidget& control, const QWidget& window)
{
    const QString hidden = control.isVisibleTo(&window) ? QString() : QStringLiteral("(hidden) ");
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return hidden + (label->pixmap().isNull() ? Quoted(label->text()) : QStringLiteral("(picture)"));
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        if (!button->isCheckable())
            return hidden + Quoted(button->text());
        return hidden + Quoted(button->text()) +
               (button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked"));
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return hidden + Quoted(field->text());
    if (const auto* choice = qobject_cast<const QComboBox*>(&control)) {
        QStringList entries;
        for (int i = 0; i < choice->count(); ++i) entries << Quoted(choice->itemText(i));
        return hidden + Quoted(choice->currentText()) + QStringLiteral(" of ") +
               entries.join(QStringLiteral(" | "));
    }
    if (const auto* slider = qobject_cast<const QSlider*>(&control))
        return hidden + Num(slider->value()) + QStringLiteral(" in ") + Num(slider->minimum()) +
               QStringLiteral("..") + Num(slider->maximum());
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&control); view != nullptr && view->model()) {
        QStringList headings;
        const QAbstractItemModel& model = *view->model();
        for (int column = 0; column < model.columnCount(); ++column)
            headings << Quoted(model.headerData(column, Qt::Horizontal).toString());
        return hidden + Num(model.rowCount()) + QStringLiteral(" rows: ") + headings.join(QStringLiteral(" | "));
    }
    return hidden.isEmpty() ? QStringLiteral("-") : hidden.trimmed();
}

// One row per named control of an added window, in reading order (top to
// bottom, then left to right), after the header row.
std::vector<QStringList> AddedWindowRows(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (karvelo::tests::IsNamedControl(*w, window))
            controls << w;
    const auto place = [&window](const QWidget* w) { return w->mapTo(&window, QPoint(0, 0)); };
    std::sort(controls.begin(), controls.end(), [&place](const QWidget* a, const QWidget* b) {
        const QPoint pa = place(a);
        const QPoint pb = place(b);
        if (pa.y() != pb.y())
            return pa.y() < pb.y();
        if (pa.x() != pb.x())
            return pa.x() < pb.x();
        return a->objectName() < b->objectName();
    });
    std::vector<QStringList> rows{{"name", "class", "in", "rect", "shows"}};
    for (const QWidget* control : controls)
        rows.push_back({control->objectName(), QString::fromLatin1(control->metaObject()->className()),
                        HolderOf(*control, window),
                        control->isVisibleTo(&window) ? RectText(QRect(place(control), control->size()))
                                                      : QStringLiteral("-"),
                        ShownText(*control, window)});
    return rows;
}

// Each added window, opened by its key from the main window and hidden
// again with Escape: its window line and its controls.
QStringList AddedWindowsDump(StartedChart& chart)
{
    QStringList lines{
        QString(), QStringLiteral("# The added windows, each opened once by its key from the main window, at its "
                                  "opening size; rect in pixels in the window's client area.")};
    for (const karvelo::tests::AddedWindow& added : karvelo::tests::AddedWindows) {
        QDialog* window = karvelo::tests::OpenAddedWindow(chart.Main(), added);
        if (window == nullptr)
            return lines << QStringLiteral("%1 did not open").arg(QLatin1String(added.Name));
        lines << QString() << WindowLine(*window);
        lines << Aligned(AddedWindowRows(*window));
        if (!karvelo::tests::HideAddedWindow(chart.Main()))
            return lines << QStringLiteral("Escape did not hide %1").arg(QLatin1String(added.Name));
    }
    return lines;
}

QStringList Dump()
{
    StartedChart chart;
    // The focused button draws its focus mark: start from the settled window.
    if (!karvelo::tests::WaitExposed(chart.Main()) || !karvelo::tests::WaitActive(chart.Main()))
        return {QStringLiteral("the main window never became active")};

    QStringList lines{
        QStringLiteral("# Both windows after start-up, one control per line; rect in pixels "
                       "relative to the parent."),
        QStringLiteral("# fore: the rendered colour farthest from back; border: pixel rings "
                       "around the control without its back colour;"),
        QStringLiteral("# paint: opaque when the control covers its whole rect; tab: place in the "
                       "Tab order from the focused control."),
        QStringLiteral("# Regenerate: KARVELO_UPDATE_GOLDEN=1 (cmake --build --preset default "
                       "--target update_golden)."),
        "# Font in use for \"Comic Sans MS\": " + QFontInfo(chart.Control("Command1").font()).family(),
    };
    for (const QString& name : {QStringLiteral("Form1"), QStringLiteral("Form2")}) {
        lines << QString() << WindowLine(chart.forms->Window(name.toStdString()));
        lines << Aligned(ControlRows(chart, name));
    }

    const std::vector<QStringList> before = ControlRows(chart, QStringLiteral("Form1"));
    chart.Button(QStringLiteral("Command26")).click();
    const std::vector<QStringList> after = ControlRows(chart, QStringLiteral("Form1"));
    std::vector<QStringList> changed{after.front()};
    for (std::size_t i = 1; i < after.size(); ++i)
        if (i >= before.size() || after[i] != before[i])
            changed.push_back(after[i]);
    lines << QString() << QStringLiteral("# Form1 after a click on Command26 (iron): the lines that change.");
    lines << Aligned(changed);
    return lines << AddedWindowsDump(chart);
}

// The tooltip the control shows when the mouse rests on it; empty for none.
QString ToolTipOf(QWidget& control)
{
    const QPoint inside(control.width() / 2, control.height() / 2);
    QHelpEvent request(QEvent::ToolTip, inside, control.mapToGlobal(inside));
    QApplication::sendEvent(&control, &request);
    QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

// The legend's swatches and captions, place by place, as the window shows
// them now: a hidden one by its name alone; a swatch with what assistive
// technology is told of it and its tooltip.
std::vector<QStringList> LegendRows(StartedChart& chart)
{
    using karvelo::windows::ObjectNameOf;
    namespace role = karvelo::windows::role;
    QWidget& window = chart.Main();
    const QImage rendered = karvelo::tests::RenderWindow(window);
    std::vector<QStringList> rows{{"name", "shown", "rect", "fore", "back", "border", "caption", "told", "tip"}};
    for (const karvelo::windows::CategoryLook& place : karvelo::windows::CategoryLooks) {
        for (const bool isSwatch : {true, false}) {
            const std::string name = ObjectNameOf(*karvelo::windows::DeclaredRole::Of(
                isSwatch ? role::Swatch(place.Category) : role::LegendCaption(place.Category)));
            QWidget& control = chart.Control(name.c_str());
            if (control.isHidden()) {
                rows.push_back({QString::fromStdString(name), QStringLiteral("hidden")});
                continue;
            }
            const karvelo::tests::Look look = LookInWindow(control, rendered);
            const QString dash = QStringLiteral("-");
            QStringList row{control.objectName(),
                            QStringLiteral("shown"),
                            RectText(control.geometry()),
                            look.Ink ? Hex(*look.Ink) : dash,
                            look.Back ? Hex(*look.Back) : dash,
                            Num(look.Border)};
            if (isSwatch) {
                row << dash << Quoted(karvelo::tests::Face(control)->text(QAccessible::Name))
                    << Quoted(ToolTipOf(control));
            } else {
                row << Quoted(qobject_cast<QLabel*>(&control)->text());
            }
            rows.push_back(row);
        }
    }
    return rows;
}

QStringList LegendDump()
{
    StartedChart chart;
    if (!karvelo::tests::WaitExposed(chart.Main()) || !karvelo::tests::WaitActive(chart.Main()))
        return {QStringLiteral("the main window never became active")};
    QTest::keyClick(&chart.Main(), Qt::Key_F2);
    auto* window = chart.Main().findChild<QDialog*>("ViewWindow", Qt::FindDirectChildrenOnly);
    if (window == nullptr || !karvelo::tests::WaitActive(*window))
        return {QStringLiteral("F2 opened no View window")};
    auto* colourBy = window->findChild<QComboBox*>("ColourBy");
    auto* letters = window->findChild<QCheckBox*>("StateLetters");

    QStringList lines{
        QStringLiteral("# The main window's legend in each view, place by place (swatch, then its caption); "
                       "rect in pixels."),
        QStringLiteral("# fore, back, border: as in layout.txt; told: the swatch's name for assistive "
                       "technology; tip: its tooltip."),
        QStringLiteral("# Regenerate: KARVELO_UPDATE_GOLDEN=1 (cmake --build --preset default "
                       "--target update_golden)."),
    };
    const auto section = [&](const QString& title) {
        lines << QString() << QStringLiteral("## ") + title;
        lines << Aligned(LegendRows(chart));
    };
    for (int index = 0; index < colourBy->count(); ++index) {
        colourBy->setCurrentIndex(index);
        section(colourBy->itemText(index) + QStringLiteral(" at 298 K"));
        // Letters on the swatches show only in the state views.
        if (index < 2) {
            letters->setChecked(true);
            section(colourBy->itemText(index) + QStringLiteral(", letters for states"));
            letters->setChecked(false);
        }
    }
    QTest::keyClick(window, Qt::Key_Escape);
    if (!karvelo::tests::WaitFor([&] { return !window->isVisible(); }))
        return {QStringLiteral("Escape did not hide the View window")};
    section(QStringLiteral("the View window hidden again"));
    return lines;
}

// The lines of `from` and `to` with one line of context around each change:
// "-" only in the golden file, "+" only now.
QStringList Difference(const QStringList& from, const QStringList& to)
{
    const qsizetype n = from.size();
    const qsizetype m = to.size();
    std::vector<std::vector<int>> common(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1)));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            common[std::size_t(i)][std::size_t(j)] = from[i] == to[j]
                                                         ? common[std::size_t(i + 1)][std::size_t(j + 1)] + 1
                                                         : std::max(common[std::size_t(i + 1)][std::size_t(j)],
                                                                    common[std::size_t(i)][std::size_t(j + 1)]);
    QStringList script; // every line, tagged ' ', '-' or '+'
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && from[i] == to[j]) {
            script << ' ' + from[i];
            ++i;
            ++j;
        } else if (i < n && (j == m || common[std::size_t(i + 1)][std::size_t(j)] >=
                                           common[std::size_t(i)][std::size_t(j + 1)])) {
            script << '-' + from[i++];
        } else {
            script << '+' + to[j++];
        }
    }
    QStringList shown;
    qsizetype lastShown = -1;
    for (qsizetype k = 0; k < script.size(); ++k) {
        const bool near = (k > 0 && script[k - 1][0] != ' ') || script[k][0] != ' ' ||
                          (k + 1 < script.size() && script[k + 1][0] != ' ');
        if (!near)
            continue;
        if (lastShown >= 0 && k > lastShown + 1)
            shown << QStringLiteral("@@");
        shown << script[k];
        lastShown = k;
    }
    return shown;
}

// Compares the lines with the reviewed file, or with KARVELO_UPDATE_GOLDEN=1
// rewrites it; true when they agree or it was rewritten.
bool MatchesGolden(const QStringList& now, const QString& path)
{
    const QByteArray text = now.join('\n').toUtf8() + '\n';
    if (qEnvironmentVariableIntValue("KARVELO_UPDATE_GOLDEN") == 1) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size()) {
            qWarning("cannot write %s", qPrintable(path));
            return false;
        }
        qInfo("wrote %s; review its diff before committing", qPrintable(path));
        return true;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(path));
        return false;
    }
    QStringList golden = QString::fromUtf8(in.readAll()).split('\n');
    if (!golden.isEmpty() && golden.back().isEmpty())
        golden.removeLast();
    if (golden == now)
        return true;
    const QStringList diff = Difference(golden, now);
    qWarning("%s", qPrintable("--- " + path + "\n+++ now\n" + diff.join('\n')));
    return false;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void bothWindowsMatchTheReviewedDump()
    {
        QVERIFY2(MatchesGolden(Dump(), GoldenPath("layout")),
                 "the windows differ from the reviewed dump (diff above)");
    }

    // Each view's legend, and the legend as laid out once the View window
    // hides.
    void legendInEachViewMatchesTheReviewedDump()
    {
        QVERIFY2(MatchesGolden(LegendDump(), GoldenPath("legend")),
                 "the legend differs from the reviewed dump (diff above)");
    }
};

KARVELO_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
