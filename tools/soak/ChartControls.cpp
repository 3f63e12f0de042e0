// SPDX-License-Identifier: MIT
#include "ChartControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTableView>

#include <string_view>

#include "AboutWindow.h"
#include "ElementCatalog.h"
#include "FormRuntime.h"
#include "MainWindow.h"
#include "SoakText.h"

namespace karvelo::soak {

namespace {

using windows::AboutWindowName;
using windows::MainWindowName;

// The legend's swatches and the labels that name their states.
constexpr std::array<std::pair<std::string_view, std::string_view>, LegendSwatchCount> LegendNames{{
    {"Picture3", "Label11"},
    {"Picture2", "Label13"},
    {"Picture1", "Label12"},
    {"Picture4", "Label14"},
    {"Picture5", "Label91"},
}};

constexpr std::array<std::string_view, UntippedCount> UntippedNames{"Command119", "Command120", "Label1",
                                                                    "Label5"};

QAbstractButton* Button(runtime::FormRuntime& forms, std::string_view window, std::string_view name)
{
    return qobject_cast<QAbstractButton*>(&forms.Control(window, name));
}

} // namespace

ChartControls::ChartControls(runtime::FormRuntime& forms)
    : Main(&forms.Window(MainWindowName)), About(&forms.Window(AboutWindowName)),
      AboutButton(Button(forms, MainWindowName, "Command119")),
      ExitButton(Button(forms, MainWindowName, "Command120")),
      OkButton(Button(forms, AboutWindowName, "Command1")), forms_(&forms)
{
    const auto control = [&forms](std::string_view name) { return &forms.Control(MainWindowName, name); };
    Elements.push_back(nullptr);
    for (int element = 1; element <= catalogue::ElementCount; ++element)
        Elements.push_back(Button(forms, MainWindowName, "Command" + Number(element)));
    for (const auto& [swatch, label] : LegendNames) Legend.emplace_back(control(swatch), control(label));
    for (std::string_view name : UntippedNames) Untipped.push_back(control(name));
    Record = {
        .AtomicNumber = control("Label8"),
        .Name = control("Label10"),
        .Symbol = control("Label9"),
        .AtomicWeight = control("Label25"),
        .BoilingPointK = control("Label26"),
        .MeltingPointK = control("Label39"),
        .Density = control("Label20"),
        .Valence = control("Label42"),
    };
    for (int pair = 1; pair <= display::ConfigurationPairCount; ++pair)
        Pairs[static_cast<std::size_t>(pair - 1)] = {control("Label" + Number(53 + 2 * pair)),
                                                     control("Label" + Number(54 + 2 * pair))};
    for (display::PanelSlot slot : display::AllSlots()) {
        const auto index = static_cast<std::size_t>(slot);
        slotLabels_[index] =
            control(windows::ObjectNameOf(*windows::DeclaredRole::Of(windows::role::Value(slot))));
        if (const auto caption = windows::DeclaredRole::Of(windows::role::Caption(slot)))
            captionLabels_[index] = control(windows::ObjectNameOf(*caption));
    }
}

namespace {

// The named control of the dialog, of the class; throws when it has none.
template <typename Widget> Widget* Named(QDialog& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
    if (widget == nullptr)
        throw runtime::RuntimeError(dialog.objectName().toStdString() + " has no " + name);
    return widget;
}

} // namespace

void ChartControls::FindAddedWindows()
{
    const auto dialog = [this](const char* name) {
        return Main->findChild<QDialog*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    if (View.Window == nullptr && (View.Window = dialog("ViewWindow")) != nullptr) {
        QDialog& window = *View.Window;
        View.ColourBy = Named<QComboBox>(window, "ColourBy");
        View.Temperature = Named<QLineEdit>(window, "Temperature");
        View.Message = Named<QLabel>(window, "TemperatureMessage");
        View.Slider = Named<QSlider>(window, "TemperatureSlider");
        View.Counts = Named<QLabel>(window, "Counts");
        View.Checks = {Named<QCheckBox>(window, "StateLetters"), Named<QCheckBox>(window, "Symbols"),
                       Named<QCheckBox>(window, "AtomicNumbers")};
        View.Close = Named<QAbstractButton>(window, "Close");
    }
    if (Data.Window == nullptr && (Data.Window = dialog("DataWindow")) != nullptr) {
        QDialog& window = *Data.Window;
        Data.Filter = Named<QLineEdit>(window, "Filter");
        Data.SortBy = Named<QComboBox>(window, "SortBy");
        Data.Descending = Named<QCheckBox>(window, "Descending");
        Data.Table = Named<QTableView>(window, "Table");
        Data.PlotProperty = Named<QComboBox>(window, "PlotProperty");
        Data.Plot = Named<QWidget>(window, "Plot");
        Data.Close = Named<QAbstractButton>(window, "Close");
    }
    if (Keyboard.Window == nullptr && (Keyboard.Window = dialog("KeyboardWindow")) != nullptr)
        Keyboard.Close = Named<QAbstractButton>(*Keyboard.Window, "Close");
}

bool ChartControls::AboutVisible() const { return forms_->IsVisible(AboutWindowName); }

QString TextOf(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    return label ? label->text() : QString();
}

std::string NameOf(const QWidget& control) { return control.objectName().toStdString(); }

} // namespace karvelo::soak
