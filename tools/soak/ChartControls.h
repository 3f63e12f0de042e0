// SPDX-License-Identifier: MIT
#pragma once

// The chart's windows and controls as the soak finds them: the one file of
// the soak that names them, and the one that asks the chart which label
// shows or captions a slot of the Properties frame. Everything else holds
// the widgets looked up here.

#include <QString>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "PropertyPanel.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QSlider;
class QTableView;
class QWidget;

namespace karvelo::runtime {
class FormRuntime;
}

namespace karvelo::soak {

inline constexpr int LegendSwatchCount = 5;
inline constexpr int UntippedCount = 4;
// The View window's check boxes: Letters for states, Symbols, Atomic numbers.
inline constexpr int ViewCheckCount = 3;

// Every control the soak uses, looked up once the main window is built (the
// lookup builds About, hidden); a name the chart does not have throws
// runtime::RuntimeError.
struct ChartControls {
    explicit ChartControls(runtime::FormRuntime& forms);

    QWidget* Main = nullptr;
    QWidget* About = nullptr;
    QAbstractButton* AboutButton = nullptr;
    QAbstractButton* ExitButton = nullptr;
    QAbstractButton* OkButton = nullptr;    // About's
    std::vector<QAbstractButton*> Elements; // by atomic number, [0] unused
    // The legend's swatches, each with the label that names its state.
    std::vector<std::pair<QWidget*, QWidget*>> Legend;
    // Controls of the main window that have no tooltip.
    std::vector<QWidget*> Untipped;

    // The labels of the Properties frame that show a record's texts.
    struct RecordLabels {
        QWidget* AtomicNumber = nullptr;
        QWidget* Name = nullptr;
        QWidget* Symbol = nullptr;
        QWidget* AtomicWeight = nullptr;
        QWidget* BoilingPointK = nullptr;
        QWidget* MeltingPointK = nullptr;
        QWidget* Density = nullptr;
        QWidget* Valence = nullptr;
    };
    RecordLabels Record;
    // The configuration row's pairs from the left: subshell and count.
    std::array<std::pair<QWidget*, QWidget*>, display::ConfigurationPairCount> Pairs{};

    // The label that shows the slot, as the chart says.
    QWidget* SlotLabel(display::PanelSlot slot) const { return slotLabels_[static_cast<std::size_t>(slot)]; }
    // The label that captions the slot, as the chart says: the configuration
    // row's caption for its first subshell; nullptr for a slot without one.
    QWidget* CaptionLabel(display::PanelSlot slot) const { return captionLabels_[static_cast<std::size_t>(slot)]; }

    bool AboutVisible() const;

    // The added windows' controls, looked up by FindAddedWindows once the
    // window has been built (by its first opening); all nullptr before.
    struct ViewControls {
        QDialog* Window = nullptr;
        QComboBox* ColourBy = nullptr;
        QLineEdit* Temperature = nullptr;
        QLabel* Message = nullptr;
        QSlider* Slider = nullptr;
        QLabel* Counts = nullptr;
        std::array<QCheckBox*, ViewCheckCount> Checks{};
        QAbstractButton* Close = nullptr;
    };
    struct DataControls {
        QDialog* Window = nullptr;
        QLineEdit* Filter = nullptr;
        QComboBox* SortBy = nullptr;
        QCheckBox* Descending = nullptr;
        QTableView* Table = nullptr;
        QComboBox* PlotProperty = nullptr;
        QWidget* Plot = nullptr;
        QAbstractButton* Close = nullptr;
    };
    struct KeyboardControls {
        QDialog* Window = nullptr;
        QAbstractButton* Close = nullptr;
    };
    ViewControls View;
    DataControls Data;
    KeyboardControls Keyboard;

    // Looks up the controls of each added window built since; a built
    // window that lacks one throws runtime::RuntimeError.
    void FindAddedWindows();

private:
    runtime::FormRuntime* forms_;
    std::array<QWidget*, display::PanelSlotCount> slotLabels_{};
    std::array<QWidget*, display::PanelSlotCount> captionLabels_{};
};

// A label's text; the empty text for any other control, and for none.
QString TextOf(const QWidget* control);
// A control's or window's name in its layout.
std::string NameOf(const QWidget& control);

} // namespace karvelo::soak
