#include "previews/thcurewidget.h"

#include "previews/repainttimer.h"

ThCureWidget::ThCureWidget(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
{
    widgetTimer = startRepaintTimer(this);
}

ThCureWidget::~ThCureWidget() = default;

void ThCureWidget::creatData()
{
    update();
}
