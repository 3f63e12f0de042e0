// SPDX-License-Identifier: MIT
// Benchmark reference: the chart's own content as a straightforward Qt
// Widgets program shows it, to tell what Qt costs for that content from what
// the chart's runtime adds. Every row of the two windows' layouts becomes a
// plain Qt widget at its place, with its caption and its font (Comic Neue
// from the system, at the layout's sizes and weights): labels are QLabels,
// buttons QPushButtons (an element button's two caption lines as two text
// lines), the frame a QGroupBox, swatches and lines QFrames, the image a
// QLabel with the picture. The panel's slots are empty, as after the
// chart's Load, and the About window is built hidden. No colours, no
// measuring, no accessibility or event handling of its own.

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "AboutWindow.h"
#include "MainWindow.h"
#include "PropertyPanel.h"

namespace {

using karvelo::runtime::ControlKind;
using karvelo::runtime::ControlLayout;
using karvelo::runtime::ToPixels;
using karvelo::runtime::WindowLayout;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// "26      Fe" as two lines.
QString TwoLines(const std::string& caption)
{
    QString text = Text(caption);
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return text;
    qsizetype rest = blank;
    while (rest < text.size() && text[rest] == u' ') ++rest;
    return text.left(blank) + u'\n' + text.mid(rest);
}

QWidget* MakeWidget(const ControlLayout& row, const QString& caption, QWidget* parent)
{
    switch (row.Kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setWordWrap(!row.AutoSize);
        if (row.Align == karvelo::runtime::Alignment::Right)
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        return label;
    }
    case ControlKind::Button: return new QPushButton(caption, parent);
    case ControlKind::GraphicalButton: return new QPushButton(TwoLines(row.Caption), parent);
    case ControlKind::Frame: return new QGroupBox(caption, parent);
    case ControlKind::Swatch:
    case ControlKind::Line: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(row.Kind == ControlKind::Line ? QFrame::HLine : QFrame::WinPanel | QFrame::Sunken);
        return frame;
    }
    case ControlKind::Image: {
        auto* image = new QLabel(parent);
        image->setPixmap(QPixmap(row.Picture));
        return image;
    }
    }
    return new QWidget(parent);
}

std::unique_ptr<QWidget> Build(const WindowLayout& layout, const std::set<std::string>& blank)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(Text(layout.Caption));
    window->setFixedSize(ToPixels(layout.ClientWidth), ToPixels(layout.ClientHeight));
    std::map<std::string, QWidget*> frames;
    for (const ControlLayout& row : layout.Controls) {
        QWidget* parent = row.Parent.empty() ? window.get() : frames.at(row.Parent);
        const QString caption = blank.contains(row.Name) ? QString() : Text(row.Caption);
        QWidget* widget = MakeWidget(row, caption, parent);
        if (row.Kind == ControlKind::Frame)
            frames[row.Name] = widget;
        QFont font(QStringLiteral("Comic Neue"));
        font.setPixelSize(static_cast<int>(std::lround(row.Font.Points * 96.0 / 72.0)));
        font.setWeight(static_cast<QFont::Weight>(row.Font.Weight));
        widget->setFont(font);
        const int height = row.Kind == ControlKind::Line ? std::max(row.LineWidth, 1) : ToPixels(row.Box.Height);
        widget->setGeometry(ToPixels(row.Box.Left), ToPixels(row.Box.Top), ToPixels(row.Box.Width), height);
    }
    return window;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::set<std::string> slotNames;
    for (const karvelo::display::PanelSlot slot : karvelo::display::AllSlots())
        slotNames.emplace(karvelo::windows::ObjectNameOf(
            *karvelo::windows::DeclaredRole::Of(karvelo::windows::role::Value(slot))));
    const std::unique_ptr<QWidget> chart = Build(karvelo::windows::MainWindowLayout(), slotNames);
    chart->show();
    const std::unique_ptr<QWidget> about = Build(karvelo::windows::AboutWindowLayout(), {});
    return QApplication::exec();
}
