// SPDX-License-Identifier: MIT
// Start-up: the main window is the program; everything after it is events.

#include <QApplication>
#include <QIcon>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ChartFont.h"
#include "DesktopIdentity.h"
#include "DisplayCheck.h"
#include "FormRuntime.h"
#include "MainWindow.h"

namespace {

// What the program has to say goes to standard error, a line at a time.
void WriteLine(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// While the application object is being built: Qt ends the process with
// abort() when no platform plugin starts after all, in a way the check
// before could not foresee. That becomes one line and exit status 1.
// Qt's message handler is a plain function, so the one it replaced can only
// be reached through a global.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
QtMessageHandler qtHandler = nullptr;

void EndQuietlyOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    WriteLine("karvelo: cannot show a window: no Qt platform plugin could be started (" +
              karvelo::windows::WindowSystemSettings() + ")");
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    if (const auto failure = karvelo::windows::PrepareWindowSystem()) {
        WriteLine(*failure);
        return 1;
    }

    qtHandler = qInstallMessageHandler(EndQuietlyOnFatal);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);

    // The application name is also the class of the windows' WM_CLASS on X11,
    // which the desktop file's StartupWMClass names.
    QApplication::setApplicationName("Karvelo");
    karvelo::resources::NameDesktopFile();
    if (!karvelo::resources::RegisterChartFont())
        WriteLine("karvelo: the built-in font could not be loaded; using the nearest installed one");
    karvelo::runtime::ApplyLook();

    karvelo::runtime::FormRuntime forms;
    forms.SetErrorReporter([](std::string_view line) { WriteLine(std::string("karvelo: ").append(line)); });
    const QIcon icon = karvelo::resources::ProgramIcon();
    forms.SetWindowIcon(icon);
    karvelo::windows::Chart chart(forms);
    forms.Launch(karvelo::windows::MainWindowName);
    // Qt's own dialogs take the application's icon. Set only now that the
    // main window has its platform window: with an application icon set
    // before, Qt puts the icon on a new window twice (decoding every size
    // again), while a window's own icon is put on once.
    QApplication::setWindowIcon(icon);
    return forms.HasEnded() ? 0 : QApplication::exec();
}
