// The once-per-run prompt to press a trim button, driven by promptState.
#include <QAbstractButton>
#include <QMessageBox>

#include "app/mainwindow.h"
#include "lang/messages.h"
#include "link/live.h"

void MainWindow::DailogDisplay()
{
    // The state moves on before the box opens, since exec runs refreshes inside it that would
    // otherwise open it again; with the port closed the prompt is skipped.
    if (promptState == 1) {
        promptState = 10;
        if (portOpen == 1)
            ConnectDialog();
    } else if (promptState == 2) {
        promptState = 20;
        closeDialog();
    }
}

void MainWindow::ConnectDialog()
{
    if (!connectBox)
        return;
    connectBox->setWindowTitle(msgNote);
    connectBox->setText(msgPressTrim);
    connectBox->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    connectBox->button(QMessageBox::Ok)->setText(msgAlreadyKnow);
    connectBox->button(QMessageBox::Cancel)->setText(msgCloseDialog);
    connectBox->exec();
}

void MainWindow::closeDialog()
{
    if (!connectBox)
        return;
    // Deleted on close, so the QPointer reads null and later prompts do nothing.
    connectBox->setAttribute(Qt::WA_DeleteOnClose);
    connectBox->close();
}
