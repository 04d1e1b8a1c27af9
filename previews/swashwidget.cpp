/*
 * Draws the swash servo preview. Each timer tick schedules a repaint, and paintEvent looks up the
 * layout of the current SwashType, draws the dashed cross, then the outline, linkage lines and
 * channel digits from that layout.
 */
#include "previews/swashwidget.h"

#include <QPainter>

#include "params/params.h"
#include "previews/geometry.h"
#include "previews/painting.h"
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

void SwashWidget::paintEvent(QPaintEvent *)
{
    const SwashLayout *layout = swashLayout(SwashType);

    QPainter painter(this);
    // 20 pt, twice the size used on the curve plots, for the channel digits.
    painter.setFont(previewFont(20));
    painter.fillRect(QRect(0, 0, 420, 420), Qt::white);
    QPen pen;
    setPen(painter, pen, 2, Qt::black);

    // 32 dashes on each axis, at the multiples of 10 in 50..369.
    for (int x = 50; x <= 360; x += 10)
        painter.drawLine(QLine(x, 210, x + 5, 210));
    for (int y = 50; y <= 360; y += 10)
        painter.drawLine(QLine(210, y, 210, y + 5));

    if (!layout) // no such type: the dashed cross only
        return;
    // The 50..370 square holds the radius-160 circle whose rim points the layouts use.
    const QRect outline(50, 50, 320, 320);
    if (layout->square)
        painter.drawRects(&outline, 1);
    else
        painter.drawEllipse(outline);
    painter.drawLines(layout->lines, layout->lineCount);
    for (int i = 0; i < layout->textCount; ++i)
        painter.drawText(QPointF(layout->texts[i].at), QString::fromLatin1(layout->texts[i].text));
}
