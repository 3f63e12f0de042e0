// SPDX-License-Identifier: MIT
#pragma once

// A started chart for in-process tests: a fresh runtime, both windows
// declared and wired, start-up run (Load, show, Activate).

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <memory>

#include "ChartFont.h"
#include "FormRuntime.h"
#include "MainWindow.h"
#include "Waiting.h"

namespace karvelo::tests {

struct StartedChart {
    StartedChart()
    {
        forms = std::make_unique<runtime::FormRuntime>();
        chart = std::make_unique<windows::Chart>(*forms);
        forms->Launch("Form1");
    }

    QWidget& Main() { return forms->Window("Form1"); }
    QWidget& About() { return forms->Window("Form2"); }
    QWidget& Control(const char* name) { return forms->Control("Form1", name); }
    QAbstractButton& Button(const QString& name)
    {
        return *qobject_cast<QAbstractButton*>(&forms->Control("Form1", name.toStdString()));
    }
    QString LabelText(const QString& name)
    {
        return qobject_cast<QLabel*>(&forms->Control("Form1", name.toStdString()))->text();
    }

    std::unique_ptr<runtime::FormRuntime> forms;
    std::unique_ptr<windows::Chart> chart;
};

} // namespace karvelo::tests

// QTEST_MAIN, with the chart's font and look applied as the program applies them.
// Like QTEST_MAIN, it defines main() for the test class it names.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage)
#define KARVELO_TEST_MAIN(TestClass)                                                                              \
    int main(int argc, char** argv)                                                                               \
    {                                                                                                             \
        QApplication app(argc, argv);                                                                             \
        if (!karvelo::resources::RegisterChartFont())                                                             \
            return 1;                                                                                             \
        karvelo::runtime::ApplyLook();                                                                            \
        TestClass test;                                                                                           \
        return QTest::qExec(&test, argc, argv);                                                                   \
    }
