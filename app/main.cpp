/*
 * Creates the application, shows the main window and runs the event loop.
 */
#include <QApplication>

#include "app/mainwindow.h"

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    MainWindow w;
    w.show();
    return a.exec();
}
