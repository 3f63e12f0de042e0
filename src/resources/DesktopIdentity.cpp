// SPDX-License-Identifier: MIT
#include "DesktopIdentity.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include "ProgramIcon.h"

namespace karvelo::resources {

namespace {

// Gives each top-level window the application's icon just before it is
// mapped, in place of the single picture its layout carries.
class WindowIconKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const QIcon icon = QApplication::windowIcon();
            if (widget->isWindow() && widget->windowIcon().cacheKey() != icon.cacheKey())
                widget->setWindowIcon(icon);
        }
        return false;
    }
};

QString IdText() { return QStringLiteral(KARVELO_APP_ID); }

} // namespace

std::string_view ApplicationId() noexcept { return KARVELO_APP_ID; }

QIcon ProgramIcon() { return QIcon::fromTheme(IdText(), QIcon(QPixmap(ProgramIconXpm()))); }

void ApplyDesktopIdentity(QApplication& app)
{
    QGuiApplication::setDesktopFileName(IdText());
    QApplication::setWindowIcon(ProgramIcon());
    app.installEventFilter(new WindowIconKeeper(&app));
}

} // namespace karvelo::resources
