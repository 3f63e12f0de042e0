// SPDX-License-Identifier: MIT
// Benchmark reference: what a straightforward Qt Widgets program with the
// chart's number of controls costs. 118 push buttons and 90 labels with plain
// texts, each placed with setGeometry, on a window of the chart's client
// size, in the chart's typeface as the system has it (Comic Neue, from
// fonts-comic-neue) at two sizes; default colours and style.
//
//   bench_naive_window [--theme-icon NAME]
//
// With --theme-icon the window's icon is NAME from the icon theme
// (QIcon::fromTheme), as an installed desktop program would set it.

#include <charconv>
#include <cstring>

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace {

QString Numbered(const char* prefix, int n)
{
    char digits[8];
    auto* const end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    return QString::fromLatin1(prefix) + QString::fromLatin1(digits, end - digits);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Naive reference");
    window.setFixedSize(868, 700);
    if (argc == 3 && std::strcmp(argv[1], "--theme-icon") == 0)
        window.setWindowIcon(QIcon::fromTheme(QString::fromLocal8Bit(argv[2])));

    QFont buttonFont("Comic Neue");
    buttonFont.setPixelSize(16);
    QFont labelFont("Comic Neue");
    labelFont.setPixelSize(13);

    // Buttons in rows of 18 from the top left, as a grid of 7 rows.
    for (int i = 0; i < 118; ++i) {
        auto* button = new QPushButton(Numbered("B", i + 1), &window);
        button->setFont(buttonFont);
        button->setGeometry(8 + (i % 18) * 47, 8 + (i / 18) * 54, 45, 50);
    }
    // Labels in 10 rows of 9 below them.
    for (int i = 0; i < 90; ++i) {
        auto* label = new QLabel(Numbered("Label ", i + 1), &window);
        label->setFont(labelFont);
        label->setGeometry(8 + (i % 9) * 95, 400 + (i / 9) * 29, 90, 24);
    }

    window.show();
    return QApplication::exec();
}
