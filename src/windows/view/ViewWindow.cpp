// SPDX-License-Identifier: MIT
#include "ViewWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "Accessibility.h"
#include "ChartKey.h"
#include "ColourScheme.h"
#include "FormRuntime.h"
#include "Utf8.h"

namespace karvelo::windows {

namespace {

using runtime::ToQString;

constexpr int KeyWidth = 420;
// The counts line is said once the temperature has not changed for this
// long.
constexpr int SettleMilliseconds = 500;

} // namespace

// The key of the chosen view, as tall as it needs at its width.
class KeyView : public QWidget {
public:
    explicit KeyView(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Key"));
        setAccessibleName(QStringLiteral("Key"));
        setFixedWidth(KeyWidth);
        Fit();
    }

    void Show(const display::ChartView& view, std::optional<catalogue::ElementNumber> selected)
    {
        // A drag of the slider changes only the temperature, which this key
        // leaves out: it is neither laid out nor painted again.
        const bool same = selected == selected_ && SameKey(view, view_, KeyCounts::Left);
        view_ = view;
        selected_ = selected;
        if (same)
            return;
        Fit();
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        PaintKey(painter, rect(), view_, selected_, font(), KeyCounts::Left);
    }

private:
    void Fit()
    {
        const int height = KeyHeight(view_, KeyWidth, font(), KeyCounts::Left);
        setFixedHeight(height);
        setVisible(height > 0);
    }

    display::ChartView view_;
    std::optional<catalogue::ElementNumber> selected_;
};

ViewWindow::ViewWindow(const ChartLink& link, Changed changed)
    : ChartWindow(link, WindowId::View, "ViewWindow", QStringLiteral("Karvelo View")),
      changed_(link.Guarded(std::move(changed)))
{
    Build();
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (runtime::AssistiveTechnologyListens())
            runtime::Announce(*this, display::CountsLine(view_.Kelvin));
    });
    // Hidden, it gives back the chart as laid out.
    connect(this, &QDialog::finished, this, [this] { changed_(display::ChartView{}); });
}

ViewWindow::~ViewWindow() { field_->blockSignals(true); }

void ViewWindow::OpenAndTell()
{
    const bool wasShown = isVisible();
    Present();
    if (!wasShown)
        changed_(view_);
}

void ViewWindow::SetSelected(std::optional<catalogue::ElementNumber> element)
{
    selected_ = element;
    key_->Show(view_, selected_);
}

void ViewWindow::Build()
{
    colourBy_ = new QComboBox(this);
    colourBy_->setObjectName(QStringLiteral("ColourBy"));
    for (const display::Colouring colouring : Colourings())
        colourBy_->addItem(ToQString(SchemeOf(colouring).Name()));

    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("Temperature"));
    field_->setAccessibleName(QStringLiteral("Temperature"));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("TemperatureMessage"));

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("TemperatureSlider"));
    slider_->setAccessibleName(QStringLiteral("Temperature in kelvin"));
    slider_->setRange(static_cast<int>(display::LowestKelvin), static_cast<int>(display::HighestKelvin));
    slider_->setSingleStep(1);
    slider_->setPageStep(100);

    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("Counts"));
    // A box of its own size, which a new text leaves alone: a label of
    // fixed size asks no layout pass of the window at each step of the
    // slider. A long typed temperature wraps to the second line.
    counts_->setWordWrap(true);
    counts_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    counts_->setFixedSize(KeyWidth, 2 * counts_->fontMetrics().lineSpacing());
    key_ = new KeyView(this);

    letters_ = new QCheckBox(QStringLiteral("Letters for states"), this);
    letters_->setObjectName(QStringLiteral("StateLetters"));
    symbols_ = new QCheckBox(QStringLiteral("Symbols"), this);
    symbols_->setObjectName(QStringLiteral("Symbols"));
    symbols_->setChecked(true);
    numbers_ = new QCheckBox(QStringLiteral("Atomic numbers"), this);
    numbers_->setObjectName(QStringLiteral("AtomicNumbers"));
    numbers_->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(BuddyLabel(QStringLiteral("Colour by"), *colourBy_), colourBy_);
    auto* temperature = new QHBoxLayout;
    temperature->addWidget(field_);
    temperature->addWidget(message_, 1);
    form->addRow(BuddyLabel(QStringLiteral("Temperature"), *field_), temperature);
    auto* checks = new QHBoxLayout;
    checks->addWidget(letters_);
    checks->addWidget(symbols_);
    checks->addWidget(numbers_);
    checks->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(slider_);
    layout->addWidget(counts_);
    layout->addWidget(key_);
    layout->addLayout(checks);
    layout->addWidget(ButtonRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowTemperature(display::StartKelvin);
    // The window's own text says it as it opens.
    settle_.stop();
    field_->setText(ToQString(display::KelvinText(view_.Kelvin)) + QStringLiteral(" K"));

    connect(colourBy_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(Colourings().size()))
            view_.Colours = Colourings()[static_cast<std::size_t>(index)];
        Tell();
    });
    connect(slider_, &QSlider::valueChanged, this, [this](int kelvin) {
        ShowTemperature(kelvin);
        field_->setText(ToQString(display::KelvinText(view_.Kelvin)) + QStringLiteral(" K"));
        message_->clear();
        ChooseTemperatureView();
    });
    // What is typed counts once it is entered (Return, or the focus
    // leaving the field): a text on its way to a refused one, "700" of
    // "7000", changes nothing.
    connect(field_, &QLineEdit::editingFinished, this, [this] {
        const display::TemperatureReading reading = display::ReadTemperature(field_->text().toStdString());
        message_->setText(ToQString(reading.Refusal));
        if (reading.Kelvin) {
            ShowTemperature(*reading.Kelvin);
            ChooseTemperatureView();
        } else if (runtime::AssistiveTechnologyListens()) {
            runtime::Announce(*this, reading.Refusal);
        }
    });
    const auto toggled = [this](bool display::ChartView::*setting) {
        return [this, setting](bool on) {
            view_.*setting = on;
            Tell();
        };
    };
    connect(letters_, &QCheckBox::toggled, this, toggled(&display::ChartView::StateLetters));
    connect(symbols_, &QCheckBox::toggled, this, toggled(&display::ChartView::Symbols));
    connect(numbers_, &QCheckBox::toggled, this, toggled(&display::ChartView::AtomicNumbers));
}

// The temperature T, exactly; the slider shows it rounded.
void ViewWindow::ShowTemperature(double kelvin)
{
    view_.Kelvin = kelvin;
    const QSignalBlocker quiet(slider_);
    slider_->setValue(static_cast<int>(std::lround(kelvin)));
    counts_->setText(ToQString(display::CountsLine(kelvin)));
    settle_.start();
}

void ViewWindow::ChooseTemperatureView()
{
    view_.Colours = display::Colouring::StateAtTemperature;
    const QSignalBlocker quiet(colourBy_);
    colourBy_->setCurrentIndex(
        static_cast<int>(std::ranges::find(Colourings(), view_.Colours) - Colourings().begin()));
    Tell();
}

void ViewWindow::Tell()
{
    key_->Show(view_, selected_);
    if (isVisible())
        changed_(view_);
}

} // namespace karvelo::windows
