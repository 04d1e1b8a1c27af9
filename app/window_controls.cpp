// The control-change slots: each stores its control's new index or value
// through the store functions of params/controls.h.
#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "display/shown.h"
#include "lang/messages.h"
#include "params/controls.h"
#include "params/params.h"

// Each family's slot body; index and value are the parameter names the R7_SIG_ signatures give the
// slots.
#define R7_BODY_Index(target) storeIndex(target, index);
// Offset 100, matching the offset of the Sub rows in display/basic.cpp.
#define R7_BODY_Offset(target) storeIndex(target, index, 100);
#define R7_BODY_Volts(target) target = value;
#define R7_BODY_Spin(target) target = value;
#define R7_BODY_ThPoint(point) storeCurvePoint(ThCure, point, ThCurePosi, index);
#define R7_BODY_PitPoint(point) storeCurvePoint(PitCure, point, PitCurePosi, index);
#define R7_BODY_DrRow(target) storeDrRow(target, index);
// A non-zero offset selects the exponent table and zero selects the rate table, with the offset
// passed on.
#define R7_BODY_DrCell(offset) storeDrCell(offset ? DrExp : DrRate, index, offset);
// No step is stored when trimStepFor finds none for this row and Mode.
#define R7_BODY_TrimStep(row) \
    if (int *step = trimStepFor(row, Mode)) \
        storeIndex(*step, index);
#define R7_BODY_Gyro(stem) storeGyroRate(stem##_STD, stem##_GYRO, index, gyroModeShown);
#define R7_BODY_PitMix(target) \
    if (storePitchMix(index)) \
        dialogs::note(msgNote, msgSelectSwash);

// Expanding the same R7_CONTROL_SLOTS list the header declares with keeps every definition matched
// to a declaration.
#define R7_DEFINE_CONTROL_SLOT(family, stem, target) \
    R7_SIG_##family(MainWindow::, stem) { R7_BODY_##family(target) }

R7_CONTROL_SLOTS(R7_DEFINE_CONTROL_SLOT)
