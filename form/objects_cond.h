// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

// Invokes the caller's X once per object as X(type, name), in the order listed, which is the order
// the objects are created in. The page widget, its frame and groupBox_27 come first, then four
// labels. After them come four columns, each a holder widget followed by its QVBoxLayout and four
// rows: the line edits, then the switch, mix and position combo boxes. The layout names are not in
// list order (verticalLayout_Cond4 precedes verticalLayout_Cond3). Only an entry's position in
// this list counts, so moving one changes when it is created.
#define R7_FORM_PAGE_COND(X)                                                   \
    X(QWidget, page8_cond)                                                     \
    X(QFrame, frame8_cond)                                                     \
    X(QGroupBox, groupBox_27)                                                  \
    X(QLabel, label_Condition)                                                 \
    X(QLabel, label_CondMix)                                                   \
    X(QLabel, label_CondSw)                                                    \
    X(QLabel, label_CondPosi)                                                  \
    X(QWidget, verticalLayoutWidget_10)                                        \
    X(QVBoxLayout, verticalLayout_Cond1)                                       \
    X(QLineEdit, lineEdit_CondText1)                                           \
    X(QLineEdit, lineEdit_CondText2)                                           \
    X(QLineEdit, lineEdit_CondText3)                                           \
    X(QLineEdit, lineEdit_CondText4)                                           \
    X(QWidget, verticalLayoutWidget_12)                                        \
    X(QVBoxLayout, verticalLayout_Cond2)                                       \
    X(QComboBox, comboBox_CondSw1)                                             \
    X(QComboBox, comboBox_CondSw2)                                             \
    X(QComboBox, comboBox_CondSw3)                                             \
    X(QComboBox, comboBox_CondSw4)                                             \
    X(QWidget, verticalLayoutWidget_14)                                        \
    X(QVBoxLayout, verticalLayout_Cond4)                                       \
    X(QComboBox, comboBox_CondMix1)                                            \
    X(QComboBox, comboBox_CondMix2)                                            \
    X(QComboBox, comboBox_CondMix3)                                            \
    X(QComboBox, comboBox_CondMix4)                                            \
    X(QWidget, verticalLayoutWidget_13)                                        \
    X(QVBoxLayout, verticalLayout_Cond3)                                       \
    X(QComboBox, comboBox_CondPosi1)                                           \
    X(QComboBox, comboBox_CondPosi2)                                           \
    X(QComboBox, comboBox_CondPosi3)                                           \
    X(QComboBox, comboBox_CondPosi4)
