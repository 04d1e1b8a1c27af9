// SAVE and LOAD: a parameter file is the seven stored frames, 567 characters.
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "lang/messages.h"
#include "form/ui_mainwindow.h"
#include "link/frames.h"
#include "link/live.h"
#include "link/replacefile.h"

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
    // Checked before anything is sent, but written only once the frames have
    // gone out: an interrupted or failed save leaves the earlier file as it was.
    if (!canReplaceFile(name)) {
        dialogs::critical(this, msgError, msgCannotRead);
        return;
    }
    sendAllFrames();
    if (quitting)
        return;
    if (!replaceFile(name, parameterFileText().toLatin1()))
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
    // Only a regular file: opening a named pipe would wait for a writer.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        dialogs::critical(this, msgError, msgCannotRead);
        fileName.clear();
        resetBusy = 0;
        return;
    }
    // Latin-1, as Save writes it, NUL bytes included; only the first 567
    // characters count.
    const QByteArray bytes = file.read(64 * 1024);
    loadedText = QString::fromLatin1(bytes.constData(), bytes.size());
    file.close();
    decodeParameterFile(loadedText);
    // Repaired before sending too, so a damaged file sends no out-of-range value.
    LimitAllData();
    sendAllFrames();
    writeCommand("WWW");
    resetBusy = 0;
    LimitAllData();
}
