// SYSTEM tab: alarms, version and stick mode, language and DATA RESET.
#include "form/tables.h"

namespace form {

namespace {

// Places one of the three SYSTEM group boxes on frame_7 at y 10 with height 470, so only x and
// width vary. The callers use x 20/width 350, x 380/width 350 and x 740/width 300. That leaves a
// 10 pixel gap between boxes (20+350=370, then 380; 380+350=730, then 740) and ends at 1040,
// inside the 1060-wide frame.
Spec section(Id box, int x, int width)
{
    return Spec(box, Id::frame_7).at(x, 10, width, 470).font(&Looks::fontArialBold).style(&Looks::styleGroupTitle18);
}

// Every caption on this tab gets the same bold font and 18 style, with no per-caption size
// exceptions. The holder is the layout widget of the column the caption sits in.
Spec caption(Id id, Id holder)
{
    return Spec(id, holder).font(&Looks::fontArialBold).style(&Looks::styleCaption18);
}

// The alarm voltages: one decimal, 0.0 .. 99.9 in steps of 0.1.
Spec voltage(Id id)
{
    // The holder is fixed to layoutWidget_5, so this helper only fits the alarm control column.
    // Each voltage box starts at 11.0.
    return Spec(id, Id::layoutWidget_5).style(&Looks::styleDoubleSpin).decimals(1).maximum(99.9).step(0.1).value(11.0);
}

} // namespace

// The sum of Tables and column() calls gives the creation order. Each group box comes before the
// columns that name it as parent, and each column comes before its rows. Caption k in a caption
// column lines up with control k in the column beside it, because both columns share the same
// height and spacing.
Table systemTab()
{
    // Zero margins shared by the four alarm and version columns. The two language columns instead
    // use margins of 5 and 10 and a spacing of 35.
    const QMargins none;
    // The rows pair up as TX, RX and EXT voltages, then the RSSI spin box (-100 to 0, starting at
    // -100). In the version box the pairs are stick mode (1 to 4, starting at 2), TX version
    // (maximum 1000) and a combo with its single item already current.
    return Table{
               Spec(Id::tab_6).style(&Looks::styleTabPage).pageOf(Id::tabWidget),
               Spec(Id::frame_7, Id::tab_6).at(10, 10, 1060, 490).style(&Looks::styleTabFrame),

               section(Id::groupBox_17, 20, 350),
           }
        + column(Id::layoutWidget_4, Id::groupBox_17, QRect(10, 30, 201, 251), Id::verticalLayout_38, 6, none)
        + Table{
              caption(Id::lineEdit_63, Id::layoutWidget_4),
              caption(Id::lineEdit_68, Id::layoutWidget_4),
              caption(Id::lineEdit_66, Id::layoutWidget_4),
              caption(Id::lineEdit_67, Id::layoutWidget_4),
          }
        + column(Id::layoutWidget_5, Id::groupBox_17, QRect(210, 30, 131, 251), Id::verticalLayout_39, 6, none)
        + Table{
              voltage(Id::doubleSpinBox_Volt),
              voltage(Id::doubleSpinBox_rxVolt),
              voltage(Id::doubleSpinBox_extVolt),
              Spec(Id::spinBox_Rssi, Id::layoutWidget_5).style(&Looks::styleSpin).minimum(-100).maximum(0).step(1)
                  .value(-100),

              section(Id::groupBox_20, 380, 350),
          }
        // The caption column starts one pixel above the control column.
        + column(Id::layoutWidget_6, Id::groupBox_20, QRect(10, 29, 201, 251), Id::verticalLayout_40, 6, none)
        + Table{
              caption(Id::lineEdit_64, Id::layoutWidget_6),
              caption(Id::lineEdit_65, Id::layoutWidget_6),
              caption(Id::lineEdit_69, Id::layoutWidget_6),
          }
        + column(Id::layoutWidget_7, Id::groupBox_20, QRect(210, 30, 131, 251), Id::verticalLayout_41, 6, none)
        + Table{
              Spec(Id::spinBox_Mode, Id::layoutWidget_7).style(&Looks::styleSpin).minimum(1).maximum(4).step(1).value(2),
              Spec(Id::spinBox_Vertion, Id::layoutWidget_7).style(&Looks::styleSpin).maximum(1000).value(0),
              Spec(Id::comboBox_AppVertion, Id::layoutWidget_7).items({QStringLiteral("V6.0.1")})
                  .style(&Looks::styleComboVersion).current(QStringLiteral("V6.0.1")),

              section(Id::groupBox_23, 740, 300),
              Spec(Id::pushButton_Reset, Id::groupBox_23).at(10, 210, 281, 61).font(&Looks::fontArialBold)
                  .style(&Looks::styleDataResetButton),
          }
        // Here the control column (right) is created before the captions (left).
        + column(Id::verticalLayoutWidget_16, Id::groupBox_23, QRect(150, 30, 141, 81), Id::verticalLayout_48, 35,
                 QMargins(5, 10, 5, 10))
        + Table{
              Spec(Id::comboBox_Lang, Id::verticalLayoutWidget_16).items(translatableItems(12)).preferredWidth()
                  .bluePalette().font(&Looks::fontArialBold).style(&Looks::styleCombo20),
          }
        + column(Id::verticalLayoutWidget_15, Id::groupBox_23, QRect(10, 30, 141, 81), Id::verticalLayout_24, 35,
                 QMargins(5, 10, 5, 10))
        + Table{
              caption(Id::lineEdit_Lang, Id::verticalLayoutWidget_15),
          };
}

} // namespace form
