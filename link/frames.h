// The seven outgoing parameter frames S, G, H, I, J, L, M (81 characters each)
// and the parameter file, which is the seven stored frames one after another.
#pragma once

#include <QString>
#include <vector>

// The last frame built for each letter; each starts as its template.
extern QString frameS, frameG, frameH, frameI, frameJ, frameL, frameM;

constexpr int kFrameLength = 81;
constexpr int kFrameCount = 7;
constexpr int kFileLength = kFrameLength * kFrameCount;

// How a field is written. Values outside an encoding's range are clamped
// into it, so every field keeps its width and every frame its 81 characters.
enum class Enc {
    Dec,     // one decimal digit, 0..9
    Hex16,   // value + 16 as two upper-case hex digits: 0..239
    Hex116,  // value + 116: -100..139
    Hex120,  // value + 120: -104..135
    Digits3, // three decimal digits: 0..999
    Fixed,   // constant characters
};

// Where a field's value lives: a variable, or an array element picked by a
// selector (DrSw[DrCh]). A selector outside the array resolves to nothing.
struct FieldRef {
    int *base = nullptr;
    const int *selector = nullptr;
    int size = 0;
    double *volts = nullptr; // the variable is the tenths of this double

    FieldRef() = default;
    FieldRef(int &v) : base(&v) {}
    int *resolve() const;
};

struct Field {
    int pos;
    Enc enc;
    FieldRef ref;
    const char *fixed = nullptr;
    int width() const;
};

struct FrameLayout {
    char letter, end;      // first and last character
    int built;             // characters 0..built-1 are rebuilt, the rest kept
    QString *stored;
    const char *debugFormat;
    std::vector<Field> fields;
};

// S, G, H, I, J, L, M in this order.
const std::vector<FrameLayout> &frameLayouts();

// Frame k (0 = S .. 6 = M) as it would be built now, without side effects
// other than refreshing the tenths copies of the alarm voltages.
QString buildFrameText(int k);
// Builds frame k into its stored frame and returns the stored frame.
const QString &rebuildStoredFrame(int k);

// Volts to tenths: double x 10, rounded to float, truncated.
int voltsToTenths(double volts);

// The file text: the seven stored frames as they stand.
QString parameterFileText();
// Decodes a parameter file's text into the parameter variables.
// Returns the number of frames decoded.
int decodeParameterFile(const QString &text);
