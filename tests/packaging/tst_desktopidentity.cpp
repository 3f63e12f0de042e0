// SPDX-License-Identifier: MIT
// The program's icon and desktop name as start-up sets them: the rendered
// hicolor files, the icon read from that theme at every size with its
// 32-pixel picture unchanged, the built-in picture where no theme has it, and
// the desktop file's name.

#include "DesktopIdentity.h"
#include "ProgramIcon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QList<int> ThemeSizes{16, 22, 24, 32, 48, 64, 128, 256};

QString AppId() { return QString::fromUtf8(karvelo::resources::ApplicationId().data()); }

QImage BuiltInPicture()
{
    return QImage(karvelo::resources::ProgramIconXpm()).convertToFormat(QImage::Format_RGB32);
}

QString ThemeFile(int size)
{
    return QStringLiteral(KARVELO_ICON_ROOT "/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId());
}

QList<int> Sides(const QList<QSize>& sizes)
{
    QList<int> sides;
    for (const QSize& size : sizes) {
        if (size.width() != size.height())
            return {};
        sides.append(size.width());
    }
    std::sort(sides.begin(), sides.end());
    return sides;
}

} // namespace

class DesktopIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void idFollowsTheContactAddress() { QCOMPARE(AppId(), QStringLiteral("org.example.karvelo")); }

    void renderedThemeFile_data()
    {
        QTest::addColumn<int>("size");
        for (int size : ThemeSizes) QTest::addRow("%dx%d", size, size) << size;
    }

    // Every file has its folder's size and the crimson ground in its corners,
    // so it was rendered from the picture and not stretched or cropped.
    void renderedThemeFile()
    {
        QFETCH(int, size);
        const QImage image(ThemeFile(size));
        QVERIFY2(!image.isNull(), qPrintable(ThemeFile(size)));
        QCOMPARE(image.size(), QSize(size, size));
        const QRgb crimson = qRgb(255, 51, 102);
        QCOMPARE(image.pixel(0, 0), crimson);
        QCOMPARE(image.pixel(0, size / 2), crimson);
        QCOMPARE(image.pixel(size / 4, 0), crimson);
        if (size == 32)
            QCOMPARE(image.convertToFormat(QImage::Format_RGB32), BuiltInPicture());
    }

    void withoutThemeTheBuiltInPictureStandsIn()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        QIcon::setThemeSearchPaths({empty.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        const QIcon icon = karvelo::resources::ProgramIcon();
        QCOMPARE(Sides(icon.availableSizes()), QList<int>{32});
        QCOMPARE(icon.pixmap(32).toImage().convertToFormat(QImage::Format_RGB32), BuiltInPicture());
    }

    void theThemeGivesEverySize()
    {
        QIcon::setThemeSearchPaths({QStringLiteral(KARVELO_ICON_ROOT), QStringLiteral("/usr/share/icons")});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        const QIcon icon = karvelo::resources::ProgramIcon();
        QCOMPARE(Sides(icon.availableSizes()), ThemeSizes);
        QCOMPARE(icon.pixmap(32).toImage().convertToFormat(QImage::Format_RGB32), BuiltInPicture());
    }

    void namesTheDesktopFile()
    {
        karvelo::resources::NameDesktopFile();
        QCOMPARE(QGuiApplication::desktopFileName(), AppId());
    }
};

QTEST_MAIN(DesktopIdentityTest)
#include "tst_desktopidentity.moc"
