// SPDX-License-Identifier: MIT
#include "ChartDialog.h"

#include <QApplication>
#include <QDialog>

#include "ChartFont.h"
#include "FormRuntime.h"
#include "MainWindow.h"

namespace karvelo::windows {

void DressAsChartDialog(QDialog& dialog, QWidget& owner, const char* objectName, const QString& title)
{
    dialog.setObjectName(QString::fromLatin1(objectName));
    dialog.setWindowTitle(title);
    dialog.setFont(runtime::MakeFont({.Face = resources::LayoutFontFace, .Points = 9.75}));
    QPalette colours = dialog.palette();
    colours.setColor(QPalette::Window, runtime::ToQColor(ChartBackColour));
    dialog.setPalette(colours);
    QObject::connect(&dialog, &QDialog::finished, &owner, [&dialog, &owner] {
        if (QApplication::activeWindow() == nullptr || QApplication::activeWindow() == &dialog)
            owner.activateWindow();
    });
}

} // namespace karvelo::windows
