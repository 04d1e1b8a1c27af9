// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

// Invokes X(type, name) for each object in creation order: page2_thcure, frame3_thcure,
// groupBox_18 and the ThCureWidget. Two columns follow, each a holder widget followed by its
// QVBoxLayout and ten rows. The line-edit column is listed 130, 134, 133, then 126, 125, 127, 128,
// 129, 131, 132, so the numbers say nothing about position. The combo column has the mix, switch
// and position boxes, then comboBox_ThCure7 down to comboBox_ThCure1. An entry moved within a
// column is created at its new place in the list.
#define R7_FORM_PAGE_THCURE(X)                                                 \
    X(QWidget, page2_thcure)                                                   \
    X(QFrame, frame3_thcure)                                                   \
    X(QGroupBox, groupBox_18)                                                  \
    X(ThCureWidget, widget_4)                                                  \
    X(QWidget, layoutWidget_12)                                                \
    X(QVBoxLayout, verticalLayout_26)                                          \
    X(QLineEdit, lineEdit_130)                                                 \
    X(QLineEdit, lineEdit_134)                                                 \
    X(QLineEdit, lineEdit_133)                                                 \
    X(QLineEdit, lineEdit_126)                                                 \
    X(QLineEdit, lineEdit_125)                                                 \
    X(QLineEdit, lineEdit_127)                                                 \
    X(QLineEdit, lineEdit_128)                                                 \
    X(QLineEdit, lineEdit_129)                                                 \
    X(QLineEdit, lineEdit_131)                                                 \
    X(QLineEdit, lineEdit_132)                                                 \
    X(QWidget, layoutWidget_13)                                                \
    X(QVBoxLayout, verticalLayout_27)                                          \
    X(QComboBox, comboBox_ThCureMix)                                           \
    X(QComboBox, comboBox_ThCureSw)                                            \
    X(QComboBox, comboBox_ThCurePosi)                                          \
    X(QComboBox, comboBox_ThCure7)                                             \
    X(QComboBox, comboBox_ThCure6)                                             \
    X(QComboBox, comboBox_ThCure5)                                             \
    X(QComboBox, comboBox_ThCure4)                                             \
    X(QComboBox, comboBox_ThCure3)                                             \
    X(QComboBox, comboBox_ThCure2)                                             \
    X(QComboBox, comboBox_ThCure1)
