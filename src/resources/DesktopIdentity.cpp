// SPDX-License-Identifier: MIT
#include "DesktopIdentity.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include "ProgramIcon.h"

#include <algorithm>

namespace karvelo::resources {

namespace {

QString IdText() { return QStringLiteral(KARVELO_APP_ID); }

// Whether a folder that Qt searches for themed icons holds the program's
// icon where its package installs it. Where none does (a build run from its
// build tree), a theme look-up would read the whole index of the icon theme
// only to fall back on the built-in picture.
bool InstalledInTheme()
{
    const QString file = QStringLiteral("/hicolor/48x48/apps/") + IdText() + QStringLiteral(".png");
    return std::ranges::any_of(QIcon::themeSearchPaths(),
                               [&file](const QString& folder) { return QFileInfo::exists(folder + file); });
}

} // namespace

std::string_view ApplicationId() noexcept { return KARVELO_APP_ID; }

QIcon ProgramIcon()
{
    const QIcon picture{QPixmap(ProgramIconXpm())};
    return InstalledInTheme() ? QIcon::fromTheme(IdText(), picture) : picture;
}

void NameDesktopFile() { QGuiApplication::setDesktopFileName(IdText()); }

} // namespace karvelo::resources
