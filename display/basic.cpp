// The BASIC and SYSTEM tab displays: every box from its variable, then the
// hover step for each box.
#include "display/display.h"
#include "display/hover.h"
#include "display/rows.h"
#include "lang/languages.h"
#include "params/params.h"


// One hover counter per styled box of the BASIC tab.
#define R7_BASIC_BOXES(X) \
    X(rev1) X(rev2) X(rev3) X(rev4) X(rev5) X(rev6) X(rev7) X(rev8) \
    X(EPAL1) X(EPAL2) X(EPAL3) X(EPAL4) X(EPAL5) X(EPAL6) X(EPAL7) X(EPAL8) \
    X(EPAR1) X(EPAR2) X(EPAR3) X(EPAR4) X(EPAR5) X(EPAR6) X(EPAR7) X(EPAR8) \
    X(Sub1) X(Sub2) X(Sub3) X(Sub4) X(Sub5) X(Sub6) X(Sub7) X(Sub8) \
    X(FS1) X(FS2) X(FS3) X(FS4) X(FS5) X(FS6) X(FS7) X(FS8) \
    X(Delay1) X(Delay2) X(Delay3) X(Delay4) X(Delay5) X(Delay6) X(Delay7) X(Delay8) \
    X(AUX1) X(AUX2) X(AUX3) X(AUX4) X(AUX5) X(AUX6) X(AUX7) X(AUX8)
// Defines the 56 hover counters, seven groups of eight boxes.
R7_BASIC_BOXES(R7_DEFINE_HOVER)

namespace {

const int kZero = 0; // the four unused AUX boxes always show item 0

// Each group styles its boxes from its own stylesheet resource.
const QString kRevSheet = QStringLiteral(":/comboBox_REV.qss");
const QString kEpalSheet = QStringLiteral(":/comboBox_EPAL.qss");
const QString kEparSheet = QStringLiteral(":/comboBox_EPAR.qss");
const QString kSubSheet = QStringLiteral(":/comboBox_Sub.qss");
const QString kFsSheet = QStringLiteral(":/comboBox_FS.qss");
const QString kDelaySheet = QStringLiteral(":/comboBox_Delay.qss");
const QString kAuxSheet = QStringLiteral(":/comboBox_AUX.qss");

// Eight rows for channels 1 to 8, each box paired with the variable of the same name, all sharing
// one offset and sheet.
#define R7_ROWS8(stem, offset, sheet) \
    R7_ROW(stem##1, stem##1, offset, sheet), R7_ROW(stem##2, stem##2, offset, sheet), \
    R7_ROW(stem##3, stem##3, offset, sheet), R7_ROW(stem##4, stem##4, offset, sheet), \
    R7_ROW(stem##5, stem##5, offset, sheet), R7_ROW(stem##6, stem##6, offset, sheet), \
    R7_ROW(stem##7, stem##7, offset, sheet), R7_ROW(stem##8, stem##8, offset, sheet)

const BoxRow kRevRows[] = {R7_ROWS8(rev, 0, kRevSheet)};
// Left ends then right ends, so one showRows call covers all sixteen boxes.
const BoxRow kEpaRows[] = {R7_ROWS8(EPAL, 0, kEpalSheet), R7_ROWS8(EPAR, 0, kEparSheet)};
// Shown with offset 100, matching the offset the Offset slot family stores with.
const BoxRow kSubRows[] = {R7_ROWS8(Sub, 100, kSubSheet)};
const BoxRow kFsRows[] = {R7_ROWS8(FS, 0, kFsSheet)};
const BoxRow kDelayRows[] = {R7_ROWS8(Delay, 0, kDelaySheet)};
// Only AUX5 to AUX8 follow variables.
const BoxRow kAuxRows[] = {
    R7_ROW(AUX1, kZero, 0, kAuxSheet), R7_ROW(AUX2, kZero, 0, kAuxSheet),
    R7_ROW(AUX3, kZero, 0, kAuxSheet), R7_ROW(AUX4, kZero, 0, kAuxSheet),
    R7_ROW(AUX5, AUX5, 0, kAuxSheet), R7_ROW(AUX6, AUX6, 0, kAuxSheet),
    R7_ROW(AUX7, AUX7, 0, kAuxSheet), R7_ROW(AUX8, AUX8, 0, kAuxSheet),
};

} // namespace

// Called once per 100 ms refresh, in the order ui_Display lists them.
void showRev(Ui_MainWindow *ui) { showRows(ui, kRevRows); }
void showEpa(Ui_MainWindow *ui) { showRows(ui, kEpaRows); }
void showSubTrim(Ui_MainWindow *ui) { showRows(ui, kSubRows); }
void showFs(Ui_MainWindow *ui) { showRows(ui, kFsRows); }
void showDelay(Ui_MainWindow *ui) { showRows(ui, kDelayRows); }
void showAux(Ui_MainWindow *ui) { showRows(ui, kAuxRows); }

// The spin boxes copy the globals directly, with no repair or offset.
void showSystem(Ui_MainWindow *ui)
{
    ui->doubleSpinBox_Volt->setValue(Volt);
    ui->spinBox_Mode->setValue(Mode);
    ui->spinBox_Vertion->setValue(Vertion);
    ui->doubleSpinBox_rxVolt->setValue(rxVolt);
    ui->doubleSpinBox_extVolt->setValue(extVolt);
    ui->spinBox_Rssi->setValue(Rssi);
    // Runs on every refresh: when languageIndex differs from the box's index, the box emits
    // currentIndexChanged, and its slot stores and applies that language.
    ui->comboBox_Lang->setCurrentIndex(languageIndex);
}
