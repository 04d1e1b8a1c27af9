#include "previews/drcurewidget.h"

#include <QPainter>
#include <QPainterPath>

#include "link/live.h"
#include "params/params.h"
#include "previews/geometry.h"
#include "previews/painting.h"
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

void DrCureWidget::paintEvent(QPaintEvent *)
{
    // A received packet can leave the selectors out of range until the
    // repair runs: then there is no curve to draw, only the plot and marker.
    const int c = DrCh;
    const bool channel = c >= 0 && c < 4;
    const int p = channel ? DrPosi[c] : -1;
    const bool column = channel && p >= 0 && p < curveColumnCount;
    const int inputs[4] = {liveInput1, liveInput2, liveInput3, liveInput4};

    QPainter painter(this);
    drawCurvePlot(painter);
    QPen pen;
    if (column) {
        const DrCurve curve = drCurve(DrRate[c][p], DrExp[c][p]);
        const QPointF centre(210, 210);
        QPainterPath low(curve.lowStart);
        low.cubicTo(curve.lowStart, curve.lowControl, centre);
        QPainterPath high(curve.highStart);
        high.cubicTo(curve.highStart, curve.highControl, centre);
        setPen(painter, pen, 4, Qt::red);
        painter.drawPath(low);
        painter.drawPath(high);
    }
    const int x = drMarkerX(c, channel ? inputs[c] : 0);
    setPen(painter, pen, 4, Qt::blue);
    painter.drawLine(QLine(x, 40, x, 380));
}
