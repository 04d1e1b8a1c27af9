// Painting shared by the previews. The painter stays in Qt's default state
// apart from what these set: no render hint, no brush.
#pragma once

#include <QFont>
#include <QString>

#include "previews/geometry.h"

class QColor;
class QPainter;
class QPen;

// The previews' own font (not the inherited one): family "黑体" with a
// sans-serif fallback, at the given point size.
QFont previewFont(int pointSize);

// Gives the pen that width and colour and sets it on the painter.
void setPen(QPainter &painter, QPen &pen, int width, const QColor &colour);

// The curve plot background of the D/R, pitch and throttle previews: white
// field, 4 px black border through 40..380 and the two dashed axes. Leaves
// the 2 px black pen and the 10 pt preview font set.
void drawCurvePlot(QPainter &painter);

// What tells the pitch curve from the throttle curve.
struct SevenPointScale {
    int fullScale;         // point value at the top of the plot
    int labelX;            // left end of the scale labels
    const QString *labels; // eleven texts, top to bottom
};

// Over the curve plot: the scale labels, the point numbers, the curve of
// values (none when values is null) and the blue marker of the live input.
void drawSevenPointCurve(QPainter &painter, const SevenPointScale &scale,
                         const CurveValues *values, int input);
