// SPDX-License-Identifier: MIT
// Start-up: the main window is the program; everything after it is events.

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "ChartFont.h"
#include "DesktopIdentity.h"
#include "DisplayCheck.h"
#include "FormRuntime.h"
#include "MainWindow.h"

namespace {

void WriteLine(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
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
    WriteLine(QByteArray::fromStdString("karvelo: cannot show a window: no Qt platform plugin "
                                        "could be started (" +
                                        karvelo::windows::WindowSystemSettings() + ")"));
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    if (const auto failure = karvelo::windows::PrepareWindowSystem()) {
        WriteLine(QByteArray::fromStdString(*failure));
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
    karvelo::runtime::ApplyLook(app);

    karvelo::runtime::FormRuntime forms;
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
