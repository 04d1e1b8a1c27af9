/*
 * Draws the pitch curve preview. Each 100 ms tick schedules a repaint, and paintEvent copies
 * column PitCurePosi of PitCure, then draws it on the shared plot with full scale 200 and the
 * marker of liveInput6.
 */
#include "previews/pitcurewidget.h"

#include <QPainter>

#include "link/live.h"
#include "params/params.h"
#include "previews/geometry.h"
#include "previews/painting.h"
#include "previews/repainttimer.h"

namespace {

// Raw point values 0..200 stand for -100 %..+100 %.
const QString scaleLabels[11] = {
    QStringLiteral("+100"), QStringLiteral(" +80"), QStringLiteral(" +60"), QStringLiteral(" +40"),
    QStringLiteral(" +20"), QStringLiteral(" 0 "), QStringLiteral(" -20"), QStringLiteral(" -40"),
    QStringLiteral(" -60"), QStringLiteral(" -80"), QStringLiteral("-100")};
// Full scale 200 puts raw 100 on the plot centre, at the " 0 " label; the labels start at x 0.
const SevenPointScale pitchScale = {200, 0, scaleLabels};

} // namespace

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

void PitCureWidget::paintEvent(QPaintEvent *)
{
    // No curve while the column lies outside the table (a received packet
    // before its repair).
    CurveValues values;
    const bool column = curveColumn(PitCure, PitCurePosi, values);

    QPainter painter(this);
    drawCurvePlot(painter);
    drawSevenPointCurve(painter, pitchScale, column ? &values : nullptr, liveInput6);
}
