// SPDX-License-Identifier: MIT
#include "ViewWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "Accessibility.h"
#include "ChartDialog.h"
#include "ChartFont.h"
#include "ChartKey.h"
#include "FormRuntime.h"
#include "Joined.h"
#include "MainWindow.h"
#include "Utf8.h"
#include "ViewPlace.h"

namespace karvelo::windows {

namespace {

using runtime::ToQString;

constexpr char WindowName[] = "ViewWindow";
constexpr int KeyWidth = 420;
// The counts line is said once the temperature has not changed for this
// long.
constexpr int SettleMilliseconds = 500;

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

    void Show(const display::ChartView& view, int selected)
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
    int selected_ = 0;
};

QLabel* BuddyLabel(const char* text, QWidget& buddy, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(buddy.objectName() + QStringLiteral("Label"));
    label->setBuddy(&buddy);
    return label;
}

} // namespace

class ViewWindow::Dialog : public QDialog {
public:
    Dialog(QWidget& owner, Changed changed)
        : QDialog(&owner, ChartDialogFlags), owner_(owner), changed_(std::move(changed))
    {
        DressAsChartDialog(*this, owner_, WindowName, QStringLiteral("Karvelo View"));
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

    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    Dialog(Dialog&&) = delete;
    Dialog& operator=(Dialog&&) = delete;
    // Hidden while being destroyed, the field would enter its text into a
    // window whose members are gone.
    ~Dialog() override { field_->blockSignals(true); }

    void OpenBeside()
    {
        if (!placed_) {
            adjustSize();
            const QSize frame = size() + (owner_.frameGeometry().size() - owner_.size());
            const QScreen* screen = owner_.screen();
            move(PlaceBeside(owner_.frameGeometry(), frame,
                             screen ? screen->availableGeometry() : owner_.frameGeometry()));
            placed_ = true;
        }
        const bool wasShown = isVisible();
        show();
        raise();
        activateWindow();
        if (!wasShown)
            changed_(view_);
    }

    void SetSelected(int element)
    {
        selected_ = element;
        key_->Show(view_, selected_);
    }

    const display::ChartView& Chosen() const { return view_; }

private:
    void Build()
    {
        colourBy_ = new QComboBox(this);
        colourBy_->setObjectName(QStringLiteral("ColourBy"));
        for (const display::Colouring colouring : display::AllColourings)
            colourBy_->addItem(ToQString(display::ColouringName(colouring)));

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

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        buttons->setObjectName(QStringLiteral("Buttons"));
        buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Close"));
        // Return in the Temperature field enters the temperature, and
        // never closes the window.
        for (QAbstractButton* button : buttons->buttons())
            if (auto* push = qobject_cast<QPushButton*>(button))
                push->setAutoDefault(false);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* form = new QFormLayout;
        form->addRow(BuddyLabel("Colour by", *colourBy_, this), colourBy_);
        auto* temperature = new QHBoxLayout;
        temperature->addWidget(field_);
        temperature->addWidget(message_, 1);
        form->addRow(BuddyLabel("Temperature", *field_, this), temperature);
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
        layout->addWidget(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);

        ShowTemperature(display::StartKelvin);
        // The window's own text says it as it opens.
        settle_.stop();
        field_->setText(ToQString(display::KelvinText(view_.Kelvin)) + QStringLiteral(" K"));

        connect(colourBy_, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (index >= 0 && index < static_cast<int>(display::AllColourings.size()))
                view_.Colours = display::AllColourings[static_cast<std::size_t>(index)];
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
    void ShowTemperature(double kelvin)
    {
        view_.Kelvin = kelvin;
        const QSignalBlocker quiet(slider_);
        slider_->setValue(static_cast<int>(std::lround(kelvin)));
        counts_->setText(ToQString(display::CountsLine(kelvin)));
        settle_.start();
    }

    void ChooseTemperatureView()
    {
        view_.Colours = display::Colouring::StateAtTemperature;
        const QSignalBlocker quiet(colourBy_);
        colourBy_->setCurrentIndex(static_cast<int>(view_.Colours));
        Tell();
    }

    void Tell()
    {
        key_->Show(view_, selected_);
        if (isVisible())
            changed_(view_);
    }

    QWidget& owner_;
    Changed changed_;
    display::ChartView view_;
    int selected_ = 0;
    bool placed_ = false;
    QTimer settle_;
    QComboBox* colourBy_ = nullptr;
    QLineEdit* field_ = nullptr;
    QLabel* message_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* counts_ = nullptr;
    KeyView* key_ = nullptr;
    QCheckBox* letters_ = nullptr;
    QCheckBox* symbols_ = nullptr;
    QCheckBox* numbers_ = nullptr;
};

ViewWindow::ViewWindow(QWidget& owner, Changed changed)
    : dialog_(std::make_unique<Dialog>(owner, std::move(changed)))
{
}

ViewWindow::~ViewWindow() = default;

void ViewWindow::Open() { dialog_->OpenBeside(); }

void ViewWindow::SetSelected(int element) { dialog_->SetSelected(element); }

const display::ChartView& ViewWindow::Chosen() const { return dialog_->Chosen(); }

QWidget& ViewWindow::Window() { return *dialog_; }

} // namespace karvelo::windows
