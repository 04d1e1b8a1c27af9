// TRIM SET and GYRO SENSE displays. Each list names one display's boxes in
// the order of their hover steps; each box has a hover counter,
// hover_comboBox_<stem>.
#pragma once

#include <QString>
#include <QStringList>

#include "display/hover.h"

#define R7_TRIM_BOXES(X) \
    X(TrimStep1) X(TrimStep2) X(TrimStep3) X(TrimStep4) X(TrimSw1) X(TrimSw2) X(TrimSw3) X(TrimSw4)
#define R7_GYRO_BOXES(X) \
    X(GyroMix) X(GyroMode) X(GyroSw) X(GyroNorm) X(GyroIDLE1) X(GyroIDLE2) X(GyroIDLE3) X(GyroHold)

R7_TRIM_BOXES(R7_DECLARE_HOVER)
R7_GYRO_BOXES(R7_DECLARE_HOVER)

// "(" + offset of a live trim from its centre 120 + ")": "(0)", "(-120)".
QString trimText(int liveTrim);
// The 201 gyro rates of mode GYRO: "NOR100%", "NOR 99%" .. "NOR 0%",
// "AVC 1%" .. "AVC 100%". Built on first use.
const QStringList &gyroRateItems();
