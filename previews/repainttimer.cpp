/*
 * Gives each preview a 100 ms timer that keeps calling its creatData() slot.
 */
#include "previews/repainttimer.h"

#include <QTimer>
#include <QWidget>

QTimer *startRepaintTimer(QWidget *preview)
{
    auto *timer = new QTimer(preview);
    timer->start(100);
    QObject::connect(timer, SIGNAL(timeout()), preview, SLOT(creatData()));
    return timer;
}
