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
// What the view shows is said once it has not changed for this long: the
// counts line at a temperature, the key in words for any other view.
constexpr int SettleMilliseconds = 500;

} // namespace

// The key of the chosen view, as tall as it needs at its width. A label
// without text of its own, so that assistive technology reads it as the
// window's static text, and a screen reader says the key as the window
// opens: its name is what the key shows, in words.
class KeyView : public QLabel {
public:
    explicit KeyView(QWidget* parent) : QLabel(parent)
    {
        setObjectName(QStringLiteral("Key"));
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
        setAccessibleName(ToQString(SpokenKey(view_, selected_)));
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
        if (!runtime::AssistiveTechnologyListens())
            return;
        const std::string said = view_.Colours == display::Colouring::StateAtTemperature
                                     ? display::CountsLine(view_.Kelvin)
                                     : SpokenKey(view_, selected_);
        if (!said.empty())
            runtime::Announce(*this, said);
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
    // Under the field, wrapped to the window's width, which a message
    // leaves as it is; shown only with a message.
    message_->setWordWrap(true);
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    message_->hide();

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("TemperatureSlider"));
    slider_->setAccessibleName(QStringLiteral("Temperature in kelvin"));
    slider_->setRange(static_cast<int>(display::LowestKelvin), static_cast<int>(display::HighestKelvin));
    slider_->setSingleStep(1);
    slider_->setPageStep(100);

    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("Counts"));
    // How to list the elements it counts: the Data window's filter takes the
    // line's words at this temperature.
    counts_->setAccessibleDescription(QStringLiteral("Ctrl+D and type liquid to list them"));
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
    form->addRow(BuddyLabel(QStringLiteral("Temperature"), *field_), field_);
    form->addRow(message_);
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
        settle_.start();
    });
    connect(slider_, &QSlider::valueChanged, this, [this](int kelvin) {
        ShowTemperature(kelvin);
        field_->setText(ToQString(display::KelvinText(view_.Kelvin)) + QStringLiteral(" K"));
        ShowMessage({});
        ChooseTemperatureView();
    });
    // What is typed counts once it is entered (Return, or the focus
    // leaving the field): a text on its way to a refused one, "700" of
    // "7000", changes nothing.
    connect(field_, &QLineEdit::editingFinished, this, [this] {
        const display::TemperatureReading reading = display::ReadTemperature(field_->text().toStdString());
        ShowMessage(ToQString(reading.Refusal));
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
    const int index = static_cast<int>(std::ranges::find(Colourings(), view_.Colours) - Colourings().begin());
    // A new choice tells the chart through its own handler, and its label
    // names it anew.
    if (colourBy_->currentIndex() != index)
        colourBy_->setCurrentIndex(index);
    else
        Tell();
}

void ViewWindow::ShowMessage(const QString& text)
{
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
}

void ViewWindow::Tell()
{
    // The states' counts go with the states, not with a property's map.
    counts_->setVisible(!SchemeOf(view_.Colours).Key(view_, std::nullopt).Bar.has_value());
    key_->Show(view_, selected_);
    if (isVisible())
        changed_(view_);
}

} // namespace karvelo::windows
