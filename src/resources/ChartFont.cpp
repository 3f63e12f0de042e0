// SPDX-License-Identifier: MIT
#include "ChartFont.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QString>

namespace karvelo::resources {

namespace {

// The face's bytes where the program holds them: the resource is stored
// uncompressed, so Qt and FreeType read it in place instead of a private copy.
QByteArray FaceData(const char* path)
{
    const QResource face(QString::fromLatin1(path));
    if (face.compressionAlgorithm() != QResource::NoCompression)
        return face.uncompressedData();
    // Qt's resource data is bytes; QByteArray reads them as char.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    return QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size());
}

} // namespace

bool RegisterChartFont()
{
    QFont::insertSubstitution(LayoutFontFace, ChartFontFamily);
    bool registered = true;
    for (const char* face : {":/karvelo/fonts/ComicNeue-Regular.otf", ":/karvelo/fonts/ComicNeue-Bold.otf"})
        registered = QFontDatabase::addApplicationFontFromData(FaceData(face)) != -1 && registered;
    return registered;
}

} // namespace karvelo::resources
