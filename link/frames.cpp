/*
 * Encodes the parameters into seven fixed-length text frames and decodes them back. frameLayouts
 * describes each frame as fields at fixed positions, each with an encoding and a FieldRef naming
 * the int it carries. buildFrameText writes every field clamped to its encoding's range, and
 * rebuildStoredFrame copies the result into the frame's stored string. parameterFileText joins the
 * stored strings into a file. decodeParameterFile walks the same layouts the other way, checking
 * each frame's first and last characters before writing values back. Volt fields carry a double
 * through an int in tenths, synced on every build and decode.
 */
#include "link/frames.h"

#include <QtGlobal>
#include <climits>
#include <cmath>
#include <initializer_list>

#include "params/params.h"

// Initial contents of the stored frames, each with its letter first and its end character last.
// Building replaces only the first `built` characters, so the characters from `built` on, the end
// character included, keep these values.
QString frameS = QStringLiteral("S00100000787878787878787870707070707070707070707070707070424210424242424213027E2Y");
QString frameG = QStringLiteral("G41E2D3C4855680DCDCDCDCDC1409632A696674747474747474740074746474647464640135006D2Z");
QString frameH = QStringLiteral("H0000000000000000000000000000000000000000000000000000000000000000000000000000000X");
QString frameI = QStringLiteral("I0000000000000000000000000000000000000000000000000000000000000000000000000000000V");
QString frameJ = QStringLiteral("J0000000000000000000000000000000000000000000000000000000000000000000000000000000U");
QString frameL = QStringLiteral("L0000000000000000000000000000000000000000000000000000000000000000000000000000000Q");
QString frameM = QStringLiteral("M0000000000000000000000000000000000000000000000000000000000000000000000000000000P");

// Without a selector the ref is one fixed int. With one, the selector's current value picks the
// cell at lookup time, so a field follows DrCh as it changes. An index outside 0..size-1 yields
// null, which writeField treats as 0 and decodeFrame skips.
int *FieldRef::resolve() const
{
    if (!selector)
        return base;
    const int i = *selector;
    return (i >= 0 && i < size) ? base + i : nullptr;
}

// One decimal digit, three digits, the fixed text's length, or two hex digits for each of the
// three biased hex encodings.
int Field::width() const
{
    switch (enc) {
    case Enc::Dec:
        return 1;
    case Enc::Digits3:
        return 3;
    case Enc::Fixed:
        return int(qstrlen(fixed));
    default:
        return 2;
    }
}

namespace {

// bias is added before writing in hex and subtracted after reading; lo..hi is what fits in two hex
// digits. Hex16 runs from 0+16 = 16 (0x10) to 239+16 = 255 (0xFF).
struct Range {
    int bias, lo, hi;
};

// Every biased range maps onto 16..255, the two-digit hex numbers 10..FF, so a clamped value never
// changes the field's width. For Hex116, -100 writes "10", 0 writes "74" and 139 writes "FF".
// Fixed gets an empty range, which writeField never uses because it returns before asking.
Range rangeOf(Enc e)
{
    switch (e) {
    case Enc::Dec:
        return {0, 0, 9};
    case Enc::Hex16:
        return {16, 0, 239};
    case Enc::Hex116:
        return {116, -100, 139};
    case Enc::Hex120:
        return {120, -104, 135};
    case Enc::Digits3:
        return {0, 0, 999};
    case Enc::Fixed:
        break;
    }
    return {0, 0, 0};
}

// Keeps the selector's address, not its value, so the element is chosen each time the field is
// resolved rather than once when the layouts are built.
template <std::size_t N>
FieldRef selected(int (&array)[N], const int &selector)
{
    FieldRef r;
    r.base = array;
    r.selector = &selector;
    r.size = int(N);
    return r;
}

// The int holds the volts in tenths. buildFrameText refreshes the int from the double, and
// decodeFrame sets the double from the int.
FieldRef tenths(int &x10, double &volts)
{
    FieldRef r(x10);
    r.volts = &volts;
    return r;
}

// Cells [first..last][col] of a [rows][5] array.
template <std::size_t R>
std::vector<FieldRef> column(int (&a)[R][5], int col, int first = 0, int last = int(R) - 1)
{
    // For example, column(DrExp, 1, 1) skips row 0, and column(PitCure, 0, 0, 4) takes only rows
    // 0..4.
    std::vector<FieldRef> v;
    for (int row = first; row <= last; ++row)
        v.emplace_back(a[row][col]);
    return v;
}

// Fields of one encoding laid one after another from pos on.
using Refs = std::vector<FieldRef>;
struct Run {
    int pos;
    Enc enc;
    Refs refs;
    const char *fixed = nullptr;
};

// Joins reference lists in order, so one run can span several array columns.
Refs cat(std::initializer_list<Refs> parts)
{
    Refs all;
    for (const Refs &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

Run fixedAt(int pos, const char *text)
{
    return {pos, Enc::Fixed, {}, text};
}

// Turns runs into fields with absolute positions, each field starting where the previous one in
// its run ended. For example, the S frame's Hex120 run at 9 places its eight fields at 9, 11, ...,
// 23 and ends at 25, where the next run starts. Run positions are given by hand and must leave
// room for each run's fields.
std::vector<Field> layout(std::initializer_list<Run> runs)
{
    std::vector<Field> fields;
    for (const Run &run : runs) {
        if (run.enc == Enc::Fixed) {
            fields.push_back({run.pos, Enc::Fixed, {}, run.fixed});
            continue;
        }
        int pos = run.pos;
        for (const FieldRef &r : run.refs) {
            fields.push_back({pos, run.enc, r});
            pos += fields.back().width();
        }
    }
    return fields;
}

using E = Enc;

} // namespace

const std::vector<FrameLayout> &frameLayouts()
{
    static const std::vector<FrameLayout> frames = {
        {'S', 'Y', 80, &frameS, "Str1Blength:%d", layout({
            {1, E::Dec, {rev1, rev2, rev3, rev4, rev5, rev6, rev7, rev8}},
            {9, E::Hex120, {Sub1, Sub2, Sub3, Sub4, Sub5, Sub6, Sub7, Sub8}},
            {25, E::Hex16, {EPAL1, EPAL2, EPAL3, EPAL4, EPAL5, EPAL6, EPAL7, EPAL8}},
            {41, E::Hex16, {EPAR1, EPAR2, EPAR3, EPAR4, EPAR5, EPAR6, EPAR7, EPAR8}},
            {57, E::Hex16, {FS1, FS2, FS3, FS4, FS5, FS6, FS7, FS8}},
            {73, E::Dec, {AUX5, AUX6, AUX7, AUX8}},
            {77, E::Hex16, {tenths(VoltX10, Volt)}},
            {79, E::Dec, {Mode}},
        })},
        {'G', 'Z', 77, &frameG, "Str2Blength:%d", layout({
            {1, E::Dec, {AttiCh}},
            {2, E::Hex16, {AttiRate1, AttiRate2, AttiRate3, AttiRate4, AttiRate5, AttiRate6}},
            {14, E::Dec, {EleMix}},
            {15, E::Hex120, {ElevRate1, ElevRate5, ElevRate2, ElevRate6, ElevRate3, ElevRate4}},
            {27, E::Dec, {RuMix}},
            {28, E::Hex116, {VtailRate1, VtailRate2, VtailRate3, VtailRate4}},
            fixedAt(36, "6"),
            {37, E::Hex16, {Delay1, Delay2, Delay3, Delay4, Delay5, Delay6, Delay7, Delay8}},
            {53, E::Dec, {DrMix, DrCh}},
            {55, E::Hex16, {frameGExtra1, frameGExtra2}},
            {59, E::Hex116, {Prom1Data2, Prom2Data2, Prom1Data3, Prom2Data3, Prom1Data1, Prom2Data1}},
            {71, E::Dec, {PRM01_Master, PRM02_Master, PRM01_Slave, PRM02_Slave, PRM01_Mix, PRM02_Mix}},
        })},
        {'H', 'X', 76, &frameH, "Str3Blength:%d", layout({
            {1, E::Hex16, cat({column(DrRate, 0), column(DrRate, 2)})},
            {17, E::Dec, {PRM03_Mix, PRM03_Master, PRM03_Slave}},
            {20, E::Hex116, {Prom3Data1, Prom3Data2, Prom3Data3}},
            {26, E::Dec, {PRM04_Mix, PRM04_Master, PRM04_Slave}},
            {29, E::Hex116, {Prom4Data1, Prom4Data2, Prom4Data3}},
            {35, E::Dec, {ThCureMix, ThCurePosi}},
            {37, E::Hex16, column(ThCure, 0)},
            {51, E::Dec, {selected(DrPosi, DrCh)}},
            {52, E::Hex116, cat({column(DrExp, 0), column(DrExp, 2)})},
            {68, E::Digits3, {tenths(extVoltX10, extVolt)}},
            {71, E::Hex120, {Rssi}},
            {73, E::Dec, {selected(DrSw, DrCh)}},
            {74, E::Hex16, {tenths(rxVoltX10, rxVolt)}},
        })},
        {'I', 'V', 79, &frameI, "Str4Blength:%d", layout({
            {1, E::Hex16, {trimOut1, trimOut2, trimOut3, trimOut4,
                           TrimStepCh1, TrimStepCh2, TrimStepCh3, TrimStepCh4}},
            {17, E::Dec, {TrimSw1, TrimSw2, TrimSw3, TrimSw4,
                          CondMix[0], CondMix[1], CondMix[2], CondMix[3],
                          CondSw[0], CondSw[1], CondSw[2], CondSw[3],
                          CondPosi[0], CondPosi[1], CondPosi[2], CondPosi[3],
                          GyroMix, GyroSw, GyroMode}},
            {36, E::Hex16, {GyroNorm_STD, GyroIDLE1_STD, GyroIDLE2_STD, GyroIDLE3_STD}},
            {44, E::Dec, {SwashType}},
            {45, E::Hex16, {SwashAile, SwashElev, SwashPitc}},
            {51, E::Dec, {selected(DrSw, DrCh), selected(DrPosi, DrCh)}},
            {53, E::Hex16, cat({column(DrRate, 1), column(DrRate, 3), column(DrRate, 4)})},
            {77, E::Hex116, {DrExp[0][1]}},
        })},
        {'J', 'U', 79, &frameJ, "Str5Blength:%d", layout({
            {1, E::Hex116, cat({column(DrExp, 1, 1), column(DrExp, 3), column(DrExp, 4)})},
            {23, E::Dec, {ThCureSw}},
            {24, E::Hex16, cat({column(ThCure, 1), column(ThCure, 2), column(ThCure, 3)})},
            {66, E::Dec, {PitCureMix, PitCureSw, PitCurePosi}},
            {69, E::Hex16, column(PitCure, 0, 0, 4)},
        })},
        {'L', 'Q', 79, &frameL, "Str6Blength:%d", layout({
            {1, E::Hex16, cat({column(PitCure, 0, 5), column(PitCure, 1), column(PitCure, 2),
                               column(PitCure, 3), column(PitCure, 4), {HoldThr}})},
            {63, E::Dec, {CutMix}},
            {64, E::Hex16, {CutRate, CutThr}},
            {68, E::Dec, {CutSw, CutPosi, IdleMix}},
            {71, E::Hex16, {IdleRate}},
            {73, E::Dec, {IdleSw, IdlePosi}},
            fixedAt(75, "0000"),
        })},
        {'M', 'P', 79, &frameM, "Str7Blength:%d", layout({
            {1, E::Dec, {DrSw[0], DrSw[1], DrSw[2], DrSw[3], DrPosi[0], DrPosi[1], DrPosi[2], DrPosi[3], HoldMode}},
            {10, E::Hex16, {GyroNorm_GYRO, GyroIDLE1_GYRO, GyroIDLE2_GYRO, GyroIDLE3_GYRO, GyroHold_GYRO}},
            fixedAt(20, "00000000000000000000000000000000000000000000000000000000000"),
        })},
    };
    return frames;
}

int voltsToTenths(double volts)
{
    // Computed in float, and the cast truncates toward zero, so 12.59 V gives 125.9f and then 125.
    // NaN fails both comparisons and returns 0; values past the int range saturate to INT_MAX or
    // INT_MIN.
    const float f = float(volts * 10.0);
    // A value no spin box gives (NaN, beyond int) must not reach the cast.
    if (!(f > float(INT_MIN) && f < float(INT_MAX)))
        return f > 0 ? INT_MAX : (f < 0 ? INT_MIN : 0);
    return int(f);
}

namespace {

// Fixed fields overwrite their span with the literal. Every other field is clamped into its
// encoding's range first, so no cell value can change the frame's length. Dec and Digits3 write
// zero-padded decimals; the rest write value plus bias in upper-case hex. For example, a Hex16
// cell of 300 clamps to 239 and writes "FF", a Dec cell of -3 writes "0", and a Digits3 cell of 42
// writes "042".
void writeField(QString &out, const Field &f)
{
    if (f.enc == Enc::Fixed) {
        out.replace(f.pos, f.width(), QLatin1String(f.fixed));
        return;
    }
    const int *cell = f.ref.resolve();
    const Range r = rangeOf(f.enc);
    // A null cell writes as 0, which for Hex16 is "10".
    const int v = qBound(r.lo, cell ? *cell : 0, r.hi);
    QString text;
    if (f.enc == Enc::Dec || f.enc == Enc::Digits3)
        text = QString::number(v).rightJustified(f.width(), QLatin1Char('0'));
    else
        text = QString::number(v + r.bias, 16).toUpper();
    out.replace(f.pos, f.width(), text);
}

} // namespace

QString buildFrameText(int k)
{
    // k must be 0..kFrameCount-1; at() throws for anything else.
    const FrameLayout &frame = frameLayouts().at(k);
    // Volt fields first copy their double into the int in tenths, so the frame carries the current
    // volts rather than an earlier int.
    for (const Field &f : frame.fields)
        if (f.ref.volts)
            *f.ref.base = voltsToTenths(*f.ref.volts);
    // Starts as `built` zeros with the letter in front. Each field then overwrites its own span,
    // and positions that no field covers stay '0'.
    QString out(frame.built, QLatin1Char('0'));
    out[0] = QLatin1Char(frame.letter);
    for (const Field &f : frame.fields)
        writeField(out, f);
    return out;
}

const QString &rebuildStoredFrame(int k)
{
    const FrameLayout &frame = frameLayouts().at(k);
    // Replaces only the first `built` characters, so the stored tail is kept.
    frame.stored->replace(0, frame.built, buildFrameText(k));
    return *frame.stored;
}

// Concatenates the stored strings in layout order, S first. Nothing is rebuilt here, so the frames
// must be rebuilt first for the file to reflect changed parameters.
QString parameterFileText()
{
    QString text;
    for (const FrameLayout &f : frameLayouts())
        text += *f.stored;
    return text;
}

namespace {

int parseHex(const QString &text)
{
    // A damaged field therefore decodes to 0 minus the bias: -116 for Hex116, -16 for Hex16.
    return text.toInt(nullptr, 16); // not a number: 0
}

// Reads each non-fixed field at start plus its position. Digits3 is read one character at a time,
// so "068" gives 0 + 60 + 8 = 68.
void decodeFrame(const QString &text, int start, const FrameLayout &frame)
{
    for (const Field &f : frame.fields) {
        if (f.enc == Enc::Fixed)
            continue;
        const QString chars = text.mid(start + f.pos, f.width());
        int v;
        if (f.enc == Enc::Digits3)
            v = 100 * parseHex(chars.mid(0, 1)) + 10 * parseHex(chars.mid(1, 1)) + parseHex(chars.mid(2, 1));
        else
            v = parseHex(chars) - rangeOf(f.enc).bias;
        // A field whose selector is out of range is read but dropped; a volt field also sets its
        // double, so 126 gives 12.6.
        if (int *cell = f.ref.resolve()) {
            *cell = v;
            if (f.ref.volts)
                *f.ref.volts = v / 10.0;
        }
    }
}

} // namespace

// Needs at least 162 characters, two frames' worth, before anything is decoded. Returns how many
// frames matched, 0..7.
int decodeParameterFile(const QString &text)
{
    const int n = text.size();
    if (n <= 161)
        return 0;
    int decoded = 0;
    const auto &frames = frameLayouts();
    for (int k = 0; k < kFrameCount; ++k) {
        // S and G share the first gate; each later frame needs its whole length.
        if (k >= 2 && n <= kFrameLength * (k + 1) - 1)
            break;
        // Frames sit back to back, 81 characters each: frame k starts at 81k, so M (k = 6) runs
        // from 486 to 566.
        const int start = kFrameLength * k;
        // A frame whose letter or end character does not match is skipped, leaving its parameters
        // as they were, and later frames are still tried.
        if (text.at(start) == QLatin1Char(frames[k].letter)
            && text.at(start + kFrameLength - 1) == QLatin1Char(frames[k].end)) {
            decodeFrame(text, start, frames[k]);
            ++decoded;
        }
    }
    return decoded;
}
