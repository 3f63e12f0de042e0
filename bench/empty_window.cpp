// SPDX-License-Identifier: MIT
// Benchmark reference: an empty Qt Widgets window of the chart's client size,
// the least any Qt Widgets program of that size can cost.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty reference");
    window.setFixedSize(868, 700);
    window.show();
    return QApplication::exec();
}
