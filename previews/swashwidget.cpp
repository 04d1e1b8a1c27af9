#include "previews/swashwidget.h"

#include "previews/repainttimer.h"

SwashWidget::SwashWidget(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
{
    widgetTimer = startRepaintTimer(this);
}

SwashWidget::~SwashWidget() = default;

void SwashWidget::creatData()
{
    update();
}
