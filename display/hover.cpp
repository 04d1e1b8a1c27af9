/*
 * Switches combo boxes between sheets: while the mouse rests on a box its counter climbs to 20 and
 * the hover sheet goes on, and once the mouse leaves, the counter drops to 0 and the normal sheet
 * returns.
 */
#include "display/hover.h"

#include <QComboBox>
#include <QFile>

void installSheet(QWidget *widget, const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    if (!file.isOpen())
        return;
    const QByteArray bytes = file.readAll();
    widget->setStyleSheet(QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size())))));
}

void hoverStep(QComboBox *box, int &counter, const QString &hoverSheet)
{
    if (box->underMouse()) {
        // At 20 the counter stays put, so the hover sheet is set again on every refresh while the
        // mouse stays.
        if (counter + 1 > 19) {
            counter = 20;
            installSheet(box, hoverSheet);
        } else {
            ++counter;
        }
    } else if (counter > 19) {
        counter = 0;
        installSheet(box, QStringLiteral(":/comboBox.qss"));
    }
}
