// SPDX-License-Identifier: MIT
#include "ChartFont.h"

#include <QFontDatabase>
#include <QString>

namespace karvelo::resources {

bool RegisterChartFont()
{
    bool registered = true;
    for (const char* face : {":/karvelo/fonts/ComicNeue-Regular.otf", ":/karvelo/fonts/ComicNeue-Bold.otf"})
        registered = QFontDatabase::addApplicationFont(QString::fromLatin1(face)) != -1 && registered;
    return registered;
}

} // namespace karvelo::resources
