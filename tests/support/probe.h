// Reaches MainWindow's private members from tests.
#pragma once

#include <QMetaObject>

#include "app/mainwindow.h"

struct MainWindowProbe {
    static QSerialPort &serial(MainWindow &w) { return w.serial; }
    // Calls a private slot by name, as a signal would.
    static void call(MainWindow &w, const char *slot)
    {
        QMetaObject::invokeMethod(&w, slot, Qt::DirectConnection);
    }
};
