// Reaches MainWindow's private members from tests.
#pragma once

#include <QMessageBox>
#include <QMetaObject>
#include <QTest>
#include <QTimer>

#include "app/mainwindow.h"
#include "form/ui_mainwindow.h"

struct MainWindowProbe {
    static QSerialPort &serial(MainWindow &w) { return w.serial; }
    static Ui_MainWindow &ui(MainWindow &w) { return *w.ui; }
    static QMessageBox *connectBox(MainWindow &w) { return w.connectBox; }
    static QTimer *timer(MainWindow &w) { return w.timer; }
    static const QString &fileName(MainWindow &w) { return w.fileName; }
    // Calls a private slot by name, as a signal would. A name that no slot
    // has fails the test.
    static void call(MainWindow &w, const char *slot)
    {
        QVERIFY2(QMetaObject::invokeMethod(&w, slot, Qt::DirectConnection),
                 qPrintable(QStringLiteral("MainWindow has no slot %1()").arg(QLatin1String(slot))));
    }
};
