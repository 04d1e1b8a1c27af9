// Where the previews draw, on plain numbers: no painter, no globals.
// Coordinates are pixels of the 420 x 420 widget; the curve plot spans
// 40..380 on both axes with its centre at (210,210). All arithmetic is int,
// multiplications first, divisions truncating toward zero.
#pragma once

#include <QLine>
#include <QPoint>

#include <array>

// The dual-rate curve: two cubic Bezier halves that both end at the plot
// centre; each starts at its start point, which is also its first control
// point.
struct DrCurve {
    QPoint lowStart, lowControl;   // lower-left half
    QPoint highStart, highControl; // upper-right half
};
DrCurve drCurve(int rate, int expo);

// x of the D/R stick marker for channel 0..3 given that channel's live
// input; the plot's left border (40) for any other channel.
int drMarkerX(int channel, int input);

// y of a pitch (fullScale 200) or throttle (fullScale 100) curve point.
int curvePointY(int value, int fullScale);
// x of the live-input marker of the pitch and throttle previews: input 0 on
// the right border, 4000 on the left.
int inputMarkerX(int input);

// The seven points of the pitch and throttle curves: vertex x and the left
// end of the point number's baseline.
constexpr int curvePointCount = 7;
struct CurvePointPlace {
    int vertexX;
    QPoint labelAt;
};
extern const CurvePointPlace curvePointPlaces[curvePointCount];

using CurveValues = std::array<int, curvePointCount>;
std::array<QPoint, curvePointCount> curveVertices(const CurveValues &values, int fullScale);

// Column c of a [point][column] curve table, or nothing when c is no column.
constexpr int curveColumnCount = 5;
bool curveColumn(const int (&table)[curvePointCount][curveColumnCount], int c, CurveValues &out);

// Servo layout of a swash type: outline, linkage lines and channel digits,
// each in drawing order. Texts stand with the left end of their baseline at
// the point given.
struct SwashText {
    const char *text;
    QPoint at;
};
struct SwashLayout {
    bool square; // the square of H-3; every other type has the circle
    int lineCount;
    QLine lines[4];
    int textCount;
    SwashText texts[4];
};
// The layout of SwashType 0..8; nullptr for any other value.
const SwashLayout *swashLayout(int type);
