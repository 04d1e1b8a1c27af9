/*
 * Keeps the timer from startRepaintTimer in widgetTimer from construction on; creatData only
 * schedules a repaint through update().
 */
#include "display/pitcurewidget.h"

#include "display/repainttimer.h"

PitCureWidget::PitCureWidget(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
{
    widgetTimer = startRepaintTimer(this);
}

PitCureWidget::~PitCureWidget() = default;

void PitCureWidget::creatData()
{
    update();
}
