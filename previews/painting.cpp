/*
 * Holds the drawing the D/R, pitch and throttle previews share. drawCurvePlot must run first: it
 * clears the widget and leaves the 2 px black pen and 10 pt font that drawSevenPointCurve uses for
 * its labels before it switches to the 4 px red and blue pens.
 */
#include "previews/painting.h"

#include <QPainter>

namespace {

// The scale labels step by 33 px from y 50, though 10 % of the plot is 34.
constexpr int scaleLabelCount = 11;
constexpr int scaleLabelTop = 50;
constexpr int scaleLabelStep = 33;

const QString pointNumbers[curvePointCount] = {
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
    QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")};

} // namespace

void setPen(QPainter &painter, QPen &pen, int width, const QColor &colour)
{
    // The caller's pen is reused, so each colour change keeps the pen's other settings.
    pen.setWidth(width);
    pen.setColor(colour);
    painter.setPen(pen);
}

QFont previewFont(int pointSize)
{
    QFont font;
    font.setFamily(QStringLiteral("黑体"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    font.setPointSize(pointSize);
    return font;
}

void drawCurvePlot(QPainter &painter)
{
    painter.setFont(previewFont(10));
    QPen pen;
    setPen(painter, pen, 4, Qt::black);
    painter.fillRect(QRect(0, 0, 420, 420), Qt::white);
    const QRect border(40, 40, 340, 340);
    painter.drawRects(&border, 1);

    // 23 dashes on each axis, at the multiples of 15 in 41..379; the last
    // runs 3 px past the border.
    setPen(painter, pen, 2, Qt::black);
    for (int i = 45; i <= 375; i += 15)
        painter.drawLine(QLine(i, 210, i + 8, 210));
    for (int i = 45; i <= 375; i += 15)
        painter.drawLine(QLine(210, i, 210, i + 8));
}

void drawSevenPointCurve(QPainter &painter, const SevenPointScale &scale,
                         const CurveValues *values, int input)
{
    // Labels land at y 50, 83, ..., 380, one for each tenth of the scale.
    for (int j = 0; j < scaleLabelCount; ++j)
        painter.drawText(QPointF(scale.labelX, scaleLabelTop + scaleLabelStep * j), scale.labels[j]);
    for (int k = 0; k < curvePointCount; ++k)
        painter.drawText(QPointF(curvePointPlaces[k].labelAt), pointNumbers[k]);

    QPen pen;
    // With null values the labels and point numbers still show, so the plot stays readable while
    // the column is out of range.
    if (values) {
        setPen(painter, pen, 4, Qt::red);
        const auto v = curveVertices(*values, scale.fullScale);
        // Six straight segments join the seven vertices, with no smoothing.
        for (int k = 0; k + 1 < curvePointCount; ++k)
            painter.drawLine(QLine(v[k], v[k + 1]));
    }
    setPen(painter, pen, 4, Qt::blue);
    const int x = inputMarkerX(input);
    painter.drawLine(QLine(x, 40, x, 380));
}
