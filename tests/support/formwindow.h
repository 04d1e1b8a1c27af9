// A plain main window with the form built on it.
#pragma once

#include <QMainWindow>

#include "form/ui_mainwindow.h"

struct FormWindow {
    QMainWindow window;
    Ui_MainWindow ui;

    explicit FormWindow(const QString &windowName = QString())
    {
        window.setObjectName(windowName);
        ui.setupUi(&window);
    }

    QWidget *widget(const QString &name) const { return window.findChild<QWidget *>(name); }
};
