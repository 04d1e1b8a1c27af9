/*
 * Draws the throttle curve preview the same way as the pitch preview, from column ThCurePosi of
 * ThCure, with full scale 100 and the marker of liveInput3.
 */
#include "previews/thcurewidget.h"

#include <QPainter>

#include "link/live.h"
#include "params/params.h"
#include "previews/geometry.h"
#include "previews/painting.h"
#include "previews/repainttimer.h"

namespace {

const QString scaleLabels[11] = {
    QStringLiteral("100"), QStringLiteral(" 90"), QStringLiteral(" 80"), QStringLiteral(" 70"),
    QStringLiteral(" 60"), QStringLiteral(" 50"), QStringLiteral(" 40"), QStringLiteral(" 30"),
    QStringLiteral(" 20"), QStringLiteral(" 10"), QStringLiteral("  0")};
// Full scale 100 maps raw 0..100 from the bottom to the top of the plot, so 50 lands on the
// centre; the labels start at x 5.
const SevenPointScale throttleScale = {100, 5, scaleLabels};

} // namespace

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

void ThCureWidget::paintEvent(QPaintEvent *)
{
    // No curve while the column lies outside the table (a received packet
    // before its repair).
    CurveValues values;
    const bool column = curveColumn(ThCure, ThCurePosi, values);

    QPainter painter(this);
    drawCurvePlot(painter);
    drawSevenPointCurve(painter, throttleScale, column ? &values : nullptr, liveInput3);
}
