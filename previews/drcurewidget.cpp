/*
 * Draws the D/R preview. Each timer tick calls creatData(), which only schedules a repaint;
 * paintEvent then reads the global rates, expos and live inputs afresh, so the picture follows
 * parameter edits within 100 ms.
 */
#include "previews/drcurewidget.h"

#include <QPainter>
#include <QPainterPath>

#include "link/live.h"
#include "params/params.h"
#include "params/selectors.h"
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
    int inputs[4] = {liveInput1, liveInput2, liveInput3, liveInput4};
    // With DrCh outside 0..3 there is no input and the marker takes input 0; drMarkerX then puts
    // it on the left border.
    const int *input = drRowCell(inputs);
    const int *rate = drCell(DrRate);
    const int *expo = drCell(DrExp);

    QPainter painter(this);
    drawCurvePlot(painter);
    QPen pen;
    if (rate && expo) {
        const DrCurve curve = drCurve(*rate, *expo);
        const QPointF centre(210, 210);
        QPainterPath low(curve.lowStart);
        // Repeating the start point as the first control point leaves the second control point
        // alone to bend each half toward the centre.
        low.cubicTo(curve.lowStart, curve.lowControl, centre);
        QPainterPath high(curve.highStart);
        high.cubicTo(curve.highStart, curve.highControl, centre);
        setPen(painter, pen, 4, Qt::red);
        painter.drawPath(low);
        painter.drawPath(high);
    }
    const int x = drMarkerX(DrCh, input ? *input : 0);
    setPen(painter, pen, 4, Qt::blue);
    painter.drawLine(QLine(x, 40, x, 380));
}
