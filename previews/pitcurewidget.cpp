#include "previews/pitcurewidget.h"

#include "previews/repainttimer.h"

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
