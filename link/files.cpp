// SAVE and LOAD: a parameter file is the seven stored frames, 567 characters.
#include <QDebug>
#include <QFile>
#include <QTextStream>

#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "app/messages.h"
#include "form/ui_mainwindow.h"
#include "link/frames.h"
#include "link/live.h"

// The text of the file that Load opened last.
QString loadedText;

void MainWindow::on_toolButton_Save_clicked()
{
    debounce(ui->toolButton_Save);
    const QString name = dialogs::saveFileName(this, msgSave, msgFileFilter);
    qDebug() << name;
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        dialogs::critical(this, msgError, msgCannotRead);
        return;
    }
    sendAllFrames();
    file.write(parameterFileText().toLatin1());
}

void MainWindow::on_toolButton_Load_clicked()
{
    resetBusy = 1;
    debounce(ui->toolButton_Load);
    fileName = dialogs::openFileName(this, msgSave, msgFileFilter);
    if (fileName.isEmpty()) {
        resetBusy = 0;
        LimitAllData();
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs::critical(this, msgError, msgCannotRead);
        fileName.clear();
        resetBusy = 0;
        return;
    }
    QTextStream in(&file);
    loadedText = in.readAll();
    file.close();
    decodeParameterFile(loadedText);
    sendAllFrames();
    serial.write("WWW");
    resetBusy = 0;
    LimitAllData();
}
