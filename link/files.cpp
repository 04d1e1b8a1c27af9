// SAVE and LOAD: a parameter file is the seven stored frames, 567 characters.
#include <QDebug>
#include <QFile>
#include <QSaveFile>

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
    const PortOpenings::Sequence sequence(openings);
    debounce(ui->toolButton_Save);
    const QString name = dialogs::saveFileName(this, msgSave, msgFileFilter);
    qDebug() << name;
    if (name.isEmpty())
        return;
    // Written aside and put in place only when complete: a failed or
    // interrupted save leaves the earlier file as it was.
    QSaveFile file(name);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        dialogs::critical(this, msgError, msgCannotRead);
        return;
    }
    sendAllFrames();
    if (quitting) {
        file.cancelWriting();
        return;
    }
    const QByteArray bytes = parameterFileText().toLatin1();
    if (file.write(bytes) != bytes.size() || !file.commit())
        dialogs::critical(this, msgError, msgCannotRead);
}

void MainWindow::on_toolButton_Load_clicked()
{
    const PortOpenings::Sequence sequence(openings);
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
    // Latin-1, as Save writes it; only the first 567 characters count.
    loadedText = QString::fromLatin1(file.read(64 * 1024));
    file.close();
    decodeParameterFile(loadedText);
    // Repaired before sending too, so a damaged file sends no out-of-range value.
    LimitAllData();
    sendAllFrames();
    writeCommand("WWW");
    resetBusy = 0;
    LimitAllData();
}
