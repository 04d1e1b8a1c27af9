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

    // Brings the tab and the ADVANCE page that hold w to the front: the tab
    // first, then the page, as a user's clicks do.
    void showPageOf(QWidget *w)
    {
        QWidget *tab = nullptr, *stackPage = nullptr;
        for (QWidget *a = w; a; a = a->parentWidget()) {
            if (ui.tabWidget->indexOf(a) >= 0)
                tab = a;
            if (ui.stackedWidget->indexOf(a) >= 0)
                stackPage = a;
        }
        if (tab)
            ui.tabWidget->setCurrentWidget(tab);
        if (stackPage)
            ui.stackedWidget->setCurrentWidget(stackPage);
    }
};
