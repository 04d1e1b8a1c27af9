/*
 * Turns parameter values into pixel positions for the previews: D/R control points, marker x,
 * seven-point vertices and swash layouts. The widgets call these from paintEvent and draw the
 * results. The table readers return false or null rather than reach outside their arrays, so a bad
 * selector only draws less.
 */
#include "previews/geometry.h"

#include "params/selectors.h"

DrCurve drCurve(int rate, int expo)
{
    // Example: rate 80 and expo 50 give rateSpan 3400, rateDrop 34, rateHalfDrop 17, expoBend 40,
    // expoBendX 24 and expoBendY 34, so lowStart is (40,346) and lowControl is (149,312); rate 100
    // puts both ends on the corners.
    const int rateSpan = (100 - rate) * 170;
    const int rateDrop = rateSpan / 100;     // outer ends' distance from the corners
    const int rateHalfDrop = rateSpan / 200; // from rateSpan, not from rateDrop
    const int expoBend = rate * expo / 100;
    const int expoBendX = expoBend * 62 / 100;
    const int expoBendY = expoBend * 85 / 100;
    return {{40, 380 - rateDrop}, {125 + expoBendX, 295 - rateHalfDrop + expoBendY},
            {380, 40 + rateDrop}, {295 - expoBendX, 125 + rateHalfDrop - expoBendY}};
}

int drMarkerX(int channel, int input)
{
    switch (channel) {
    case 0:
    case 3:
        // Channels 0 and 3 move right as input grows, while 1 and 2 are mirrored; input 2000 gives
        // 40 + 170 = 210, the centre, for all four.
        return 40 + input * 340 / 4000;
    case 1:
    case 2:
        return 40 + (4000 - input) * 340 / 4000;
    default:
        return 40;
    }
}

int curvePointY(int value, int fullScale)
{
    // With fullScale 200, value 200 gives 40 (top), 100 gives 210 and 0 gives 380; fullScale must
    // not be 0.
    return 40 + (fullScale - value) * 340 / fullScale;
}

int inputMarkerX(int input)
{
    return 40 + (4000 - input) * 340 / 4000;
}

// Vertex x steps by 56 or 57 across 40..380, and each label starts 5 to 9 px left of its vertex,
// below the plot.
const CurvePointPlace curvePointPlaces[curvePointCount] = {
    {40, {35, 400}}, {96, {91, 400}}, {153, {147, 400}}, {210, {203, 400}},
    {266, {259, 400}}, {323, {315, 400}}, {380, {371, 400}}};

std::array<QPoint, curvePointCount> curveVertices(const CurveValues &values, int fullScale)
{
    std::array<QPoint, curvePointCount> vertices;
    for (int k = 0; k < curvePointCount; ++k)
        vertices[k] = {curvePointPlaces[k].vertexX, curvePointY(values[k], fullScale)};
    return vertices;
}

bool curveColumn(const int (&table)[curvePointCount][curveColumnCount], int c, CurveValues &out)
{
    for (int k = 0; k < curvePointCount; ++k) {
        // Only the column can be out of range here, so a bad c fails at k 0, before anything is
        // written to out.
        const int *cell = curveCell(table, k, c);
        if (!cell)
            return false; // no column at all: out is untouched
        out[k] = *cell;
    }
    return true;
}

namespace {

// Rim points of the plate (radius 160 about the centre; the diagonals to
// the nearest pixel).
constexpr QPoint C{210, 210}, Top{210, 50}, Bottom{210, 370}, Left{50, 210}, Right{370, 210},
    TopLeft{97, 97}, TopRight{323, 97}, BottomLeft{97, 323}, BottomRight{323, 323};

// Indexed by SwashType. Positions that differ between like rows are meant.
constexpr SwashLayout swashLayouts[9] = {
    /* OFF */ {false, 0, {}, 1, {{"(OFF)", {150, 400}}}},
    /* H-1 */ {false, 0, {}, 1, {{"(1/2/6)", {150, 400}}}},
    /* HR3 */ {false, 3, {{TopLeft, C}, {TopRight, C}, {C, Bottom}},
               3, {{"6", {67, 97}}, {"2", {200, 400}}, {"1", {333, 97}}}},
    /* H-3 */ {true, 3, {{{50, 50}, C}, {C, {370, 50}}, {C, Bottom}},
               3, {{"6", {20, 50}}, {"1", {380, 50}}, {"2", {200, 400}}}},
    /* HE3 */ {false, 3, {{Left, C}, {C, Right}, {C, Bottom}},
               3, {{"6", {20, 220}}, {"1", {390, 220}}, {"2", {200, 400}}}},
    /* HN3 */ {false, 3, {{Left, C}, {C, TopRight}, {C, BottomRight}},
               3, {{"1", {20, 220}}, {"2", {333, 97}}, {"6", {333, 343}}}},
    /* H-2 */ {false, 2, {{Left, C}, {C, Right}},
               2, {{"6", {20, 220}}, {"1", {380, 220}}}},
    /* H-4 */ {false, 4, {{Left, C}, {C, Right}, {C, Bottom}, {Top, C}},
               4, {{"2", {200, 35}}, {"6", {20, 220}}, {"1", {380, 220}}, {"8", {195, 400}}}},
    /* H4X */ {false, 4, {{TopLeft, C}, {BottomLeft, C}, {C, TopRight}, {C, BottomRight}},
               4, {{"6", {67, 97}}, {"8", {67, 348}}, {"2", {333, 97}}, {"1", {333, 348}}}},
};

} // namespace

const SwashLayout *swashLayout(int type)
{
    // SwashType comes straight from the parameters, so values outside 0..8 get null instead of an
    // index.
    return type >= 0 && type < 9 ? &swashLayouts[type] : nullptr;
}
