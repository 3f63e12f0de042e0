// SPDX-License-Identifier: MIT
// Start-up: the main window is the program; everything after it is events.

#include <QApplication>

#include "DesktopIdentity.h"
#include "FormRuntime.h"
#include "MainWindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The application name is also the class of the windows' WM_CLASS on X11,
    // which the desktop file's StartupWMClass names.
    QApplication::setApplicationName("Karvelo");
    karvelo::resources::ApplyDesktopIdentity(app);
    karvelo::runtime::ApplyLook(app);

    karvelo::runtime::FormRuntime forms;
    karvelo::windows::Chart chart(forms);
    return forms.Start(karvelo::windows::MainWindowName);
}
