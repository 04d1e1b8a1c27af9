#include "previews/drcurewidget.h"

#include "previews/repainttimer.h"

DrCureWidget::DrCureWidget(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
{
    widgetTimer = startRepaintTimer(this);
}

DrCureWidget::~DrCureWidget() = default;

void DrCureWidget::creatData()
{
    update();
}
