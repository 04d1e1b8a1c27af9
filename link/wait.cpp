/*
 * Waits in a nested event loop until a scaled timer quits it.
 */
#include "link/wait.h"

#include <QEventLoop>
#include <QTimer>

double waitScale = 1.0;

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(int(ms * waitScale), &loop, &QEventLoop::quit);
    loop.exec();
}
